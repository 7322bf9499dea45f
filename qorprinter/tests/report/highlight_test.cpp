// Highlights: a text's colours, font and visibility change on the rows where a condition holds,
// written as the text's "Highlight.*" attributes (one) or as highlight elements (several).
#include "fr3_fixture.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

std::vector<const PreparedItem*> itemsNamed(const PreparedPage& page, const QString& name) {
  std::vector<const PreparedItem*> items;
  for (const PreparedItem& item : page.items)
    if (item.objectName == name) items.push_back(&item);
  return items;
}

}  // namespace

TEST(Highlight, ConditionsChangeTheLookOfTheRowsWhereTheyHold) {
  QStringList messages;
  const PreparedReport prepared = prepareReport(
      parseTemplate(
          fr3Report("<TfrxMasterData Name=\"Rows\" Top=\"0\" Width=\"718\" Height=\"20\" "
                    "RowCount=\"4\">"
                    // Every other row shaded, its text bold and red.
                    "<TfrxMemoView Name=\"Shaded\" Width=\"200\" Height=\"20\" Text=\"[Line#]\" "
                    "Highlight.Font.Color=\"255\" Highlight.Font.Style=\"1\" "
                    "Highlight.Color=\"15790320\" Highlight.Condition=\"&#60;Line#&#62; mod 2 = "
                    "0\"/>"
                    // The first row filled; from the third on, the text hidden.
                    "<TfrxMemoView Name=\"Several\" Left=\"300\" Width=\"200\" Height=\"20\" "
                    "Text=\"x\">"
                    "<TfrxHighlight ApplyFont=\"False\" Fill.BackColor=\"65280\" "
                    "Condition=\"[&#60;Line#&#62; = 1]\"/>"
                    "<TfrxHighlight Visible=\"False\" Condition=\"Line# &#62;= 3\"/>"
                    "<TfrxHighlight Condition=\"Line# = \"/>"
                    "</TfrxMemoView></TfrxMasterData>"),
          "t.fr3"),
      nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  const auto shaded = itemsNamed(prepared.pages[0], "Shaded");
  ASSERT_EQ(shaded.size(), 4u);
  for (int row = 0; row < 4; ++row) {
    const bool even = row % 2 == 1;
    EXPECT_EQ(shaded[row]->fill, even ? 15790320 : kNoColor) << row;
    EXPECT_EQ(shaded[row]->style.font.color, even ? 255 : kBlack) << row;
    EXPECT_EQ(shaded[row]->style.font.style, even ? FontSpec::Bold : 0) << row;
    EXPECT_EQ(shaded[row]->style.font.name, "Arial") << row;  // the text's own
  }
  const auto several = itemsNamed(prepared.pages[0], "Several");
  ASSERT_EQ(several.size(), 2u);
  EXPECT_EQ(several[0]->fill, 65280);
  EXPECT_EQ(several[0]->style.font.color, kBlack);
  EXPECT_EQ(several[1]->fill, kNoColor);
  // The condition that does not parse is named once; the template reads without warnings else.
  EXPECT_EQ(prepared.messages.size(), 1) << prepared.messages.join('\n').toStdString();
  EXPECT_TRUE(prepared.messages.value(0).contains("Several"));
}
