// The participant diplomas window: the three kinds of diploma with their lists, columns and
// templates, marks cleared on every change of kind, and the short place line.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/widgets/data_grid.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "certs_fixture.h"
#include "db/query.h"

namespace qor::test {
namespace {

using app::DiplomasWindow;
using app::MessageIcon;

// Participant 5 holds a second-degree diploma and shared places in the school and the region.
const QStringList kDiplomaFixture = {
    QStringLiteral("UPDATE Answers SET Score=905, PlaceInSchool='33-35', "
                   "PlaceInUnitedRegion='47-49', Diplom='II' WHERE ID=5"),
    QStringLiteral("INSERT INTO PlacesInRussia VALUES (905, 5, '1205-1210', 0.5)"),
};

// Fixture for the diplomas window tests. It builds a CertsFixture from the given statements, by
// default kDiplomaFixture, and then clicks Button4 on the main window, so every test starts with
// the diplomas window open. A subclass that passes its own list replaces kDiplomaFixture instead
// of adding to it.
class DiplomaWindowTest : public ::testing::Test {
 protected:
  explicit DiplomaWindowTest(const QStringList& preparation = kDiplomaFixture) : run(preparation) {
    child<QPushButton>(run.windows().mainWindow(), "Button4")->click();
  }

  DiplomasWindow& window() { return run.windows().diplomasWindow(); }
  // The user picks a kind of diploma in the choice box.
  void choose(int entry) {
    child<QComboBox>(window(), "ComboBox1")->setCurrentIndex(entry);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
    // signal is emitted by hand to run the window's change-of-kind handling.
    emit child<QComboBox>(window(), "ComboBox1")->activated(entry);
  }
  // Reads the visibility of grid columns 5, 6 and 7 in that order. For example, {true, false,
  // false} means that only column 5 is shown.
  QList<bool> columnsShown() {
    QList<bool> shown;
    for (int column : {5, 6, 7})
      shown << !child<app::DataGrid>(window(), "DBGridEh1")->isColumnHidden(column);
    return shown;
  }
  QString printedOnFirstPage(const QString& objectName) {
    const report::PreparedItem* item = run.previews.last().item(0, objectName);
    // Returns a readable marker instead of dereferencing null, so a missing item shows up as a
    // plain mismatch in the EXPECT_EQ output.
    return item ? item->text : QStringLiteral("<not printed>");
  }

