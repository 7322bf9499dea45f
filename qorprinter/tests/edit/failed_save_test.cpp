// What the window does when the results file lets it down: a save that fails for any reason keeps
// the typed correction in its box, a file deleted or replaced while the window is open is never
// reported as saved, a connection the engine dropped is made anew, a file that cannot be read
// leaves nothing to ask about, and the boxes take no more than the file's columns hold.

#include <stdio.h>

#include <QFile>
#include <functional>

#include "app/dialogs/user_dialogs.h"
#include "app/startup/startup.h"
#include "db/results_database.h"
#include "edit_window_fixture.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

namespace texts = app::edit_texts;

// Where a moved-away file goes.
QString movedName(const QString& file) {
  return file + QStringLiteral(".moved");
}

class FailedSaveTest : public EditWindowTest {
 protected:
  QString moved() const { return movedName(file); }
  // The surname of a participant in whichever of the file and its moved-away name exist.
  QStringList surnamesEverywhere(const QString& id) {
    QStringList surnames;
    for (const QString& path : {file, moved()})
      if (QFile::exists(path))
        surnames << queryRows(path, "select Surname from Answers where ID=" + id).value(0).value(0);
    return surnames;
  }
  void expectOneErrorBox(const QString& words) {
    ASSERT_EQ(program.dialogs.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    const app::MessageRequest& box = program.dialogs.messages[0];
    EXPECT_EQ(box.title, app::startup_texts::kErrorTitle);
    EXPECT_EQ(box.icon, app::MessageIcon::Error);
    EXPECT_EQ(box.owner, &editor());
    EXPECT_TRUE(box.text.contains(words)) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(texts::kEditKeptInBox)) << box.text.toStdString();
  }
};

// A fault done to the file between reading it and pressing "Сохранить", and the way the user
// mends it before saving again (none: the correction can only be cancelled).
struct SaveFault {
  const char* name;
  std::function<void(const QString& file, const QString& id)> fault;
  const char* words;
  std::function<void(const QString& file)> mend;
};

// Test names show the case, not its bytes.
void PrintTo(const SaveFault& c, std::ostream* os) {
  *os << c.name;
}

class SaveFaultTest : public FailedSaveTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaultTest, TheCorrectionStaysInItsBoxAndNothingIsReportedSaved) {
  const SaveFault& c = GetParam();
  openEditor();
  clickRow(3);
  const QString id = idAt(3);
  const QString surname = surnameEdit()->text();
  c.fault(file, id);
  type(surnameEdit(), "Лебедева");
  saveParticipantButton()->click();

  expectOneErrorBox(QString::fromUtf8(c.words));
  EXPECT_EQ(surnameEdit()->text(), "Лебедева");
  EXPECT_EQ(gridRowCount(), 60);
  EXPECT_EQ(gridRow(), 3);
  EXPECT_EQ(gridText(3, "SURNAME"), "Лебедева");
  EXPECT_TRUE(saveParticipantButton()->isEnabled());
  EXPECT_TRUE(cancelParticipantButton()->isEnabled());
  EXPECT_FALSE(surnamesEverywhere(id).contains("Лебедева"));

