// Start-up: finding the configuration, the first start with its copy of the results file, and
// the errors that end the program.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <functional>

#include "app/startup/profile_file.h"
#include "app/startup/startup.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "sample/database_file.h"
#include "support/program_fixture.h"
#include "support/sample_files.h"
#include "support/small_disk.h"

namespace qor::test {
namespace {

using app::MessageIcon;
using app::StartupOutcome;
namespace texts = app::startup_texts;

class StartupTest : public ::testing::Test {
 protected:
  StartupOutcome startProgram() {
    app::ProgramWindows& windows = program.start();
    return *windows.mainWindow().startupOutcome();
  }
  void writeConfiguration(const QString& file, const QString& section, const QString& path) {
    app::ProfileFile(file).write(section, QStringLiteral("Path"), path);
  }
  QString programPath(const QString& name) { return program.folders().program + name; }
  QString applicationPath(const QString& name) { return program.folders().application + name; }

  ProgramFixture program;
};

TEST_F(StartupTest, AProgramConfigurationNamesAFileBesideTheProgram) {
  const QString results = program.configureProgramFolder(QStringLiteral("моя школа.qor"));
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_TRUE(program.dialogs.messages.isEmpty());
  EXPECT_EQ(program.windows().session().database().databaseName(), results);
  EXPECT_TRUE(program.windows().session().database().connected());
}

TEST_F(StartupTest, TheProgramConfigurationWinsOverTheApplicationOne) {
  const QString results = program.configureProgramFolder();
  QDir().mkpath(program.folders().application);
  writeConfiguration(program.folders().applicationConfiguration(), "BASE", "/nowhere/x.qor");
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_EQ(program.windows().session().database().databaseName(), results);
}

TEST_F(StartupTest, AnApplicationConfigurationHoldsAFullPath) {
  const QString results = program.makeResultsFile();
  QDir().mkpath(program.folders().application);
  writeConfiguration(program.folders().applicationConfiguration(), "BASE", results);
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_EQ(program.windows().session().database().databaseName(), results);
}

TEST_F(StartupTest, AProgramConfigurationMayHoldAFullPathOrAServerName) {
  const QString results = program.makeResultsFile();
  QDir().mkpath(program.folders().program);
  writeConfiguration(program.folders().programConfiguration(), "BASE", results);
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_EQ(program.windows().session().database().databaseName(), results);

  const QString server = QStringLiteral("10.0.0.5/3051:/srv/qor/school.qor");
  writeConfiguration(program.folders().programConfiguration(), "BASE", server);
  EXPECT_EQ(app::configuredDatabaseName(program.folders()), server);
}

TEST_F(StartupTest, TheLoginComesFromTheConfigurationThatGivesThePath) {
  QDir().mkpath(program.folders().application);
  const QString perUser = program.folders().applicationConfiguration();
  app::ProfileFile(perUser).write("BASE", "User", "school");
  app::ProfileFile(perUser).write("BASE", "Password", "per-user");
  EXPECT_EQ(app::configuredLogin(program.folders()), (db::Login{"school", "per-user"}));

  // Beside the program: that file alone counts, and a missing key reads as nothing.
  QDir().mkpath(program.folders().program);
  app::ProfileFile(program.folders().programConfiguration()).write("Base", "user", " teacher ");
  EXPECT_EQ(app::configuredLogin(program.folders()), (db::Login{"teacher", ""}));
}

TEST_F(StartupTest, SectionNamesCompareWithoutRegardToCase) {
  for (const char* section : {"base", "Base", "BASE"}) {
    ProgramFixture fresh;
    fresh.configureProgramFolder();
    QFile::remove(fresh.folders().programConfiguration());
    writeConfiguration(fresh.folders().programConfiguration(), section, "school.qor");
    fresh.start();
    EXPECT_EQ(*fresh.windows().mainWindow().startupOutcome(), StartupOutcome::Working) << section;
  }
}

TEST_F(StartupTest, FirstStartCopiesThePickedFileBesideTheProgramAndAsksForARestart) {
  const QString picked = program.makeResultsFile(QStringLiteral("Школа 3.qor"));
  program.dialogs.pickFile(picked);
  QSignalSpy endRequested(&program.createWindows().mainWindow(),
                          &app::MainWindow::programEndRequested);
  program.windows().mainWindow().show();

  EXPECT_EQ(*program.windows().mainWindow().startupOutcome(), StartupOutcome::EndRequested);
  EXPECT_EQ(endRequested.count(), 1);
  EXPECT_EQ(program.dialogs.messageTexts(), (QStringList{texts::kAskForResults, texts::kRestart}));
  EXPECT_EQ(program.dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(program.dialogs.messages[1].icon, MessageIcon::Error);
  EXPECT_TRUE(program.dialogs.messages[1].title.isEmpty());
  EXPECT_EQ(program.dialogs.fileRequests.value(0).filter, texts::kResultsFilter);
  EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("Школа 3.qor"))));
  // Only the file name is stored, so the program folder can move with its results file.
  EXPECT_EQ(app::ProfileFile(program.folders().programConfiguration()).read("Base", "Path"),
            QStringLiteral("Школа 3.qor"));
  // The fresh copy was opened once.
  EXPECT_TRUE(program.windows().session().database().connected());

