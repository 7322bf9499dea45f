// The participant certificates window: marks, the certificate per marked participant, the place
// texts by option, the page margins and the items the user leaves unprinted.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

#include "app/widgets/data_grid.h"
#include "app/windows/main_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/program_windows.h"
#include "certs_fixture.h"
#include "db/query.h"
#include "report.h"

namespace qor::test {
namespace {

using app::MessageIcon;

// Four participants whose certificates show every place format: a shared place in the school,
// the region and Russia for grade 5, Russia places for grades 10 and 11, and grade 3, which has
// no place in Russia. The grade is stored as text, as in the organisers' files, so that "10" and
// "11" would sort before "3" if the templates compared grades as text. Scores, places and counts
// are values no other printed item has.
const QStringList kPlaceFixture = {
    QStringLiteral("ALTER TABLE Answers ALTER COLUMN Class TYPE VARCHAR(6)"),
    QStringLiteral("UPDATE Answers SET Score=903, PlaceInSchool='4', PlaceInUnitedRegion='52' "
                   "WHERE ID=3"),
    QStringLiteral("UPDATE Answers SET Score=905, PlaceInSchool='33-35', "
                   "PlaceInUnitedRegion='47-49' WHERE ID=5"),
    QStringLiteral("UPDATE Answers SET Score=910 WHERE ID=10"),
    QStringLiteral("UPDATE Answers SET Score=911 WHERE ID=11"),
    QStringLiteral("INSERT INTO PlacesInRussia VALUES (903, 3, '1303', 0.5)"),
    QStringLiteral("INSERT INTO PlacesInRussia VALUES (905, 5, '1205-1210', 0.5)"),
    QStringLiteral("INSERT INTO PlacesInRussia VALUES (910, 10, '1310', 0.5)"),
    QStringLiteral("INSERT INTO PlacesInRussia VALUES (911, 11, '1411-1412', 0.5)"),
    QStringLiteral("UPDATE Count_forReportNew SET SCHOOL5=77, REGION5=8123, RUSSIA3=43003, "
                   "RUSSIA5=45555, RUSSIA10=51010, RUSSIA11=52011"),
};

// Each test starts its own program on a fresh sample file and opens the certificates window from
// the main window. The optional statements change that file before the program reads it.
class CertificateWindowTest : public ::testing::Test {
 protected:
  // `run` is built before the body runs, so the preparation is already in the file when Button3
  // opens the window.
  explicit CertificateWindowTest(const QStringList& preparation = {}) : run(preparation) {
    child<QPushButton>(run.windows().mainWindow(), "Button3")->click();
  }

  app::ParticipantCertificatesWindow& window() {
    return run.windows().participantCertificatesWindow();
  }
  // Results are read from `run.previews.last()` or from the recorded dialogs. A print that opens
  // no preview leaves the earlier preview as the last one, which is why some tests count previews
  // before and after.
  void print() { child<QPushButton>(window(), "Button5")->click(); }
  // Builds "Surname Name" from the first row; `value(0)` on an empty result gives an empty string.
  QString nameOf(int id) {
    return queryRows(run.resultsFile,
                     QStringLiteral("select Surname||' '||Name from Answers where ID=%1").arg(id))
        .value(0)
        .value(0);
  }
  // The page of the last preview that carries the participant's name.
  int pageOf(int id) {
    // Pages are scanned in order and the first page holding the name wins. -1 comes with a
    // non-fatal failure, so the test goes on running.
    const PrintedPreview& preview = run.previews.last();
    const QString name = nameOf(id);
    for (int page = 0; page < static_cast<int>(preview.pageLines.size()); ++page)
      if (preview.pageLines[page].contains(name)) return page;
    ADD_FAILURE() << "no certificate for participant " << id;
    return -1;
  }
  // Returns the trimmed text of the named object on the page, or "<not printed>" when the page has
  // no such item. This lets a test tell an object that was left out from one that was printed
  // empty, like Memo5 for participant 3.
  QString printed(int page, const QString& objectName) {
    const report::PreparedItem* item = run.previews.last().item(page, objectName);
    return item ? item->text.trimmed() : QStringLiteral("<not printed>");
  }