  if (c.mend) {
    c.mend(file);
    saveParticipantButton()->click();
    EXPECT_EQ(messageTexts().size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(surnameInFile(id), "Лебедева");
    EXPECT_FALSE(saveParticipantButton()->isEnabled());
  } else {
    cancelParticipantButton()->click();
    EXPECT_EQ(surnameEdit()->text(), surname);
    EXPECT_FALSE(saveParticipantButton()->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultTest,
    ::testing::Values(
        SaveFault{"ParticipantRemovedByAnotherProgram",
                  [](const QString& file, const QString& id) {
                    runStatements(file, {"delete from Answers where ID=" + id});
                  },
                  "ровно одна",
                  {}},
        SaveFault{"FileMovedAway",
                  [](const QString& file, const QString&) {
                    ASSERT_TRUE(QFile::rename(file, movedName(file)));
                  },
                  "удалён или перемещён",
                  [](const QString& file) { ASSERT_TRUE(QFile::rename(movedName(file), file)); }},
        SaveFault{"FileDeleted",
                  [](const QString& file, const QString&) { ASSERT_TRUE(QFile::remove(file)); },
                  "удалён или перемещён",
                  {}},
        // A fresh copy from the organisers put in the file's place: saving again writes into it.
        SaveFault{"FileReplaced",
                  [](const QString& file, const QString&) {
                    const QString fresh = copySampleFile(file + QStringLiteral(".fresh"));
                    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(),
                                       QFile::encodeName(file).constData()),
                              0);
                  },
                  "заменён другим файлом", [](const QString&) {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The engine dropped the program's connection (here another connection of the process ends it,
// as an administrator would): the save connects anew and writes, without bothering the user.
TEST_F(FailedSaveTest, AConnectionTheEngineDroppedIsMadeAnewForTheSave) {
  openEditor();
  const QString id = idAt(0);
  runStatements(file,
                {"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION"});
  type(surnameEdit(), "Зайцева");
  saveParticipantButton()->click();
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(surnameInFile(id), "Зайцева");
  EXPECT_FALSE(saveParticipantButton()->isEnabled());

  // Dropped again while the window only shows the rows it has read: closing it loses nothing
  // and says nothing.
  editor().close();
  reopenEditor();
  runStatements(file,
                {"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION"});
  editor().close();
  EXPECT_FALSE(editor().isVisible());
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
  reopenEditor();
  EXPECT_EQ(gridText(0, "SURNAME"), "Зайцева");
}

// A save that fails from the school page, a question or a move in the grid keeps its edit too,
// with its "Сохранить" enabled, so the correction can be saved again.
TEST_F(FailedSaveTest, EveryWayOfSavingKeepsAFailedEditPending) {
  openEditor();
  ASSERT_TRUE(QFile::rename(file, moved()));
  type(surnameEdit(), "Орлова");
  program.dialogs.answer(app::MessageButton::Yes);
  clickRow(2);  // "Сохранить изменения участника?" Yes, then the write fails
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(surnameEdit()->text(), "Орлова");
  EXPECT_TRUE(saveParticipantButton()->isEnabled());

  cancelParticipantButton()->click();
  clickPage(schoolPage());
  type(schoolEdit(), "Гимназия № 1");
  saveSchoolButton()->click();
  EXPECT_EQ(schoolEdit()->text(), "Гимназия № 1");
  EXPECT_TRUE(saveSchoolButton()->isEnabled());
  ASSERT_TRUE(QFile::rename(moved(), file));
  saveSchoolButton()->click();
  EXPECT_FALSE(saveSchoolButton()->isEnabled());
  EXPECT_EQ(fileValue("select NAME_School from Schools where Dest=1"), "Гимназия № 1");
  // The question, the write that found the file gone, and the school's save, which found no file
  // to open.
  ASSERT_EQ(messageTexts().size(), 3) << messageTexts().join(" | ").toStdString();
  EXPECT_TRUE(messageTexts()[1].contains("удалён или перемещён"))
      << messageTexts()[1].toStdString();
  EXPECT_TRUE(messageTexts()[2].contains("не найден")) << messageTexts()[2].toStdString();
}

// The file went before the window was opened: reading it fails, and closing the window asks
// about no change, since none was made.
TEST_F(FailedSaveTest, AFileThatCannotBeReadLeavesNothingToAskAbout) {
  program.configureProgramFolder();
  program.start();
  file = program.windows().session().database().databaseName();
  ASSERT_TRUE(QFile::remove(file));
  reopenEditor();
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].contains("не найден")) << messageTexts()[0].toStdString();
  for (QPushButton* button : {saveParticipantButton(), cancelParticipantButton(),
                              saveSchoolButton(), cancelSchoolButton()})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  editor().close();
  EXPECT_FALSE(editor().isVisible());
  EXPECT_EQ(messageTexts().size(), 1) << messageTexts().join(" | ").toStdString();
}

// The boxes hold what the file's columns hold, read from the file: a longer surname cannot be
// typed, and a file that declares a longer column takes a longer one.
TEST_F(FailedSaveTest, TheBoxesTakeNoMoreThanTheFilesColumnsHold) {
  openEditor();
  const struct {
    QLineEdit* edit;
    int length;
  } declared[] = {{surnameEdit(), 40},
                  {firstNameEdit(), 40},
                  {regionEdit(), 120},
                  {municipalityEdit(), 120},
                  {schoolEdit(), 250}};
  for (const auto& [edit, length] : declared)
    EXPECT_EQ(edit->maxLength(), length) << edit->objectName().toStdString();

  const QString id = idAt(0);
  const QString longSurname = QStringLiteral("Кузьмина-Староверова-Преображенская-Оболенская");
  ASSERT_GT(longSurname.size(), 40);
  type(surnameEdit(), longSurname);
  saveParticipantButton()->click();
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(surnameInFile(id), longSurname.left(40));

  editor().close();
  runStatements(file, {"alter table Answers alter Surname type varchar(60)"});
  reopenEditor();
  EXPECT_EQ(surnameEdit()->maxLength(), 60);
}

}  // namespace
}  // namespace qor::test