  // The next start finds it.
  program.dialogs.messages.clear();
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_TRUE(program.dialogs.messages.isEmpty());
}

TEST_F(StartupTest, AFileAlreadyBesideTheProgramIsCopiedToTheApplicationFolderInstead) {
  const QString picked = program.makeResultsFile();
  QFile::copy(picked, programPath("school.qor"));
  program.dialogs.pickFile(picked);
  EXPECT_EQ(startProgram(), StartupOutcome::EndRequested);
  EXPECT_EQ(program.dialogs.messageTexts(), (QStringList{texts::kAskForResults, texts::kRestart}));
  EXPECT_TRUE(QFile::exists(applicationPath("school.qor")));
  EXPECT_FALSE(QFile::exists(program.folders().programConfiguration()));
  EXPECT_EQ(app::ProfileFile(program.folders().applicationConfiguration()).read("BASE", "Path"),
            applicationPath("school.qor"));
}

// Neither folder takes the copy: the program ends at once, without configuration or connection.
void expectCopyRefused(ProgramFixture& run) {
  run.start();
  EXPECT_EQ(*run.windows().mainWindow().startupOutcome(), StartupOutcome::EndedAtOnce);
  EXPECT_EQ(run.dialogs.messageTexts(), (QStringList{texts::kAskForResults, texts::kCannotCopy}));
  EXPECT_EQ(run.dialogs.messages[1].icon, MessageIcon::Error);
  EXPECT_FALSE(run.windows().session().database().connected());
  EXPECT_FALSE(QFile::exists(run.folders().programConfiguration()));
  EXPECT_FALSE(QFile::exists(run.folders().applicationConfiguration()));
}

TEST_F(StartupTest, WhenBothFoldersHoldAFileOfThatNameTheProgramEndsAtOnce) {
  const QString picked = program.makeResultsFile();
  QFile::copy(picked, programPath("school.qor"));
  QDir().mkpath(program.folders().application);
  QFile::copy(picked, applicationPath("school.qor"));
  program.dialogs.pickFile(picked);
  expectCopyRefused(program);
}

TEST_F(StartupTest, AFileNameThatNamesNoFileEndsTheProgramAtOnce) {
  program.dialogs.pickFile(program.elsewhere() + "typed-but-absent.qor");
  expectCopyRefused(program);
}

// "qorprinter FILE.qor", or a results file opened from the file manager: that file is used for
// this run, without the first-start question and without a configuration written, even where a
// configuration names another file.
TEST_F(StartupTest, AResultsFileGivenOnTheCommandLineIsUsedForThisRunWithoutAsking) {
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "configured for another file" : "first start");
    ProgramFixture fixture;
    if (configured) fixture.configureProgramFolder();
    const QString given = fixture.makeResultsFile(QStringLiteral("открытый.qor"));
    fixture.giveResultsFile(given);
    app::ProgramWindows& windows = fixture.start();
    EXPECT_EQ(*windows.mainWindow().startupOutcome(), StartupOutcome::Working);
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
    EXPECT_EQ(windows.session().database().databaseName(), given);
    EXPECT_TRUE(windows.session().database().connected());
    EXPECT_EQ(QFileInfo::exists(fixture.folders().programConfiguration()), configured);
    EXPECT_FALSE(QFileInfo::exists(fixture.folders().applicationConfiguration()));
  }
}

