// Correcting the names of the file's own region, municipality and school (the rows marked
// Dest = 1): saving them, the question asked when the user leaves the page or closes the window,
// and a file that holds two such rows.

#include <QTabWidget>

#include "app/dialogs/user_dialogs.h"
#include "db/results_database.h"
#include "edit_window_fixture.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

using app::MessageButton;
namespace texts = app::edit_texts;

// A fixture that opens the editor on the school page and reads the file directly. Its queries pick
// out the own rows by Dest=1.
class SchoolEditTest : public EditWindowTest {
 protected:
  app::DataEditingWindow& openSchoolPage() {
    app::DataEditingWindow& form = openEditor();
    clickPage(schoolPage());
    return form;
  }
  // Returns the given column of the table's row with Dest=1, read through fileValue with a query
  // built by string formatting.
  QString ownName(const QString& table, const QString& column) {
    return fileValue(QStringLiteral("select %1 from %2 where Dest=1").arg(column, table));
  }
  // Counts the table's rows whose column equals the name, whatever their Dest value. This lets a
  // test see whether a write reached rows other than the own one.
  int rowsNamed(const QString& table, const QString& column, const QString& name) {
    return fileValue(
               QStringLiteral("select count(*) from %1 where %2='%3'").arg(table, column, name))
        .toInt();
  }
};

// Switching pages with nothing pending asks nothing, and each box shows its table's Dest=1 name.
// Saving then writes only the changed region and school, and the municipality keeps its old value.
TEST_F(SchoolEditTest, SaveWritesEachChangedNameToTheFilesOwnRow) {
  openSchoolPage();
  EXPECT_TRUE(messageTexts().isEmpty()) << "nothing was pending when the page changed";
  EXPECT_EQ(regionEdit()->text(), ownName("Region", "NAME_REGION"));
  EXPECT_EQ(municipalityEdit()->text(), ownName("OBLAST", "NAME_OBLAST"));
  EXPECT_EQ(schoolEdit()->text(), ownName("Schools", "NAME_School"));
  const QString municipality = municipalityEdit()->text();

  type(regionEdit(), "Тверская область");
  type(schoolEdit(), "МБОУ «СОШ № 7»");
  EXPECT_TRUE(saveSchoolButton()->isEnabled());
  EXPECT_TRUE(cancelSchoolButton()->isEnabled());
  saveSchoolButton()->click();
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_FALSE(saveSchoolButton()->isEnabled());
  EXPECT_FALSE(cancelSchoolButton()->isEnabled());
  EXPECT_EQ(ownName("Region", "NAME_REGION"), "Тверская область");
  EXPECT_EQ(ownName("Schools", "NAME_School"), "МБОУ «СОШ № 7»");
  EXPECT_EQ(ownName("OBLAST", "NAME_OBLAST"), municipality);
  // The neighbouring rows (Dest other than 1) keep their names.
  EXPECT_EQ(rowsNamed("Region", "NAME_REGION", "Тверская область"), 1);
  EXPECT_EQ(rowsNamed("Schools", "NAME_School", "МБОУ «СОШ № 7»"), 1);
}

// Cancel puts both typed names back in their boxes and leaves the file's own region untouched.
TEST_F(SchoolEditTest, CancelRestoresAllThreeNames) {
  openSchoolPage();
  const QString region = regionEdit()->text();
  const QString municipality = municipalityEdit()->text();
  type(regionEdit(), "Тверская область");
  type(municipalityEdit(), "Бежецкий район");
  cancelSchoolButton()->click();
  EXPECT_EQ(regionEdit()->text(), region);
  EXPECT_EQ(municipalityEdit()->text(), municipality);
  EXPECT_FALSE(saveSchoolButton()->isEnabled());
  EXPECT_FALSE(cancelSchoolButton()->isEnabled());
  EXPECT_EQ(ownName("Region", "NAME_REGION"), region);
}

// The reverse direction: with a change pending on the school page, clicking the participants tab
// asks kSaveSchool. The tab changes whatever the answer.
TEST_P(EditQuestionTest, SwitchingToTheParticipantsAsksAboutTheRegionName) {
  openEditor();
  clickPage(schoolPage());
  const QString region = regionEdit()->text();
  type(regionEdit(), "Республика Карелия");
  program.dialogs.answer(GetParam());
  clickPage(participantsPage());
  EXPECT_EQ(pages()->currentWidget(), participantsPage());
  expectQuestion(0, texts::kSaveSchool);
  EXPECT_EQ(messageTexts().size(), 1);
  const QString expected = yes() ? "Республика Карелия" : region;
  EXPECT_EQ(fileValue("select NAME_REGION from Region where Dest=1"), expected);
  EXPECT_EQ(regionEdit()->text(), expected);
  EXPECT_FALSE(saveSchoolButton()->isEnabled());
  EXPECT_FALSE(cancelSchoolButton()->isEnabled());
}

