// Table objects of templates: a grid of columns and rows whose cells are texts, some spanning
// several columns or rows; printed to PDF and read back by word positions.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "report_dataset.h"
#include "support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Millimetres to points, used for the 10 mm page margin that every expected position starts from.
constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr double kPointsPerMm = 72.0 / 25.4;

// Left edge in PDF points of a word printed `pixels` from the left margin, after a cell's gap.
double leftOf(double pixels) {
  // Margin plus position plus a 2-pixel gap inside the cell: leftOf(100) = 28.35 + 102 * 0.75 =
  // 104.85 points.
  return 10 * kPointsPerMm + (pixels + 2) * kPointsPerPixel;
}

// Every cell gets the same name, and text is put in as given, so callers escape quotes themselves,
// as with &quot; further down.
QString cell(const QString& text, const QString& extra = {}) {
  return QStringLiteral("<TfrxTableCell Name=\"C\" Text=\"%1\" Frame.Typ=\"15\" %2/>")
      .arg(text, extra);
}

// Three columns 100, 150 and 100 pixels wide. The first row's first cell spans two columns
// (the cell it covers is still in the file, as the designer keeps it); the second row's first
// cell spans two rows.
QString gridTable(const QString& rowAttributes = "Height=\"20\"") {
  // The table sits 10 pixels down in its band and each row is 20 pixels tall, so the rows start
  // 10, 30 and 50 pixels down, the tops the tests expect; "[2+3]" is an expression that prints 5.
  return "<TfrxTableObject Name=\"Table1\" Left=\"0\" Top=\"10\" Width=\"350\" Height=\"60\">"
         "<TfrxTableColumn Name=\"Col1\" Width=\"100\"/>"
         "<TfrxTableColumn Name=\"Col2\" Width=\"150\"/>"
         "<TfrxTableColumn Name=\"Col3\" Width=\"100\"/>"
         "<TfrxTableRow Name=\"Row1\" Height=\"20\">" +
         cell("Сводка", "ColSpan=\"2\"") + cell("Скрыто") + cell("Итог") +
         "</TfrxTableRow>"
         "<TfrxTableRow Name=\"Row2\" " +
         rowAttributes + ">" + cell("Класс", "RowSpan=\"2\"") +
         cell("Участников было очень много в этом году, и все они писали олимпиаду") +
         cell("[2+3]") +
         "</TfrxTableRow>"
         "<TfrxTableRow Name=\"Row3\" Height=\"20\">" +
         cell("Скрыто") + cell("Нижняя") + cell("Право", "Font.Style=\"1\"") +
         "</TfrxTableRow></TfrxTableObject>";
}

// Extra band attributes, such as stretching and a child band, are placed in the band's own tag.
QString band(const QString& content, const QString& extra = {}) {
  return "<TfrxReportTitle Name=\"Title\" Top=\"20\" Height=\"80\" Width=\"718\" " + extra + ">" +
         content + "</TfrxReportTitle>";
}

}  // namespace

// Column starts are the sums of the widths before them, so "Итог" is at 100 + 150 = 250; "Нижняя"
// is at 100 because Row3's first cell lies under Класс's row span.
TEST(TableObject, CellsPrintInTheirColumnsAndRowsWithSpansAndExpressions) {
  QTemporaryDir dir;
  QStringList messages;
  const QString path = printToPdf(fr3Report(band(gridTable())), dir, nullptr, &messages);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  const auto words = pdfWords(path);
  const QString text = pdfText(path);
  // Cells covered by another's span do not print.
  EXPECT_FALSE(text.contains("Скрыто"));
  struct Case {
    const char* word;
    double left, top;  // template pixels from the band's corner
  };
  for (const Case& c : {Case{"Сводка", 0, 10}, Case{"Итог", 250, 10}, Case{"Класс", 0, 30},
                        Case{"5", 250, 30}, Case{"Нижняя", 100, 50}, Case{"Право", 250, 50}}) {
    SCOPED_TRACE(c.word);
    const QRectF box = wordBox(words, QString::fromUtf8(c.word));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.left(), leftOf(c.left), 2);
    // Row2 at 30 pixels gives 28.35 + 31 * 0.75 = 51.6 points; left is checked to 2 points and top
    // to 4.
    EXPECT_NEAR(box.top(), 10 * kPointsPerMm + (c.top + 1) * kPointsPerPixel, 4);
  }
}

TEST(TableObject, AutoSizeRowsGrowWithTheirTextAndTheBandWithThem) {
  const QString follower =
      "<TfrxChild Name=\"After\" Top=\"200\" Height=\"20\" Width=\"718\">"
      "<TfrxMemoView Name=\"Next\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"20\" "
      "Text=\"Дальше\"/></TfrxChild>";
  struct Case {
    const char* rowAttributes;
    bool grows;
  };
  for (const Case& c : {Case{"Height=\"20\" AutoSize=\"True\"", true},
                        Case{"Height=\"20\" AutoSize=\"False\"", false}}) {
    SCOPED_TRACE(c.rowAttributes);
    QTemporaryDir dir;
    const QString path = printToPdf(
        fr3Report(band(gridTable(c.rowAttributes), "Stretched=\"True\" Child=\"After\"") +
                  follower),
        dir);
    const auto words = pdfWords(path);
    const QRectF lower = wordBox(words, "Нижняя"), next = wordBox(words, "Дальше");
    ASSERT_FALSE(lower.isEmpty());
    ASSERT_FALSE(next.isEmpty());
    // Row3 was designed at 50 pixels, 28.35 + 38.25 = 66.6 points; a grown row must push it more
    // than 10 points further down.
    const double designedTop = 10 * kPointsPerMm + (50 + 1) * kPointsPerPixel;
    // The long text takes three lines of its 150-pixel cell: the row under it moves down.
    EXPECT_EQ(lower.top() > designedTop + 10, c.grows);
    // The band's follower comes under the table whatever its height.
    EXPECT_GT(next.top(), lower.bottom());
  }
}

