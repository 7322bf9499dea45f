// Damaged and hostile templates end in a clear error or a bounded result: deep nesting, runaway
// expressions, huge texts, endless rows and absurd sizes.
#include "expression.h"
#include "fr3_fixture.h"
#include "report_error.h"
#include "support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Builds `part` concatenated `times` times; the reserve spares the string from regrowing across
// the hundred thousand appends the deep-nesting test makes, and a `times` of zero or less returns
// an empty string.
QString repeated(const QString& part, int times) {
  QString out;
  out.reserve(part.size() * times);
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// Wraps the given objects in a report title band 200 high and 718 wide, so a test can put objects
// on a page without writing the band each time.
QString titleWith(const QString& objects) {
  return "<TfrxReportTitle Name=\"ReportTitle1\" Height=\"200\" Width=\"718\">" + objects +
         "</TfrxReportTitle>";
}

}  // namespace

TEST(HostileTemplates, DeeplyNestedElementsAreRejectedWithAMessage) {
  // Every opening tag is closed, so the markup is well formed and only its depth of 100000 levels
  // can make the parse fail.
  const QString nested = repeated("<a>", 100000) + repeated("</a>", 100000);
  // Wherever the nest starts: under the report, a page, a band or an object.
  const QByteArray places[] = {
      QStringLiteral("<TfrxReport>%1</TfrxReport>").arg(nested).toUtf8(),
      fr3Report(nested),
      fr3Report(titleWith(nested)),
      fr3Report(titleWith("<TfrxMemoView Name=\"Memo1\">" + nested + "</TfrxMemoView>")),
  };
  // Each of the four placements must throw a ReportError; a parse that returns counts as a
  // failure.
  for (const QByteArray& xml : places) {
    try {
      parseTemplate(xml, "Deep.fr3");
      ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
      // The message has to name the file passed to parseTemplate and speak of nesting, so the user
      // can tell which template is at fault and why.
      EXPECT_TRUE(e.message().contains("Deep.fr3")) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains("вложены")) << e.message().toStdString();
    }
  }
  // Nesting as deep as real files have it still reads.
  EXPECT_NO_THROW(
      parseTemplate(fr3Report(titleWith(repeated("<a>", 20) + repeated("</a>", 20))), "Fine.fr3"));
}

TEST(HostileTemplates, RunawayExpressionsAreErrorsOfTheirObjectNotCrashes) {
  // Six shapes, each 10000 deep: brackets, nested IIF calls, unary minus, repeated not, a flat
  // chain of additions and nested Copy calls; the parser is expected to refuse even the flat sum
  // with the same nesting message.
  const QString runaway[] = {
      repeated("(", 10000) + "1" + repeated(")", 10000),
      repeated("IIF(True, ", 10000) + "1" + repeated(", 0)", 10000),
      repeated("-", 10000) + "1",
      repeated("not ", 10000) + "True",
      "1" + repeated(" + 1", 10000),
      repeated("Copy(", 10000) + "'x'" + repeated(", 1, 1)", 10000),
  };
  for (const QString& expression : runaway) {
    // Only the first 40 characters go into the trace, which is enough to tell the cases apart
    // without printing tens of thousands of characters.
    SCOPED_TRACE(expression.left(40).toStdString());
    try {
      Expression::parse(expression);
      ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
      // The message is cut to 300 characters when printed, since it may quote the long expression.
      EXPECT_TRUE(e.message().contains("вложено")) << e.message().left(300).toStdString();
    }
    // In a template the object shows nothing and the preparation names it.
    QString escaped = expression;
    // Only the Copy case has apostrophes; as &apos; entities the XML reader turns them back into
    // apostrophes, so the memo gets the same expression that was parsed directly above.
    escaped.replace('\'', "&apos;");
    const QByteArray xml = fr3Report(titleWith(
        "<TfrxMemoView Name=\"Runaway\" Width=\"100\" Height=\"20\" Text=\"[" + escaped + "]\"/>"));
    // Preparing must not throw here: the bad object is left empty, the page is still made, and the
    // object's name goes into the messages.
    const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
    EXPECT_EQ(prepared.pages.size(), 1u);
    EXPECT_TRUE(prepared.messages.join('\n').contains("Runaway"));
  }
  // Depths people write still work.
  EXPECT_NO_THROW(Expression::parse(repeated("(", 50) + "1" + repeated(")", 50)));
  EXPECT_NO_THROW(Expression::parse("1" + repeated(" + 1", 100)));
}

TEST(HostileTemplates, AHugeTextPrintsWhatFitsItsBox) {
  // Twenty megabytes of text, in a fixed box and in one that stretches to the page.
  const QString line = "Результат участника конкурса записан верно. ";
  // line.size() counts UTF-16 units of two bytes each, so the repeat count gives about twenty
  // megabytes: the line has 44 units, and 20971520 / 88 is 238312 repeats.
  const QString text = "Начало " + repeated(line, 20 * 1024 * 1024 / (2 * line.size()));
  for (const char* stretch : {"smDontStretch", "smActualHeight"}) {
    SCOPED_TRACE(stretch);
    ReportTemplate report = parseTemplate(
        fr3Report(titleWith(QStringLiteral("<TfrxMemoView Name=\"Huge\" Width=\"700\" "
                                           "Height=\"100\" StretchMode=\"%1\"/>")
                                .arg(stretch))),
        "t.fr3");
    // The text is set after parsing, so the twenty megabytes never pass through the XML reader;
    // the cast relies on Huge being read as a memo.
    static_cast<MemoObject*>(report.findObject("Huge"))->text = text;
    const PreparedReport prepared = prepareReport(report, nullptr);
    // Even with smActualHeight the text must not spread onto more pages; it is cut to what the one
    // page holds.
    ASSERT_EQ(prepared.pages.size(), 1u);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    exportPdf(prepared, path);
    // Only the start of the PDF text is checked, which shows that the box printed its first words
    // and did not drop the text.
    EXPECT_TRUE(pdfText(path).trimmed().startsWith("Начало Результат"));
  }
}

