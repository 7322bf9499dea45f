// What a band gives its objects: its font to the texts that take their parent's, and its colour
// drawn under them; both survive saving.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "template_builder.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Walks the page's items in print order and returns a pointer to the first one named name, or
// nullptr when none is. The pointer points into page.items, so it stays valid only while page
// does, and the test's pointer subtraction depends on that.
const PreparedItem* findItem(const PreparedPage& page, const QString& name) {
  for (const PreparedItem& item : page.items)
    if (item.objectName == name) return &item;
  return nullptr;
}

}  // namespace

// Inherits has no ParentFont attribute and takes the band's font. Own sets ParentFont False and
// keeps its own Arial. PageFont sits in a band with no font of its own, so it gets the Courier New
// passed in fr3Report's second argument.
TEST(BandProperties, TextsTakeTheBandsFontAndTheBandsColourIsDrawnUnderThem) {
  const ReportTemplate loaded = parseTemplate(
      fr3Report("<TfrxReportTitle Name=\"Signatures\" Left=\"0\" Top=\"0\" Width=\"718\" "
                "Height=\"40\" Font.Name=\"Times New Roman\" Font.Height=\"-16\" "
                "Font.Style=\"1\" Fill.BackColor=\"15790320\">"
                "<TfrxMemoView Name=\"Inherits\" Width=\"300\" Height=\"20\" Text=\"Директор\"/>"
                "<TfrxMemoView Name=\"Own\" Top=\"20\" Width=\"300\" Height=\"20\" "
                "ParentFont=\"False\" Font.Name=\"Arial\" Font.Height=\"-11\" Text=\"ФИО\"/>"
                "</TfrxReportTitle>"
                "<TfrxMasterData Name=\"Plain\" Top=\"60\" Width=\"718\" Height=\"20\" "
                "RowCount=\"1\"><TfrxMemoView Name=\"PageFont\" Width=\"300\" Height=\"20\" "
                "Text=\"x\"/></TfrxMasterData>",
                "Font.Name=\"Courier New\" Font.Height=\"-12\""),
      "t.fr3");
  // Saved and read back, the band keeps its font and colour.
  const ReportTemplate report = parseTemplate(serializeTemplate(loaded), "t.fr3");
  // With no data registry, bands print only from their RowCount.
  const PreparedReport prepared = prepareReport(report, nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  const PreparedPage& page = prepared.pages[0];

  const PreparedItem* inherits = findItem(page, "Inherits");
  ASSERT_TRUE(inherits);
  EXPECT_EQ(inherits->style.font.name, "Times New Roman");
  EXPECT_EQ(inherits->style.font.height, -16);
  // Font.Style="1" in the template is expected to come out as FontSpec::Bold.
  EXPECT_EQ(inherits->style.font.style, FontSpec::Bold);
  EXPECT_EQ(findItem(page, "Own")->style.font.name, "Arial");
  EXPECT_EQ(findItem(page, "PageFont")->style.font.name, "Courier New");

  // The band's Fill.BackColor shows up as a Shape item that carries the band's own name, not a
  // text.
  const PreparedItem* fill = findItem(page, "Signatures");
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->kind, PreparedItem::Kind::Shape);
  EXPECT_EQ(fill->fill, 15790320);
  EXPECT_EQ(fill->rect.size(), QSizeF(718, 40));
  // The memo has no Left or Top, so it sits at the band's origin, the same corner as the fill.
  EXPECT_EQ(fill->rect.topLeft(), inherits->rect.topLeft());
  // Under the band's objects.
  EXPECT_LT(fill - page.items.data(), inherits - page.items.data());
  // Plain sets no fill, so no shape is made under its name.
  EXPECT_FALSE(findItem(page, "Plain"));
}

// Every band prints RowCount 2. Per M row: 2 D rows, each followed by 2 S rows and SF, so D S S SF
// twice, then DF. That gives 1 + 8 + 1 = 10 texts per M, and 20 in total.
TEST(BandProperties, AThirdDataLevelPrintsForEachRowOfTheSecondWithItsOwnFooter) {
  const auto band = [](const char* kind, const char* name, int top) {
    return QStringLiteral(
               "<%1 Name=\"%2\" Top=\"%3\" Width=\"718\" Height=\"20\" RowCount=\"2\">"
               "<TfrxMemoView Name=\"%2Text\" Width=\"300\" Height=\"20\" "
               "Text=\"%2\"/></%1>")
        .arg(kind, name)
        .arg(top);
  };
  const ReportTemplate report =
      parseTemplate(fr3Report(band("TfrxMasterData", "M", 0) + band("TfrxDetailData", "D", 30) +
                              band("TfrxSubdetailData", "S", 60) + band("TfrxFooter", "SF", 90) +
                              band("TfrxFooter", "DF", 120)),
                    "t.fr3");
  // On failure, the parser's warnings are printed one per line.
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  const QStringList texts = pageTexts(prepareReport(report, nullptr))[0];
  const QStringList detail = {"D", "S", "S", "SF"};
  EXPECT_EQ(texts, QStringList({"M"}) + detail + detail + QStringList({"DF", "M"}) + detail +
                       detail + QStringList({"DF"}));
  // Saved, it stays a third level.
  EXPECT_TRUE(serializeTemplate(report).contains("<TfrxSubdetailData"));
}

// Columns are 100 px wide with a 10 px gap, so each column starts 110 px right of the last. Five
// rows in three columns fill rows left to right: cards 1–3 on the first line, 4–5 on the next, one
// band height (30) lower.
TEST(BandProperties, ADataBandInColumnsPrintsItsRowsSideBySide) {
  const PreparedReport prepared = prepareReport(
      parseTemplate(
          fr3Report("<TfrxMasterData Name=\"Cards\" Top=\"0\" Width=\"718\" Height=\"30\" "
                    "RowCount=\"5\" Columns=\"3\" ColumnWidth=\"100\" ColumnGap=\"10\">"
                    "<TfrxMemoView Name=\"Card\" Width=\"90\" Height=\"30\" Text=\"[Line#]\"/>"
                    "</TfrxMasterData>"
                    "<TfrxFooter Name=\"After\" Top=\"60\" Width=\"718\" Height=\"20\">"
                    "<TfrxMemoView Name=\"Total\" Width=\"90\" Height=\"20\" Text=\"end\"/>"
                    "</TfrxFooter>"),
          "t.fr3"),
      nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  std::vector<QPointF> cards;
  QPointF footer;
  // Cards are collected in print order; Total prints once, so the last match is its position.
  for (const PreparedItem& item : prepared.pages[0].items) {
    if (item.objectName == "Card") cards.push_back(item.rect.topLeft());
    if (item.objectName == "Total") footer = item.rect.topLeft();
  }
  ASSERT_EQ(cards.size(), 5u);
  // Positions are compared to the first card, so page margins do not enter the expected values.
  const QPointF origin = cards[0];
  const std::vector<QPointF> expected = {origin, origin + QPointF(110, 0), origin + QPointF(220, 0),
                                         origin + QPointF(0, 30), origin + QPointF(110, 30)};
  EXPECT_EQ(cards, expected);
  // The footer starts below the second line of cards (30 + 30 = 60) and at the first column's left
  // edge.
  EXPECT_EQ(footer, origin + QPointF(0, 60));
}