  // Holds the program, the results file path and the recorder of every preview.
  CertsFixture run;
};

// The window is closed, every mark is set to 1 straight in the file, and the window is opened
// again. Reopening must reset each mark to 0, put the grid on its first record, and show that row
// unchecked.
TEST_F(CertificateWindowTest, ShowingTheWindowClearsEveryMarkAlsoThoseSetForDiplomas) {
  window().close();
  // Marks left by the diplomas window, or by anyone, in the file.
  runStatements(run.resultsFile, {QStringLiteral("Update Answers set Reserve=1")});
  child<QPushButton>(run.windows().mainWindow(), "Button3")->click();
  for (int mark : run.marksInFile()) EXPECT_EQ(mark, 0);
  // The guard makes sure there is a first row for the current-record and check-state checks.
  ASSERT_GT(window().participants()->recordCount(), 0);
  EXPECT_EQ(window().participants()->recNo(), 0);
  EXPECT_EQ(child<app::DataGrid>(window(), "DBGridEh1")
                ->model()
                ->data(child<app::DataGrid>(window(), "DBGridEh1")->model()->index(0, 0),
                       Qt::CheckStateRole),
            Qt::Unchecked);
}

// Button1 marks everyone and Button2 clears everyone. One page must be printed per participant of
// the school whose `Dest` is 1, with schools matched on all three code columns.
TEST_F(CertificateWindowTest, SelectAllPrintsEveryParticipantOfTheSchoolAndClearingPrintsNone) {
  child<QPushButton>(window(), "Button1")->click();
  for (int mark : run.marksInFile()) EXPECT_EQ(mark, 1);
  print();
  const int schoolParticipants =
      run.numbers(QStringLiteral("select count(*) from Answers a join Schools s on "
                                 "a.Code1=s.Code1 and a.Code2=s.Code2 and a.Code3=s.Code3 "
                                 "where s.Dest=1"))
          .value(0);
  EXPECT_EQ(run.previews.last().pageCount, schoolParticipants);

  // Nobody marked: the user is told so and no empty preview opens.
  child<QPushButton>(window(), "Button2")->click();
  for (int mark : run.marksInFile()) EXPECT_EQ(mark, 0);
  // The preview count before and after printing shows that no preview was recorded.
  const std::size_t previewsBefore = run.previews.previews().size();
  run.program.dialogs.messages.clear();
  print();
  EXPECT_EQ(run.previews.previews().size(), previewsBefore);
  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("не отмечен ни один участник"));
}

// Pointing `CUPS_SERVER` at a socket that does not exist leaves the CUPS print backend with no
// printers. If printers are still listed, the variable is restored and the test is skipped.
TEST_F(CertificateWindowTest, PrintingStraightWithNoPrinterSaysSoAndWhatToDo) {
  // No print service to ask: the system has no printer at all.
  const QByteArray previousServer = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
    qputenv("CUPS_SERVER", previousServer);
    GTEST_SKIP() << "a printer is set up";
  }
  child<QPushButton>(window(), "Button1")->click();
  // DirectPrintBox sends the print to a printer instead of a preview, so with no printer there
  // must be neither a preview nor a print.
  child<QCheckBox>(window(), "DirectPrintBox")->setChecked(true);
  run.program.dialogs.messages.clear();
  const std::size_t previewsBefore = run.previews.previews().size();
  print();
  // The variable is restored before any assertion, so a failing ASSERT cannot leave it changed for
  // later tests.
  qputenv("CUPS_SERVER", previousServer);
  EXPECT_EQ(run.previews.previews().size(), previewsBefore);
  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  const QString text = run.program.dialogs.messages[0].text;
  EXPECT_EQ(run.program.dialogs.messages[0].icon, MessageIcon::Error);
  // Either wording is accepted. The message must name the direct-print option and must not show an
  // empty file name in guillemets.
  EXPECT_TRUE(text.contains("ни одного принтера") || text.contains("ни один принтер"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("«Сразу на принтер»")) << text.toStdString();
  EXPECT_FALSE(text.contains("файл «»")) << text.toStdString();
}

// `clickMark` moves to the row first, so the tick sits on the current row and is not in the file
// yet. Moving to row 2 writes it.
TEST_F(CertificateWindowTest, ATickIsWrittenWhenTheUserLeavesTheRowOrPrints) {
  const QList<int> ids = CertsFixture::listedIds(child<app::DataGrid>(window(), "DBGridEh1"));
  ASSERT_GE(ids.size(), 3);
  CertsFixture::clickMark(child<app::DataGrid>(window(), "DBGridEh1"), ids[0]);
  EXPECT_EQ(run.marksInFile()[ids[0]], 0) << "written before the user left the row";
  CertsFixture::moveToRow(child<app::DataGrid>(window(), "DBGridEh1"), 2);
  EXPECT_EQ(run.marksInFile()[ids[0]], 1);

  // Ticked and printed at once, without leaving the row.
  CertsFixture::clickMark(child<app::DataGrid>(window(), "DBGridEh1"), ids[1]);
  // The second tick is never left by moving away; printing alone must write it, and both ticked
  // participants get one page each.
  print();
  EXPECT_EQ(run.marksInFile()[ids[1]], 1);
  ASSERT_EQ(run.previews.last().pageCount, 2);
  EXPECT_GE(pageOf(ids[0]), 0);
  EXPECT_GE(pageOf(ids[1]), 0);
}

// The window opens with every mark cleared, so only participants 3, 5, 10 and 11 are marked, and
// each print gives exactly four pages.
class CertificatePlacesTest : public CertificateWindowTest {
 protected:
  CertificatePlacesTest() : CertificateWindowTest(kPlaceFixture) {
    for (int id : {3, 5, 10, 11})
      CertsFixture::clickMark(child<app::DataGrid>(window(), "DBGridEh1"), id);
  }
};

// CheckBox3 adds the count of the grade and CheckBox4 keeps the full place. For example, with
// extended off "1411-1412" prints as "1411", the part before the hyphen. With counts on, grade 5's
// school place gets " (из 77)" from SCHOOL5=77. The Russia place has no space before the count
// when extended is off, as the cases expect.
TEST_F(CertificatePlacesTest, PlacesArePrintedInTheFormatTheOptionsAsk) {
  struct Case {
    bool counts, extended;
    const char *school5, *region5, *russia5, *russia10, *russia11;
  };
  const Case cases[] = {
      // Both on: the template's own texts, the full place with the count of the grade.
      {true, true, "33-35 (из 77)", "47-49 (из 8123)", "1205-1210 (из 45555)", "1310 (из 51010)",
       "1411-1412 (из 52011)"},
      {false, true, "33-35", "47-49", "1205-1210", "1310", "1411-1412"},
      {false, false, "33", "47", "1205", "1310", "1411"},
      {true, false, "33 (из 77)", "47 (из 8123)", "1205(из 45555)", "1310(из 51010)",
       "1411(из 52011)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("counts %1, extended %2").arg(c.counts).arg(c.extended).toStdString());
    child<QCheckBox>(window(), "CheckBox3")->setChecked(c.counts);
    child<QCheckBox>(window(), "CheckBox4")->setChecked(c.extended);
    print();
    // This guard comes before `pageOf`, so page lookups are not made on a preview of the wrong
    // size.
    ASSERT_EQ(run.previews.last().pageCount, 4);
    const int grade5 = pageOf(5);
    EXPECT_EQ(printed(grade5, "frxDBDataset1PLACEINSCHOOL"), c.school5);
    EXPECT_EQ(printed(grade5, "frxDBDataset1PLACEINUNITEDREGION"), c.region5);
    EXPECT_EQ(printed(grade5, "Memo5"), c.russia5);
    EXPECT_EQ(printed(pageOf(10), "Memo5"), c.russia10);
    EXPECT_EQ(printed(pageOf(11), "Memo5"), c.russia11);
    // Participant 3 must print an empty Memo5, and "1303" from the fixture must appear nowhere on
    // that page.
    EXPECT_EQ(printed(pageOf(3), "Memo5"), "");
    // And so they stand on paper.
    const QString page5 = run.previews.last().pageLines[grade5].join(u' ');
    for (const char* text : {c.school5, c.region5, c.russia5})
      EXPECT_TRUE(page5.contains(QString::fromUtf8(text))) << text << " in " << page5.toStdString();
    EXPECT_TRUE(run.previews.last().pageLines[pageOf(11)].join(u' ').contains(c.russia11));
    EXPECT_FALSE(run.previews.last().pageLines[pageOf(3)].join(u' ').contains("1303"));
  }
}

// A grade outside 1 to 11 (a 0 typed by mistake): the counts have no column for it, so its
// places print without a count rather than with an empty "(из )".
class CertificateOutsideGradesTest : public CertificateWindowTest {
 protected:
  // Both places are set for every grade-0 row, and the first such participant of the `Dest`=1
  // school is the one marked. `value(0)` gives 0 when there is none, and that case is reported at
  // the first ASSERT of the test.
  CertificateOutsideGradesTest()
      : CertificateWindowTest({QStringLiteral(
            "UPDATE Answers SET PlaceInSchool='1', PlaceInUnitedRegion='781-782' WHERE Class=0")}) {
    outsider = run.numbers(QStringLiteral("select a.ID from Answers a join Schools s on "
                                          "a.Code1=s.Code1 and a.Code2=s.Code2 and "
                                          "a.Code3=s.Code3 where s.Dest=1 and a.Class=0"))
                   .value(0);
    CertsFixture::clickMark(child<app::DataGrid>(window(), "DBGridEh1"), outsider);
  }
  int outsider = 0;
};

TEST_F(CertificateOutsideGradesTest, PlacesPrintWithoutAnEmptyCount) {
  ASSERT_GT(outsider, 0) << "the sample has a participant of grade 0";
  struct Case {
    bool counts, extended;
    const char *school, *region;
  };
  // Every combination of the two options is tried. Extended off still shortens "781-782" to "781",
  // but no case prints a count.
  for (const Case& c : {Case{true, true, "1", "781-782"}, Case{true, false, "1", "781"},
                        Case{false, true, "1", "781-782"}, Case{false, false, "1", "781"}}) {
    SCOPED_TRACE(
        QStringLiteral("counts %1, extended %2").arg(c.counts).arg(c.extended).toStdString());
    child<QCheckBox>(window(), "CheckBox3")->setChecked(c.counts);
    child<QCheckBox>(window(), "CheckBox4")->setChecked(c.extended);
    print();
    ASSERT_EQ(run.previews.last().pageCount, 1);
    EXPECT_EQ(printed(0, "frxDBDataset1PLACEINSCHOOL"), c.school);
    EXPECT_EQ(printed(0, "frxDBDataset1PLACEINUNITEDREGION"), c.region);
    EXPECT_EQ(printed(0, "Memo5"), "");
    EXPECT_EQ(printed(0, "frxDBDataset1CLASS"), "0");
    EXPECT_FALSE(run.previews.last().pageLines[0].join(u' ').contains(QStringLiteral("(из")));
  }
}

// With the window's starting options the Russia caption prints. Unticking CheckBox2 must leave out
// both Memo5 and its caption Memo6 rather than print them blank, while grade 5's school place
// keeps its count.
TEST_F(CertificatePlacesTest, WithoutThePlaceInRussiaItsLineAndCaptionAreNotPrinted) {
  print();
  EXPECT_EQ(printed(pageOf(5), "Memo6"), "Место в России:");
  child<QCheckBox>(window(), "CheckBox2")->setChecked(false);
  print();
  const int page = pageOf(5);
  EXPECT_EQ(printed(page, "Memo5"), "<not printed>");
  EXPECT_EQ(printed(page, "Memo6"), "<not printed>");
  const QString text = run.previews.last().pageLines[page].join(u' ');
  EXPECT_FALSE(text.contains("1205"));
  EXPECT_FALSE(text.contains("Место в России"));
  EXPECT_TRUE(text.contains("33-35 (из 77)"));
}

// The name field printed at the starting margins of 10 mm is the baseline. Each case's shift is
// measured at 96/25.4 ≈ 3.7795 px per mm; for example, left 25 moves it (25−10)×3.7795 ≈ 56.69 px
// right, and top "7,5" moves it 9.45 px up.
TEST_F(CertificatePlacesTest, TheMarginsShiftThePrintAndAnEmptyBoxMeansTenMillimetres) {
  print();
  const QRectF atTen = run.previews.last().item(pageOf(5), "frxDBDataset1NAME")->rect;

  struct Case {
    const char *left, *top;
    double leftMm, topMm;
  };
  // A decimal comma or point, blanks around, or nothing at all.
  const Case cases[] = {{"25", "7,5", 25, 7.5}, {"0", " 12.25 ", 0, 12.25}, {"", "", 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " / " + c.top);
    child<QLineEdit>(window(), "Edit1")->setText(c.left);
    child<QLineEdit>(window(), "Edit2")->setText(c.top);
    print();
    const QRectF rect = run.previews.last().item(pageOf(5), "frxDBDataset1NAME")->rect;
    constexpr double kPixelsPerMm = 96 / 25.4;
    EXPECT_NEAR(rect.left() - atTen.left(), (c.leftMm - 10) * kPixelsPerMm, 0.01);
    EXPECT_NEAR(rect.top() - atTen.top(), (c.topMm - 10) * kPixelsPerMm, 0.01);
  }
  // After the empty case the window has written "10" back into both boxes.
  EXPECT_EQ(child<QLineEdit>(window(), "Edit1")->text(), "10");
  EXPECT_EQ(child<QLineEdit>(window(), "Edit2")->text(), "10");
}

// Each text must be refused with one error message that quotes it, and no preview may open:
// "1,2,3" has too many commas, and "10 мм" carries a unit.
TEST_F(CertificatePlacesTest, AMarginThatIsNoNumberIsReportedAndNothingIsPrinted) {
  for (const char* wrong : {"abc", "1,2,3", "10 мм"}) {
    SCOPED_TRACE(wrong);
    run.program.dialogs.messages.clear();
    child<QLineEdit>(window(), "Edit2")->setText(wrong);
    const auto previewsBefore = run.previews.previews().size();
    print();
    EXPECT_EQ(run.previews.previews().size(), previewsBefore);
    ASSERT_EQ(run.program.dialogs.messages.size(), 1);
    EXPECT_EQ(run.program.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(run.program.dialogs.messages[0].text.contains(wrong));
  }
}

// The renamed copy is found first because it sits in the working directory, and it stays there
// until `edited` is destroyed at the end of the test. Counts are off, so the school place prints
// without one. There must be one warning naming both the file and the missing object, and all four
// pages must still print.
TEST_F(CertificatePlacesTest, ATemplateWithoutAnObjectIsNamedAndTheRestStillPrints) {
  // A copy of the certificate template without "Memo5".
  const EditedTemplate edited(QStringLiteral("SertPart.fr3"), QStringLiteral("Name=\"Memo5\""),
                              QStringLiteral("Name=\"Memo55\""));
  child<QCheckBox>(window(), "CheckBox3")->setChecked(false);
  print();

  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  EXPECT_EQ(run.program.dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("SertPart.fr3"));
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("«Memo5»"));
  ASSERT_EQ(run.previews.last().pageCount, 4);
  EXPECT_EQ(printed(pageOf(5), "frxDBDataset1PLACEINSCHOOL"), "33-35");
}

}  // namespace
}  // namespace qor::test
