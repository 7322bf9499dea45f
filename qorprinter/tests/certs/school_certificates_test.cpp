// The school certificate from the main window and the teacher certificate with the organiser's
// name.

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "app/form2_main_window.h"
#include "app/form7_window.h"
#include "app/program_windows.h"
#include "certs_fixture.h"

namespace qor::test {
namespace {

const QString kOwnSchoolCounts =
    QStringLiteral("(select Code1||Code2||Code3 from Schools where Dest=1)");

TEST(SchoolCertificate, PrintsTheSchoolItsMunicipalityRegionAndTheSummedCount) {
  CertsFixture run;
  run.windows().Form2->Button5->click();
  const int sum =
      run.numbers("select sum(CountName) from count_forreport where code=" + kOwnSchoolCounts)
          .value(0);
  const QStringList names = queryRows(run.resultsFile,
                                      "select s.Name_School, o.Name_Oblast, r.Name_Region from "
                                      "Schools s, Oblast o, Region r where s.Dest=1 and o.Dest=1 "
                                      "and r.Dest=1")
                                .value(0);
  ASSERT_EQ(run.previews.last().pageCount, 1);
  const QString page = run.previews.last().pageLines[0].join(u' ');
  for (const QString& name : names) EXPECT_TRUE(page.contains(name)) << name.toStdString();
  EXPECT_TRUE(run.previews.last().pageLines[0].contains(QString::number(sum)));
  EXPECT_TRUE(run.program.dialogs.messages.isEmpty());
}

TEST(SchoolCertificate, ASchoolWithoutACountRowGetsNoCertificate) {
  CertsFixture run({"delete from count_forreport where code=" + kOwnSchoolCounts});
  run.windows().Form2->Button5->click();
  EXPECT_EQ(run.previews.last().pageCount, 0);
}

class TeacherCertificateTest : public ::testing::Test {
 protected:
  TeacherCertificateTest() { run.windows().Form2->Button7->click(); }
  app::TForm7& window() { return *run.windows().Form7; }
  QString organiserLine() {
    const report::PreparedItem* item = run.previews.last().item(0, QStringLiteral("Memo3"));
    return item ? item->text : QStringLiteral("<not printed>");
  }
  CertsFixture run;
};

TEST_F(TeacherCertificateTest, TheOrganiserIsPrintedAsTypedAndKeptWhileTheProgramRuns) {
  // Typed key by key, as the user does.
  for (const QChar letter : QStringLiteral("Соколова Анна-Мария Петровна"))
    QTest::sendKeyEvent(QTest::Click, window().Edit1, Qt::Key_unknown, letter, Qt::NoModifier);
  window().Button1->click();
  ASSERT_EQ(run.previews.last().pageCount, 1);
  EXPECT_EQ(organiserLine(), "Соколова Анна-Мария Петровна");
  EXPECT_TRUE(run.previews.last().pageLines[0].contains("Соколова Анна-Мария Петровна"));

  window().close();
  run.windows().Form2->Button7->click();
  EXPECT_EQ(window().Edit1->text(), "Соколова Анна-Мария Петровна");
}

TEST_F(TeacherCertificateTest, SquareBracketsInTheNameAreReadByTheReport) {
  window().Edit1->setText(QStringLiteral("Иванов И. И. [2+3]"));
  window().Button1->click();
  EXPECT_EQ(organiserLine(), "Иванов И. И. 5");
}

TEST_F(TeacherCertificateTest, AnEmptyNamePrintsAnEmptyLine) {
  window().Button1->click();
  ASSERT_EQ(run.previews.last().pageCount, 1);
  EXPECT_EQ(organiserLine(), "");
}

TEST_F(TeacherCertificateTest, ATemplateWithoutTheNameLineIsNamedAndTheRestStillPrints) {
  const EditedTemplate edited(QStringLiteral("SertOrg.fr3"), QStringLiteral("Name=\"Memo3\""),
                              QStringLiteral("Name=\"Organiser\""));
  window().Edit1->setText(QStringLiteral("Соколова Анна Петровна"));
  window().Button1->click();

  ASSERT_EQ(run.program.dialogs.messages.size(), 1);
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("SertOrg.fr3"));
  EXPECT_TRUE(run.program.dialogs.messages[0].text.contains("«Memo3»"));
  ASSERT_EQ(run.previews.last().pageCount, 1);
  EXPECT_FALSE(run.previews.last().pageLines[0].join(u' ').contains("Соколова"));
}

}  // namespace
}  // namespace qor::test