TEST_F(StartupTest, CancellingTheDialogEndsWithoutConnecting) {
  EXPECT_EQ(startProgram(), StartupOutcome::EndRequested);
  EXPECT_EQ(program.dialogs.messageTexts(),
            (QStringList{texts::kAskForResults, texts::kNoResults}));
  EXPECT_EQ(program.dialogs.messages[1].icon, MessageIcon::Warning);
  EXPECT_FALSE(program.windows().session().database().connected());
}

struct BrokenConfiguration {
  const char* what;
  bool programFolder;
  const char* path;
};

// Test names show the case, not its bytes.
void PrintTo(const BrokenConfiguration& c, std::ostream* os) {
  *os << c.what;
}

class BrokenConfigurationTest : public StartupTest,
                                public ::testing::WithParamInterface<BrokenConfiguration> {};

TEST_P(BrokenConfigurationTest, EndsAfterTheErrorBox) {
  const BrokenConfiguration& c = GetParam();
  QDir().mkpath(program.folders().application);
  writeConfiguration(c.programFolder ? program.folders().programConfiguration()
                                     : program.folders().applicationConfiguration(),
                     "BASE", QString::fromUtf8(c.path));
  EXPECT_EQ(startProgram(), StartupOutcome::EndedAtOnce);
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_EQ(program.dialogs.messages[0].title, texts::kErrorTitle);
  EXPECT_EQ(program.dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_FALSE(program.dialogs.messages[0].text.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, BrokenConfigurationTest,
    ::testing::Values(BrokenConfiguration{"empty path beside the program", true, ""},
                      BrokenConfiguration{"empty path in the application folder", false, ""}),
    [](const auto& testInfo) { return "Case" + std::to_string(testInfo.index); });

// Files that are not results files the program can open, as a user may pick or configure them.
struct NotAResultsFile {
  const char* name;
  // Makes the file at the path.
  std::function<void(const QString&)> make;
  const char* words;  // in the message
};

// Test names show the case, not its bytes.
void PrintTo(const NotAResultsFile& c, std::ostream* os) {
  *os << c.name;
}

const NotAResultsFile kNotResultsFiles[] = {
    {"Garbage",
     [](const QString& path) {
       QFile f(path);
       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       f.write(QByteArray(64 * 1024, 'x'));
     },
     "не является файлом результатов"},
    // Another program's database opens as well as ours; its tables give it away.
    {"DatabaseWithoutTheTables",
     [](const QString& path) {
       db::ResultsDatabase database;
       sample::createDatabaseFile(database, path, QStringLiteral("WIN1251"));
       database.close();
     },
     "нет нужной таблицы"},
};

class NotAResultsFileTest : public StartupTest,
                            public ::testing::WithParamInterface<NotAResultsFile> {};

// At the first start a picked file is checked before it is copied: the user is told why it will
// not do and asked again, and nothing of it is copied or configured.
TEST_P(NotAResultsFileTest, PickedAtFirstStartItIsRefusedBeforeCopying) {
  const QString bad = program.elsewhere() + "school.qor";
  GetParam().make(bad);
  const QString good = program.makeResultsFile(QStringLiteral("Школа 5.qor"));
  program.dialogs.pickFile(bad);
  program.dialogs.pickFile(good);
  EXPECT_EQ(startProgram(), StartupOutcome::EndRequested);
  const QStringList texts = program.dialogs.messageTexts();
  ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
  EXPECT_EQ(texts[0], texts::kAskForResults);
  EXPECT_TRUE(texts[1].contains(GetParam().words)) << texts[1].toStdString();
  EXPECT_TRUE(texts[1].endsWith(texts::kPickAnother)) << texts[1].toStdString();
  EXPECT_EQ(program.dialogs.messages[1].title, texts::kErrorTitle);
  EXPECT_EQ(texts[2], texts::kRestart);
  EXPECT_EQ(program.dialogs.fileRequests.size(), 2);
  EXPECT_FALSE(QFile::exists(programPath("school.qor")));
  EXPECT_FALSE(QFile::exists(applicationPath("school.qor")));
  EXPECT_EQ(app::ProfileFile(program.folders().programConfiguration()).read("Base", "Path"),
            QStringLiteral("Школа 5.qor"));
}

// A configured file that cannot be opened (made unusable after it was configured) leads back to
// choosing a file, and the configuration then names the new one, so the next start works.
TEST_P(NotAResultsFileTest, ConfiguredItLeadsBackToChoosingAFile) {
  const QString configured = program.configureProgramFolder();
  QFile::remove(configured);
  GetParam().make(configured);
  program.dialogs.pickFile(program.makeResultsFile());  // "school.qor", as the configured one
  EXPECT_EQ(startProgram(), StartupOutcome::EndRequested);
  const QStringList texts = program.dialogs.messageTexts();
  ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts[0].contains(GetParam().words)) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].endsWith(texts::kChooseAgain)) << texts[0].toStdString();
  EXPECT_EQ(texts[1], texts::kRestart);
  // The unusable file is left as it is; the copy goes to the application folder, and the
  // configuration beside the program, read first, names it.
  EXPECT_EQ(app::ProfileFile(program.folders().programConfiguration()).read("Base", "Path"),
            applicationPath("school.qor"));

  program.dialogs.messages.clear();
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_TRUE(program.dialogs.messages.isEmpty());
  EXPECT_EQ(program.windows().session().database().databaseName(), applicationPath("school.qor"));
}

