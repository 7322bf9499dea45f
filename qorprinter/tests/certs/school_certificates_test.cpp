// The school certificate from the main window and the teacher certificate with the organiser's
// name.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QtTest/QTest>

#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/teacher_certificate_window.h"
#include "certs_fixture.h"

namespace qor::test {
namespace {

// Subquery that concatenates Code1, Code2 and Code3 of the Schools row with Dest=1. That string is
// the code of the school's rows in count_forreport.
const QString kOwnSchoolCounts =
    QStringLiteral("(select Code1||Code2||Code3 from Schools where Dest=1)");

TEST(SchoolCertificate, PrintsTheSchoolItsMunicipalityRegionAndTheSummedCount) {
  CertsFixture run;
  child<QPushButton>(run.windows().mainWindow(), "Button5")->click();
  // The expected count is the SQL sum over all count rows with that code; value(0) gives 0 when
  // the query returns no row.
  const int sum =
      run.numbers("select sum(CountName) from count_forreport where code=" + kOwnSchoolCounts)
          .value(0);
  // The first row holds the school, oblast and region names. value(0) gives an empty list when
  // there is no row, and then the loop checks nothing.
  const QStringList names = queryRows(run.resultsFile,
                                      "select s.Name_School, o.Name_Oblast, r.Name_Region from "
                                      "Schools s, Oblast o, Region r where s.Dest=1 and o.Dest=1 "
                                      "and r.Dest=1")
                                .value(0);
  ASSERT_EQ(run.previews.last().pageCount, 1);
  const QString page = run.previews.last().pageLines[0].join(u' ');
  // Names are searched in the page's lines joined by spaces, so a name that wraps onto two lines
  // still matches.
  for (const QString& name : names) EXPECT_TRUE(page.contains(name)) << name.toStdString();
  // QStringList::contains compares whole elements, so the sum must stand as a line of its own, not
  // merely inside a longer number.
  EXPECT_TRUE(run.previews.last().pageLines[0].contains(QString::number(sum)));
  EXPECT_TRUE(run.program.dialogs.messages.isEmpty());
}

TEST(SchoolCertificate, ASchoolWithoutACountRowGetsNoCertificate) {
  CertsFixture run({"delete from count_forreport where code=" + kOwnSchoolCounts});
  child<QPushButton>(run.windows().mainWindow(), "Button5")->click();
  // A preview must still open, since last() fails the test otherwise, but it has no pages.
  EXPECT_EQ(run.previews.last().pageCount, 0);
}

class TeacherCertificateTest : public ::testing::Test {
 protected:
  TeacherCertificateTest() { child<QPushButton>(run.windows().mainWindow(), "Button7")->click(); }
  app::TeacherCertificateWindow& window() { return run.windows().teacherCertificateWindow(); }
  // The marker string keeps an absent Memo3 distinct from an empty one, which the empty-name test
  // depends on.
  QString organiserLine() {
    const report::PreparedItem* item = run.previews.last().item(0, QStringLiteral("Memo3"));
    return item ? item->text : QStringLiteral("<not printed>");
  }
  CertsFixture run;
};

TEST_F(TeacherCertificateTest, TheOrganiserIsPrintedAsTypedAndKeptWhileTheProgramRuns) {
  // Typed key by key, as the user does.
  for (const QChar letter : QStringLiteral("Соколова Анна-Мария Петровна"))
    QTest::sendKeyEvent(QTest::Click, child<QLineEdit>(window(), "Edit1"), Qt::Key_unknown, letter,
                        Qt::NoModifier);
  child<QPushButton>(window(), "Button1")->click();
  ASSERT_EQ(run.previews.last().pageCount, 1);
  EXPECT_EQ(organiserLine(), "Соколова Анна-Мария Петровна");
  EXPECT_TRUE(run.previews.last().pageLines[0].contains("Соколова Анна-Мария Петровна"));

  // Closing the window and opening it again from the main window must keep the typed name in
  // Edit1.
  window().close();
  child<QPushButton>(run.windows().mainWindow(), "Button7")->click();
  EXPECT_EQ(child<QLineEdit>(window(), "Edit1")->text(), "Соколова Анна-Мария Петровна");
}

TEST_F(TeacherCertificateTest, SquareBracketsInTheNameAreReadByTheReport) {
  child<QLineEdit>(window(), "Edit1")->setText(QStringLiteral("Иванов И. И. [2+3]"));
  child<QPushButton>(window(), "Button1")->click();
  // The report evaluates the bracketed expression, so "[2+3]" prints as 5.
  EXPECT_EQ(organiserLine(), "Иванов И. И. 5");
}

TEST_F(TeacherCertificateTest, AnEmptyNamePrintsAnEmptyLine) {
  child<QPushButton>(window(), "Button1")->click();
  ASSERT_EQ(run.previews.last().pageCount, 1);
  EXPECT_EQ(organiserLine(), "");
}

// Memo3 is renamed in SertOrg.fr3, so the window finds no object by that name.
TEST_F(TeacherCertificateTest, ATemplateWithoutTheNameLineIsNamedAndTheRestStillPrints) {
  const EditedTemplate edited(QStringLiteral("SertOrg.fr3"), QStringLiteral("Name=\"Memo3\""),
                              QStringLiteral("Name=\"Organiser\""));
  child<QLineEdit>(window(), "Edit1")->setText(QStringLiteral("Соколова Анна Петровна"));
  child<QPushButton>(window(), "Button1")->click();

  // The single message names both the template file and the missing object, and the page is still
  // printed without the organiser's name.
  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("SertOrg.fr3"));
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("«Memo3»"));
  ASSERT_EQ(run.previews.last().pageCount, 1);
  EXPECT_FALSE(run.previews.last().pageLines[0].join(u' ').contains("Соколова"));
}

}  // namespace
}  // namespace qor::test
