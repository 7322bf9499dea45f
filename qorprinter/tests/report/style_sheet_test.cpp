// Texts taking their look from the report's style sheet by the style's name: what the style
// sets wins over the text's own copy of it, what it leaves out or does not apply stays the
// text's, and the template comes back from saving as it was.
#include "fr3_fixture.h"
#include "fr3_saver.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// A title style (bold red on grey, framed), a header style that sets only the font, and a style
// whose font is not to be applied. The texts' own attributes are what the designer copied
// before the sheet changed: plain black, no frame, no fill.
QByteArray styledReport() {
  const QString text =
      "<TfrxMemoView Name=\"%1\" Top=\"%2\" Width=\"300\" Height=\"20\" Font.Name=\"Arial\" "
      "Font.Height=\"-13\" Font.Style=\"0\" Font.Color=\"0\" Frame.Typ=\"2\" "
      "ParentFont=\"False\" %3 Text=\"%1\"/>";
  QByteArray xml =
      fr3Report("<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"200\">" +
                text.arg("Heading").arg(0).arg("Style=\"Title\"") +
                text.arg("Column").arg(30).arg("Style=\"Header\"") +
                text.arg("Quiet").arg(60).arg("Style=\"Quiet\"") +
                text.arg("Unstyled").arg(90).arg("Style=\"Nowhere\"") + "</TfrxReportTitle>");
  const QByteArray sheet =
      "<Styles>"
      "<item Name=\"Title\" Font.Charset=\"1\" Font.Color=\"255\" Font.Height=\"-21\" "
      "Font.Name=\"Arial\" Font.Style=\"1\" Frame.Typ=\"15\" Fill.BackColor=\"12632256\"/>"
      "<item Name=\"Header\" Font.Color=\"128\" Font.Style=\"2\"/>"
      "<item Name=\"Quiet\" ApplyFont=\"False\" Font.Color=\"255\" Frame.Typ=\"8\"/>"
      "</Styles>";
  xml.replace("<TfrxReportPage", sheet + "<TfrxReportPage");
  return xml;
}

const PreparedItem& itemNamed(const PreparedReport& report, const QString& name) {
  for (const PreparedItem& item : report.pages.at(0).items)
    if (item.objectName == name) return item;
  throw std::runtime_error(name.toStdString());
}

}  // namespace

TEST(StyleSheet, ATextPrintsInTheFontFrameAndFillOfTheStyleItNames) {
  const ReportTemplate report = parseTemplate(styledReport(), "t.fr3");
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  const PreparedReport prepared = prepareReport(report, nullptr);

  const PreparedItem& heading = itemNamed(prepared, "Heading");
  EXPECT_EQ(heading.style.font.color, 255);
  EXPECT_EQ(heading.style.font.style, FontSpec::Bold);
  EXPECT_EQ(heading.style.font.height, -21);
  EXPECT_EQ(heading.frame.sides, 15);
  EXPECT_EQ(heading.fill, 12632256);

  const PreparedItem& column = itemNamed(prepared, "Column");
  EXPECT_EQ(column.style.font.color, 128);
  EXPECT_EQ(column.style.font.style, FontSpec::Italic);
  EXPECT_EQ(column.frame.sides, 2) << "a style without a frame leaves the text's own";
  EXPECT_EQ(column.fill, kNoColor);

  const PreparedItem& quiet = itemNamed(prepared, "Quiet");
  EXPECT_EQ(quiet.style.font.color, 0) << "the style's font is not applied";
  EXPECT_EQ(quiet.frame.sides, 8);

  const PreparedItem& unstyled = itemNamed(prepared, "Unstyled");
  EXPECT_EQ(unstyled.style.font.color, 0);
  EXPECT_EQ(unstyled.frame.sides, 2);
}

TEST(StyleSheet, PrintsToPdfAndTheDesignerKeepsStylesAsWritten) {
  QTemporaryDir dir;
  const QString pdf = printToPdf(styledReport(), dir);
  EXPECT_EQ(pdfText(pdf).simplified(), "Heading Column Quiet Unstyled");
  // The bold title is wider than the same word in the text's own plain font would be.
  const auto words = pdfWords(pdf);
  const QRectF heading = wordBox(words, "Heading");
  const QRectF column = wordBox(words, "Column");
  EXPECT_GT(heading.height(), column.height() * 1.3);

  const QByteArray saved = serializeTemplate(parseTemplate(styledReport(), "t.fr3"));
  EXPECT_TRUE(saved.contains("Style=\"Title\"")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("<item Name=\"Quiet\" ApplyFont=\"False\""));
  EXPECT_EQ(serializeTemplate(parseTemplate(saved, "t.fr3")), saved);
}
