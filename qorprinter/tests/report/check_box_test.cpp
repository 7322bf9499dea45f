// Tick boxes of forms: their mark follows the value of a field or an expression, or the box's
// own state; they print to PDF and come back from the designer's save as they were.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "report_dataset.h"
#include "template_builder.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

QString box(const QString& name, double left, const QString& attributes) {
  return QStringLiteral(
             "<TfrxCheckBoxView Name=\"%1\" Left=\"%2\" Top=\"0\" Width=\"16\" "
             "Height=\"16\" Frame.Typ=\"15\" %3/>")
      .arg(name)
      .arg(left)
      .arg(attributes);
}

// One row per pupil: whether the work was handed in (a field), whether the score passes (an
// expression), a box ticked in the template and one left empty that shows a dash.
QByteArray handInForm() {
  return fr3Report(
      "<TfrxMasterData Name=\"Rows\" Top=\"20\" Height=\"20\" Width=\"718\" "
      "DataSetName=\"pupils\">" +
      box("HandedIn", 0, "DataSetName=\"pupils\" DataField=\"HANDED\" CheckStyle=\"csCheck\"") +
      box("Passed", 20, "Expression=\"&lt;pupils.&quot;SCORE&quot;&gt; &gt;= 10\"") +
      box("Always", 40, "CheckStyle=\"csPlus\" CheckColor=\"255\"") +
      box("Never", 60, "Checked=\"False\" UncheckStyle=\"usMinus\"") + "</TfrxMasterData>");
}

}  // namespace

TEST(CheckBox, TheMarkFollowsTheFieldTheExpressionOrTheBoxItself) {
  MemoryDataSet pupils("pupils", {"HANDED", "SCORE"},
                       {{true, 12}, {QStringLiteral("False"), 7}, {1, 10}, {0, 3}});
  DataSetRegistry registry;
  registry.add(&pupils);
  const ReportTemplate report = parseTemplate(handInForm(), "t.fr3");
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  const PreparedReport prepared = prepareReport(report, &registry);
  EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
  ASSERT_EQ(prepared.pages.size(), 1u);

  QStringList rows;
  QString row;
  for (const PreparedItem& item : prepared.pages[0].items) {
    row += (item.text.isEmpty() ? QStringLiteral("_") : item.text);
    if (item.objectName == "Never") rows << std::exchange(row, QString());
  }
  EXPECT_EQ(rows, (QStringList{"✓✕+−", "__+−", "✓✕+−", "__+−"}));
  const PreparedItem& plus = prepared.pages[0].items[2];
  EXPECT_EQ(plus.style.font.color, 255) << "the mark takes the box's mark colour";
  EXPECT_EQ(plus.frame.sides, 15);
}

TEST(CheckBox, PrintsToPdfAndComesBackFromSaving) {
  MemoryDataSet pupils("pupils", {"HANDED", "SCORE"}, {{true, 12}});
  DataSetRegistry registry;
  registry.add(&pupils);
  QTemporaryDir dir;
  const QString pdf = printToPdf(handInForm(), dir, &registry);
  EXPECT_EQ(pdfText(pdf).simplified().remove(' '), "✓✕+−");

  const ReportTemplate report = parseTemplate(handInForm(), "t.fr3");
  const QByteArray saved = serializeTemplate(report);
  const ReportTemplate again = parseTemplate(saved, "t.fr3");
  EXPECT_TRUE(again.warnings.isEmpty()) << again.warnings.join('\n').toStdString();
  EXPECT_EQ(serializeTemplate(again), saved);
  const auto& objects = again.pages[0].bands[0].objects;
  ASSERT_EQ(objects.size(), 4u);
  const auto& never = static_cast<const CheckBoxObject&>(*objects[3]);
  EXPECT_FALSE(never.checked);
  EXPECT_EQ(never.uncheckedMark, CheckBoxObject::Mark::Minus);
  const auto& passed = static_cast<const CheckBoxObject&>(*objects[1]);
  EXPECT_EQ(passed.expression, "<pupils.\"SCORE\"> >= 10");
  EXPECT_EQ(static_cast<const CheckBoxObject&>(*objects[0]).dataField, "HANDED");
}
