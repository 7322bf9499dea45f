// A page in columns: the rows run down the first column, then down the next, then on to a new
// sheet; the title and the page header go across the page, the column header and footer repeat
// in every column.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "template_builder.h"
#include "units.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

QString band(const char* kind, const char* name, int top, int height, const char* text,
             const char* attributes = "") {
  return QStringLiteral(
             "<%1 Name=\"%2\" Top=\"%3\" Width=\"340\" Height=\"%4\" %6>"
             "<TfrxMemoView Name=\"%2Text\" Width=\"300\" Height=\"%4\" Text=\"%5\"/></%1>")
      .arg(kind, name)
      .arg(top)
      .arg(height)
      .arg(text, attributes);
}

// Where each text with `name` lies on each page, in millimetres from the paper's corner.
std::vector<std::vector<QPointF>> placesOf(const PreparedReport& prepared, const QString& name) {
  std::vector<std::vector<QPointF>> pages;
  for (const PreparedPage& page : prepared.pages) {
    pages.emplace_back();
    for (const PreparedItem& item : page.items)
      if (item.objectName == name) pages.back().push_back(item.rect.topLeft() / kPixelsPerMm);
  }
  return pages;
}

}  // namespace

namespace {

void checkColumns(const char* reportAttributes) {
  // 80 mm of printable height: on the first sheet six rows fit under the title and headers.
  const ReportTemplate loaded = parseTemplate(
      fr3Report(band("TfrxReportTitle", "Title", 0, 40, "Заголовок") +
                    band("TfrxPageHeader", "Head", 50, 20, "Шапка") +
                    band("TfrxColumnHeader", "ColumnHead", 80, 20, "Колонка") +
                    band("TfrxMasterData", "Row", 110, 30, "[Line#]", "RowCount=\"14\"") +
                    band("TfrxColumnFooter", "ColumnFoot", 150, 10, "Низ") +
                    band("TfrxPageFooter", "Foot", 170, 20, "Страница"),
                "PaperHeight=\"100\" Columns=\"2\" ColumnWidth=\"90\" "
                "ColumnPositions.Text=\"0&#13;&#10;95,5\"",
                reportAttributes),
      "t.fr3");
  EXPECT_TRUE(loaded.warnings.isEmpty()) << loaded.warnings.join('\n').toStdString();
  // Saved and read back, the page keeps its columns.
  const PreparedReport prepared =
      prepareReport(parseTemplate(serializeTemplate(loaded), "t.fr3"), nullptr);
  ASSERT_EQ(prepared.pages.size(), 2u);

  const double margin = 10, second = margin + 95.5;
  const auto rows = placesOf(prepared, "RowText");
  ASSERT_EQ(rows[0].size(), 12u);
  ASSERT_EQ(rows[1].size(), 2u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(rows[0][i].x(), margin, 0.01) << i;
    EXPECT_NEAR(rows[0][i + 6].x(), second, 0.01) << i;
    EXPECT_NEAR(rows[0][i + 6].y(), rows[0][i].y(), 0.01) << i;  // the next column starts at top
  }
  EXPECT_NEAR(rows[1][0].x(), margin, 0.01);

  const auto columnHeads = placesOf(prepared, "ColumnHeadText");
  ASSERT_EQ(columnHeads[0].size(), 2u);
  EXPECT_NEAR(columnHeads[0][1].x(), second, 0.01);
  EXPECT_NEAR(columnHeads[0][0].y(), columnHeads[0][1].y(), 0.01);
  const auto columnFeet = placesOf(prepared, "ColumnFootText");
  ASSERT_EQ(columnFeet[0].size(), 2u);
  EXPECT_NEAR(columnFeet[0][1].x(), second, 0.01);
  EXPECT_GT(columnFeet[0][0].y(), rows[0][5].y());

  // The title, the page header and footer go across the page once, from the margin.
  for (const char* across : {"TitleText", "HeadText", "FootText"}) {
    const auto places = placesOf(prepared, across);
    ASSERT_EQ(places[0].size(), 1u) << across;
    EXPECT_NEAR(places[0][0].x(), margin, 0.01) << across;
  }
  // The columns start under the title and page header.
  EXPECT_GT(columnHeads[0][0].y(), placesOf(prepared, "HeadText")[0][0].y());
}

}  // namespace

TEST(PageColumns, RowsRunDownEachColumnThenOnToTheNextSheet) {
  // A template with a script prints from a copy of itself, which must keep the columns too.
  for (const char* script : {"", "ScriptText.Text=\"begin Set('n', 1); end.\""}) {
    SCOPED_TRACE(script);
    checkColumns(script);
  }
}
