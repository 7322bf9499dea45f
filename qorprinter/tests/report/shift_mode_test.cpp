// Objects under a text that grows with its band: moved down by its growth, left where they were
// drawn, or moved only when the grown text reaches down over them.
#include "fr3_fixture.h"
#include "fr3_saver.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

TEST(ShiftMode, ObjectsUnderAGrownTextMoveAsTheirShiftModeSays) {
  const auto memo = [](const char* name, int left, int top, const char* shiftMode = nullptr) {
    return QStringLiteral(
               "<TfrxMemoView Name=\"%1\" Left=\"%2\" Top=\"%3\" Width=\"50\" "
               "Height=\"20\" %4 Text=\"%1\"/>")
        .arg(name)
        .arg(left)
        .arg(top)
        .arg(shiftMode ? QStringLiteral("ShiftMode=\"%1\"").arg(shiftMode) : QString());
  };
  const QByteArray xml = fr3Report(
      "<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"400\" Stretched=\"True\">"
      "<TfrxMemoView Name=\"Grows\" Width=\"200\" Height=\"20\" StretchMode=\"smActualHeight\" "
      "Text=\"" +
      QString("слово ").repeated(20) + "\"/>" + memo("always", 0, 40) +
      memo("fixed", 50, 40, "smDontShift") + memo("over", 100, 40, "smWhenOverlapped") +
      memo("far", 150, 350, "smWhenOverlapped") + memo("beside", 300, 40) +
      // Under a moved object: moved with it.
      memo("under", 0, 80) + "</TfrxReportTitle>");
  // Saved and read back, the objects keep their shift modes.
  const ReportTemplate report =
      parseTemplate(serializeTemplate(parseTemplate(xml, "t.fr3")), "t.fr3");
  EXPECT_EQ(report.findObject("fixed")->shiftMode, ShiftMode::DontShift);
  EXPECT_EQ(report.findObject("over")->shiftMode, ShiftMode::WhenOverlapped);
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();

  const PreparedReport prepared = prepareReport(report, nullptr);
  double grownBottom = 0;  // pixels from the band's top
  for (const PreparedItem& item : prepared.pages[0].items)
    if (item.objectName == "Grows") grownBottom = item.rect.height();
  ASSERT_GT(grownBottom, 60);   // over the objects drawn under it
  ASSERT_LT(grownBottom, 350);  // above the far one
  const double growth = grownBottom - 20;

  QTemporaryDir dir;
  const QString path = dir.filePath("out.pdf");
  exportPdf(prepared, path);
  const auto words = pdfWords(path);
  const double pointsPerPixel = 0.75;
  const double unmoved = wordBox(words, "beside").top();
  const struct {
    const char* word;
    double shift;  // pixels
  } cases[] = {
      {"fixed", 0},
      {"always", growth},
      {"over", grownBottom - 40},  // just under the grown text
      {"far", 350 - 40},           // not reached: where it was drawn
      {"under", 40 + growth},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(wordBox(words, c.word).top() - unmoved, c.shift * pointsPerPixel, 0.5) << c.word;
}