INSTANTIATE_TEST_SUITE_P(Files, NotAResultsFileTest, ::testing::ValuesIn(kNotResultsFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(StartupTest, AMissingConfiguredFileLeadsBackToChoosingAndCancellingEnds) {
  writeConfiguration(program.folders().programConfiguration(), "BASE", "gone.qor");
  EXPECT_EQ(startProgram(), StartupOutcome::EndRequested);
  const QStringList texts = program.dialogs.messageTexts();
  ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts[0].contains("не найден")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].endsWith(texts::kChooseAgain));
  EXPECT_EQ(program.dialogs.fileRequests.size(), 1);
  EXPECT_EQ(texts[1], texts::kNoResults);
  // Nothing changed: the next start tells the same and offers the choice again.
  EXPECT_EQ(app::ProfileFile(program.folders().programConfiguration()).read("Base", "Path"),
            QStringLiteral("gone.qor"));
}

// A results file on a disc or a read-only disk: the program offers to work on a copy in the
// per-user folder, leaving the file as it is; a file picked there at the first start is copied
// writable.
class ReadOnlyFileTest : public StartupTest {
 protected:
  void SetUp() override {
    if (!disk_.mounted()) GTEST_SKIP() << "mounting a filesystem needs root";
    original_ = program.elsewhere() + "disc/school.qor";
    ASSERT_TRUE(QFile::copy(program.makeResultsFile(), original_));
    disk_.makeReadOnly();
    before_ = queryRowsOfCopy();
  }
  // The original's rows, read through a writable copy (the engine does not open it in place).
  QVector<QStringList> queryRowsOfCopy() {
    const QString copy = program.elsewhere() + "rows.qor";
    QFile::remove(copy);
    QFile::copy(original_, copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return queryRows(copy, QStringLiteral("select * from Answers order by ID"));
  }
  void configureOriginal() {
    QDir().mkpath(program.folders().application);
    writeConfiguration(program.folders().applicationConfiguration(), "BASE", original_);
  }

  SmallDisk disk_{program.elsewhere() + "disc", 8 << 20};
  QString original_;
  QVector<QStringList> before_;
};

TEST_F(ReadOnlyFileTest, AcceptingTheOfferWorksOnACopyThatIsUsedAgain) {
  configureOriginal();
  program.dialogs.answer(app::MessageButton::Yes);
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  const app::MessageRequest& offer = program.dialogs.messages[0];
  EXPECT_EQ(offer.text, texts::kOfferCopy.arg(original_, program.folders().application));
  EXPECT_EQ(offer.buttons, app::MessageButton::Yes | app::MessageButton::No);
  EXPECT_EQ(offer.icon, MessageIcon::Question);
  const QString copy = applicationPath("school.qor");
  EXPECT_EQ(program.windows().session().database().databaseName(), copy);
  EXPECT_TRUE(program.windows().session().database().connected());

  // A correction made in the copy is there at the next start.
  program.stop();
  runStatements(copy, {"update Answers set Surname='Копия' where ID=1"});
  program.dialogs.answer(app::MessageButton::Yes);
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_EQ(queryRows(copy, "select Surname from Answers where ID=1").value(0).value(0), "Копия");

  // A file newer than the copy (the organisers sent a new one) is copied anew.
  program.stop();
  QFile stale(copy);
  ASSERT_TRUE(stale.open(QIODevice::ReadWrite));
  ASSERT_TRUE(stale.setFileTime(QFileInfo(original_).lastModified().addDays(-1),
                                QFileDevice::FileModificationTime));
  stale.close();
  program.dialogs.answer(app::MessageButton::Yes);
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  program.stop();
  EXPECT_EQ(queryRows(copy, "select * from Answers order by ID"), before_);
  EXPECT_EQ(queryRowsOfCopy(), before_);
}

TEST_F(ReadOnlyFileTest, DecliningTheOfferTellsTheFileIsReadOnlyAndEnds) {
  configureOriginal();
  program.dialogs.answer(app::MessageButton::No);
  EXPECT_EQ(startProgram(), StartupOutcome::EndedAtOnce);
  ASSERT_EQ(program.dialogs.messages.size(), 2);
  EXPECT_TRUE(program.dialogs.messages[1].text.contains("только для чтения"));
  EXPECT_EQ(program.dialogs.messages[1].title, texts::kErrorTitle);
  EXPECT_FALSE(QFile::exists(applicationPath("school.qor")));
}

TEST_F(ReadOnlyFileTest, PickedAtFirstStartItIsCopiedWritable) {
  program.dialogs.pickFile(original_);
  EXPECT_EQ(startProgram(), StartupOutcome::EndRequested);
  EXPECT_EQ(program.dialogs.messageTexts(), (QStringList{texts::kAskForResults, texts::kRestart}));
  program.dialogs.messages.clear();
  EXPECT_EQ(startProgram(), StartupOutcome::Working);
  EXPECT_TRUE(program.dialogs.messages.isEmpty());
  EXPECT_TRUE(QFileInfo(programPath("school.qor")).isWritable());
}

// Configuration files as they come from the world: emptied, overwritten with something else,
// saved as UTF-16 by a Windows editor.
struct ConfigurationBytes {
  const char* what;
  QByteArray bytes;
  bool works;  // otherwise the start ends with the "no path" message
};

// Test names show the case, not its bytes.
void PrintTo(const ConfigurationBytes& c, std::ostream* os) {
  *os << c.what;
}

class ConfigurationBytesTest : public StartupTest,
                               public ::testing::WithParamInterface<ConfigurationBytes> {};

TEST_P(ConfigurationBytesTest, AFileWithoutAUsablePathIsToldAsSuch) {
  const ConfigurationBytes& c = GetParam();
  program.configureProgramFolder();
  QFile configuration(program.folders().programConfiguration());
  ASSERT_TRUE(configuration.open(QIODevice::WriteOnly | QIODevice::Truncate));
  configuration.write(c.bytes);
  configuration.close();
  if (c.works) {
    EXPECT_EQ(startProgram(), StartupOutcome::Working) << c.what;
    return;
  }
  EXPECT_EQ(startProgram(), StartupOutcome::EndedAtOnce) << c.what;
  ASSERT_EQ(program.dialogs.messages.size(), 1) << c.what;
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(
      QStringLiteral("не указан путь к файлу с результатами")))
      << program.dialogs.messages[0].text.toStdString();
}

QByteArray utf16WithMark(const QString& text) {
  QByteArray bytes("\xFF\xFE");
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationBytesTest,
    ::testing::Values(
        ConfigurationBytes{"empty", {}, false},
        ConfigurationBytes{"binary garbage", QByteArray("\x00\x01\xFF\x7F garbage\n", 13), false},
        ConfigurationBytes{"another program's settings", "[Window]\r\nLeft=10\r\n", false},
        ConfigurationBytes{"UTF-16 with a usable path",
                           utf16WithMark(QStringLiteral("[BASE]\r\nPath=school.qor\r\n")), true},
        ConfigurationBytes{"UTF-16 without a path", utf16WithMark(QStringLiteral("[BASE]\r\n")),
                           false}),
    [](const auto& testInfo) { return "Case" + std::to_string(testInfo.index); });

}  // namespace
}  // namespace qor::test