TEST(HostileTemplates, EndlessRowsStopAtTheReportLimitWithAMessage) {
  // Both bands ask for the largest int of rows; the second has a height of zero, so its rows take
  // no room and cannot end the report by filling pages.
  const QByteArray xml = fr3Report(
      "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Width=\"718\" RowCount=\"2147483647\">"
      "<TfrxMemoView Name=\"Row\" Width=\"100\" Height=\"20\" Text=\"[Line#]\"/>"
      "</TfrxMasterData>"
      "<TfrxMasterData Name=\"MasterData2\" Top=\"40\" Height=\"0\" Width=\"718\" "
      "RowCount=\"2147483647\"/>");
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  // The page count must fall between 100 and 10000, which shows that preparation stopped at a
  // limit and did not run on.
  EXPECT_GT(prepared.pages.size(), 100u);
  EXPECT_LE(prepared.pages.size(), 10000u);
  EXPECT_TRUE(prepared.messages.join('\n').contains("слишком велик"))
      << prepared.messages.join('\n').toStdString();
}

TEST(HostileTemplates, EndlessVerticalRowsStopAtThePagesEdge) {
  // A column 0 wide never moves across the page, so the page's edge alone cannot end the rows;
  // both widths must stop with a message.
  for (const char* width : {"60", "0"}) {
    SCOPED_TRACE(width);
    const QByteArray xml = fr3Report(
        QStringLiteral("<TfrxMasterData Name=\"Rows\" Height=\"20\" Width=\"718\" "
                       "RowCount=\"3\"><TfrxMemoView Name=\"Cell\" Width=\"60\" "
                       "Height=\"20\" Text=\"x\"/></TfrxMasterData>"
                       "<TfrxMasterData Name=\"Columns\" Vertical=\"True\" Height=\"300\" "
                       "Width=\"%1\" RowCount=\"2147483647\"/>")
            .arg(width));
    const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
    ASSERT_EQ(prepared.pages.size(), 1u);
    EXPECT_TRUE(prepared.messages.join('\n').contains("по ширине страницы"))
        << prepared.messages.join('\n').toStdString();
  }
}

TEST(HostileTemplates, AbsurdSizesAreReportedAndTheDefaultsKept) {
  // Attributes added to the page and to the memo, and the attribute name the warnings must then
  // mention.
  struct Case {
    QString pageAttributes;
    QString memoAttributes;
    const char* attribute;
  };
  const Case cases[] = {
      {"PaperWidth=\"1e308\"", "", "PaperWidth"},
      {"PaperHeight=\"NaN\"", "", "PaperHeight"},
      {"PaperWidth=\"-210\"", "", "PaperWidth"},
      {"LeftMargin=\"-5\"", "", "LeftMargin"},
      {"", "Left=\"1e308\"", "Left"},
      {"", "Top=\"-inf\"", "Top"},
      {"", "Font.Height=\"-1e9\"", "Font.Height"},
      {"", "Frame.Width=\"1e300\" Frame.Typ=\"15\"", "Frame.Width"},
      {"", "GapX=\"NaN\"", "GapX"},
      {"Columns=\"3\" ColumnWidth=\"1e308\"", "", "ColumnWidth"},
      {"Columns=\"3\" ColumnPositions.Text=\"0&#13;&#10;1e308\"", "", "ColumnPositions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    // The second argument of fr3Report carries the page attributes; ParentFont is False so the
    // memo keeps a Font.Height of its own.
    const QByteArray xml =
        fr3Report(titleWith("<TfrxMemoView Name=\"Memo1\" Width=\"200\" Height=\"20\" "
                            "Text=\"Текст\" ParentFont=\"False\" " +
                            c.memoAttributes + "/>"),
                  c.pageAttributes);
    const ReportTemplate report = parseTemplate(xml, "t.fr3");
    EXPECT_TRUE(report.warnings.join('\n').contains(c.attribute))
        << report.warnings.join('\n').toStdString();
    const ReportPage& page = report.pages.at(0);
    // Whatever the bad attribute, the page keeps the default size of 210 by 297 and the margin of
    // 10.
    EXPECT_DOUBLE_EQ(page.paperWidth, 210);
    EXPECT_DOUBLE_EQ(page.paperHeight, 297);
    EXPECT_DOUBLE_EQ(page.leftMargin, 10);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    // The report must still prepare and export, with the memo's text in the PDF.
    exportPdf(prepareReport(report, nullptr), path);
    EXPECT_TRUE(pdfText(path).contains("Текст"));
  }
}