// The table lies inside a master data band, so its cell is evaluated once per row, and [Line#]
// counts 1 and 2.
TEST(TableObject, CellsReadTheRowTheirBandPrints) {
  MemoryDataSet people("Люди", {"NAME"}, {{"Иванов"}, {"Петров"}});
  DataSetRegistry registry;
  registry.add(&people);
  const QString table =
      "<TfrxTableObject Name=\"T\" Left=\"0\" Top=\"0\">"
      "<TfrxTableColumn Name=\"C1\" Width=\"200\"/><TfrxTableRow Name=\"R1\" Height=\"20\">" +
      cell("[Люди.&quot;NAME&quot;] [Line#]") + "</TfrxTableRow></TfrxTableObject>";
  QTemporaryDir dir;
  const QString path =
      printToPdf(fr3Report("<TfrxMasterData Name=\"Data\" Top=\"20\" Height=\"20\" Width=\"718\" "
                           "DataSetName=\"Люди\">" +
                           table + "</TfrxMasterData>"),
                 dir, &registry);
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains("Иванов 1"));
  EXPECT_TRUE(text.contains("Петров 2"));
}

// The table is kept as a raw element of its band; the round trip compares the table's attributes
// and, for each column and row, its attributes and number of cells.
TEST(TableObject, IsReadWithoutWarningsAndSavedBackAsItStood) {
  const ReportTemplate report = parseTemplate(fr3Report(band(gridTable())), "t.fr3");
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  const ReportTemplate again = parseTemplate(serializeTemplate(report), "t.fr3");
  ASSERT_EQ(again.pages.size(), 1u);
  ASSERT_EQ(again.pages[0].bands.size(), 1u);
  const RawElement& before = report.pages[0].bands[0].extraElements.at(0);
  const RawElement& after = again.pages[0].bands[0].extraElements.at(0);
  EXPECT_EQ(after.name, "TfrxTableObject");
  EXPECT_EQ(after.attributes, before.attributes);
  ASSERT_EQ(after.children.size(), before.children.size());
  for (qsizetype i = 0; i < before.children.size(); ++i) {
    EXPECT_EQ(after.children[i].attributes, before.children[i].attributes);
    EXPECT_EQ(after.children[i].children.size(), before.children[i].children.size());
  }
}

// A table placed on the page rather than in a band is expected on both pages, with [Page#] giving
// each page its own number.
TEST(TableObject, OneOnThePageItselfPrintsThereOnEveryPage) {
  const QString pageTable =
      "<TfrxTableObject Name=\"T\" Left=\"100\" Top=\"900\"><TfrxTableColumn Name=\"C1\" "
      "Width=\"200\"/><TfrxTableRow Name=\"R1\" Height=\"20\">" +
      cell("Лист [Page#]") + "</TfrxTableRow></TfrxTableObject>";
  const QString twoPages =
      "<TfrxMasterData Name=\"Data\" Top=\"20\" Height=\"600\" Width=\"718\" RowCount=\"2\"/>";
  QTemporaryDir dir;
  const QString path = printToPdf(fr3Report(pageTable + twoPages), dir);
  ASSERT_EQ(pdfPageCount(path), 2);
  for (int page = 1; page <= 2; ++page) {
    const QRectF box = wordBox(pdfWords(path, page), "Лист");
    ASSERT_FALSE(box.isEmpty()) << page;
    EXPECT_NEAR(box.left(), leftOf(100), 2);
    // The table's 900 pixels plus 1, as for the cells in bands above.
    EXPECT_NEAR(box.top(), 10 * kPointsPerMm + 901 * kPointsPerPixel, 4);
    EXPECT_TRUE(pdfText(path, page).contains(QStringLiteral("Лист %1").arg(page)));
  }
}

// The first column is designed 300 pixels wide, but with AutoSize it must narrow to its widest
// text, "Фамилия Отчество".
TEST(TableObject, AnAutoSizeColumnTakesTheWidthOfItsWidestText) {
  const QString table =
      "<TfrxTableObject Name=\"T\" Left=\"0\" Top=\"0\">"
      "<TfrxTableColumn Name=\"C1\" Width=\"300\" AutoSize=\"True\"/>"
      "<TfrxTableColumn Name=\"C2\" Width=\"100\"/>"
      "<TfrxTableRow Name=\"R1\" Height=\"20\">" +
      cell("Имя") + cell("Балл") + "</TfrxTableRow><TfrxTableRow Name=\"R2\" Height=\"20\">" +
      cell("Фамилия Отчество") + cell("Итог") + "</TfrxTableRow></TfrxTableObject>";
  QTemporaryDir dir;
  const auto words = pdfWords(printToPdf(fr3Report(band(table)), dir));
  const QRectF widest = wordBox(words, "Отчество"), next = wordBox(words, "Балл"),
               below = wordBox(words, "Итог");
  ASSERT_FALSE(widest.isEmpty());
  ASSERT_FALSE(next.isEmpty());
  // The second column starts just past the widest text, not 300 pixels on.
  EXPECT_GT(next.left(), widest.right());
  EXPECT_LT(next.left(), widest.right() + 10);
  // The second column's cells line up in both rows, to half a point.
  EXPECT_NEAR(below.left(), next.left(), 0.5);
}