  CertsFixture run;
};

TEST_F(DiplomaWindowTest, EachKindListsItsParticipantsShowsItsColumnAndClearsTheMarks) {
  // The expected lists are queried from the file itself. They are the participants whose Score and
  // Class match a PlacesInRussia row, and the holders are those of them with a non-empty Diplom.
  const QList<int> withRussiaPlace = run.numbers(QStringLiteral(
      "select a.ID from Answers a join PlacesInRussia p on a.Score=p.Score and a.Class=p.Class"));
  const QList<int> holders = run.numbers(QStringLiteral(
      "select a.ID from Answers a join PlacesInRussia p on a.Score=p.Score and a.Class=p.Class "
      "where a.Diplom<>''"));
  struct Case {
    int entry;
    QList<bool> columns;  // school place, region place, degree
    bool optionEnabled;
    const QList<int>* listed;
  };
  const Case cases[] = {
      {DiplomasWindow::PlaceInRegion, {false, true, false}, true, &withRussiaPlace},
      {DiplomasWindow::WinnersAndPrizeWinners, {false, false, true}, false, &holders},
      {DiplomasWindow::PlaceInSchool, {true, false, false}, true, &withRussiaPlace}};
  EXPECT_EQ(columnsShown(), (QList<bool>{true, false, false}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    CertsFixture::clickMark(child<app::DataGrid>(window(), "DBGridEh1"), 5);
    CertsFixture::moveToRow(child<app::DataGrid>(window(), "DBGridEh1"), 0);
    ASSERT_EQ(run.marksInFile()[5], 1);
    choose(c.entry);
    for (int mark : run.marksInFile()) EXPECT_EQ(mark, 0);
    EXPECT_EQ(columnsShown(), c.columns);
    EXPECT_EQ(child<QCheckBox>(window(), "CheckBox4")->isEnabled(), c.optionEnabled);
    QList<int> listed = CertsFixture::listedIds(child<app::DataGrid>(window(), "DBGridEh1"));
    // Only the set of listed participants is checked, not their order, so both lists are sorted
    // before comparing.
    std::sort(listed.begin(), listed.end());
    QList<int> expected = *c.listed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    // After each change of kind the current row is the first one.
    EXPECT_EQ(window().participants()->recNo(), 0);
  }
}

TEST_F(DiplomaWindowTest, AParticipantWithoutAnAllRussiaPlaceIsNotListed) {
  const QList<int> withoutPlace = run.numbers(
      QStringLiteral("select ID from Answers a where not exists (select 1 from PlacesInRussia p "
                     "where p.Score=a.Score and p.Class=a.Class)"));
  // Without at least one unplaced participant the loop would check nothing and pass.
  ASSERT_FALSE(withoutPlace.isEmpty());
  for (int id : withoutPlace)
    EXPECT_FALSE(CertsFixture::listedIds(child<app::DataGrid>(window(), "DBGridEh1")).contains(id))
        << id;
}

TEST_F(DiplomaWindowTest, EachKindPrintsItsTemplateWithTheShortOrFullPlace) {
  struct Case {
    int entry;
    bool extended;
    const char* object;
    const char* text;
  };
  const Case cases[] = {
      {DiplomasWindow::PlaceInSchool, true, "Memo7", "за 33-35 место"},
      {DiplomasWindow::PlaceInSchool, false, "Memo7", "за 33 место"},
      {DiplomasWindow::PlaceInRegion, true, "Memo7", "за 47-49 место"},
      {DiplomasWindow::PlaceInRegion, false, "Memo7", "за 47 место"},
      // The option has no say over the winners' diploma.
      {DiplomasWindow::WinnersAndPrizeWinners, false, "frxDBDataset1DIPLOM", "II"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.entry).arg(c.extended).toStdString());
    if (child<QComboBox>(window(), "ComboBox1")->currentIndex() != c.entry) choose(c.entry);
    child<QCheckBox>(window(), "CheckBox4")->setChecked(c.extended);
    // A change of kind has just cleared participant 5's mark, so it is ticked again only when the
    // file shows 0.
    if (run.marksInFile()[5] == 0)
      CertsFixture::clickMark(child<app::DataGrid>(window(), "DBGridEh1"), 5);
    child<QPushButton>(window(), "Button5")->click();
    // Only participant 5 is ticked, so exactly one page is expected.
    ASSERT_EQ(run.previews.last().pageCount, 1);
    EXPECT_EQ(printedOnFirstPage(c.object), c.text);
    // The text is checked twice: once in the prepared item and once in the text read back from the
    // PDF, joined so that a wrapped line still matches.
    EXPECT_TRUE(run.previews.last().pageLines[0].join(u' ').contains(c.text));
  }
  EXPECT_TRUE(run.program.dialogs.messages.isEmpty());
}

TEST_F(DiplomaWindowTest, PrintingWithNothingTickedSaysSoAndOpensNoPreview) {
  // Messages are cleared first, so the count below holds only what this click produced.
  run.program.dialogs.messages.clear();
  child<QPushButton>(window(), "Button5")->click();
  EXPECT_TRUE(run.previews.previews().empty());
  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("не отмечен ни один участник"));
}

class DiplomaWithoutWinnersTest : public DiplomaWindowTest {
 protected:
  // Every Diplom is emptied, so there are no winners. kDiplomaFixture is not applied in this
  // fixture.
  DiplomaWithoutWinnersTest()
      : DiplomaWindowTest({QStringLiteral("UPDATE Answers SET Diplom=''")}) {}
};

TEST_F(DiplomaWithoutWinnersTest, ChoosingWinnersTellsThereAreNoneAndGoesBackToTheSchoolPlace) {
  // Choosing region first shows that the window falls back to PlaceInSchool and not to the kind
  // that was chosen before.
  choose(DiplomasWindow::PlaceInRegion);
  choose(DiplomasWindow::WinnersAndPrizeWinners);
  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  EXPECT_EQ(run.program.dialogs.messages[0].text, "Победители и призеры отсутствуют");
  EXPECT_EQ(run.program.dialogs.messages[0].title, "");
  EXPECT_EQ(run.program.dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(child<QComboBox>(window(), "ComboBox1")->currentIndex(), DiplomasWindow::PlaceInSchool);
  EXPECT_EQ(columnsShown(), (QList<bool>{true, false, false}));
  EXPECT_TRUE(child<QCheckBox>(window(), "CheckBox4")->isEnabled());
  // After falling back, the list is filled again and positioned on its first row.
  EXPECT_GT(window().participants()->recordCount(), 0);
  EXPECT_EQ(window().participants()->recNo(), 0);
}

}  // namespace
}  // namespace qor::test