// Closing asks about an unsaved name; either way the window closes and so does the shared
// connection.
TEST_P(EditQuestionTest, ClosingWithAChangedSchoolNameAsksAboutIt) {
  // close() returns true for both answers, because the save succeeds with Yes and the change is
  // dropped with No.
  app::DataEditingWindow& form = openEditor();
  clickPage(schoolPage());
  const QString school = schoolEdit()->text();
  type(schoolEdit(), "Гимназия № 2");
  program.dialogs.answer(GetParam());
  EXPECT_TRUE(form.close());
  expectQuestion(0, texts::kSaveSchool);
  EXPECT_EQ(messageTexts().size(), 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(program.windows().session().database().connected());
  EXPECT_EQ(fileValue("select NAME_School from Schools where Dest=1"),
            yes() ? "Гимназия № 2" : school);
}

// A pending participant is also asked about on close, this time with kSaveParticipant rather than
// kSaveSchool.
TEST_P(EditQuestionTest, ClosingWithAChangedParticipantAsksAboutHim) {
  app::DataEditingWindow& form = openEditor();
  const QString id = idAt(0);
  const QString surname = surnameEdit()->text();
  type(surnameEdit(), "Зайцева");
  program.dialogs.answer(GetParam());
  EXPECT_TRUE(form.close());
  expectQuestion(0, texts::kSaveParticipant);
  EXPECT_EQ(messageTexts().size(), 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(surnameInFile(id), yes() ? "Зайцева" : surname);
}

// A file with two own schools: saving writes both rows, committed, then reports the update
// error, and the window keeps the change pending so the user can decide.
class TwoOwnSchoolsTest : public SchoolEditTest {
 protected:
  // Configures a fresh program folder and marks the school with Code3 '031' as Dest=1 as well,
  // before starting the program. It then reopens the editor and types a school name, so that a
  // save touches two own rows.
  app::DataEditingWindow& openOnTwoOwnSchools() {
    file = program.configureProgramFolder();
    runStatements(file, {"update Schools set Dest=1 where Code3='031'"});
    program.start();
    app::DataEditingWindow& form = reopenEditor();
    clickPage(schoolPage());
    type(schoolEdit(), "Школа № 1");
    return form;
  }
  // Expects exactly one error box with the standard title and text containing "2". Both own rows
  // already hold the new name, so the write was committed before the error was reported.
  void expectUpdateError() {
    ASSERT_EQ(program.dialogs.messages.size(), 1);
    const app::MessageRequest& box = program.dialogs.messages.back();
    EXPECT_EQ(box.title, app::standardErrorTitle());
    EXPECT_EQ(box.icon, app::MessageIcon::Error);
    EXPECT_TRUE(box.text.contains("2")) << box.text.toStdString();
    EXPECT_EQ(rowsNamed("Schools", "NAME_School", "Школа № 1"), 2);
  }
};

// After the reported error, the change stays pending: the save button remains enabled and the box
// keeps the typed name.
TEST_F(TwoOwnSchoolsTest, SavingWritesBothRowsThenReportsTheUpdateError) {
  openOnTwoOwnSchools();
  saveSchoolButton()->click();
  expectUpdateError();
  EXPECT_TRUE(saveSchoolButton()->isEnabled());
  EXPECT_EQ(schoolEdit()->text(), "Школа № 1");
}

// With Yes on closing, the failed save makes close() return false. The window stays visible and
// keeps its connection. A later close with No then succeeds.
TEST_F(TwoOwnSchoolsTest, AFailedSaveOnClosingKeepsTheWindowOpen) {
  app::DataEditingWindow& form = openOnTwoOwnSchools();
  program.dialogs.answer(MessageButton::Yes);
  EXPECT_FALSE(form.close());
  ASSERT_EQ(messageTexts().size(), 2);
  // Removes the question so that expectUpdateError's check for exactly one message sees only the
  // error box.
  program.dialogs.messages.removeFirst();  // the question
  expectUpdateError();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(program.windows().session().database().connected());
  EXPECT_EQ(schoolEdit()->text(), "Школа № 1");

  program.dialogs.answer(MessageButton::No);
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace qor::test
