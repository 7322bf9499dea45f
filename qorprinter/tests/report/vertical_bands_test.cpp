// Vertical bands: a column for each row of a vertical data band, across the page, with the
// texts of the horizontal bands printed at every crossing.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "template_builder.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Every memo is 60 wide and 16 tall, with left and top relative to its band. The text is inserted
// as given, so quotes inside it must already be written as &quot;.
QString memo(const char* name, int left, int top, const char* text) {
  return QStringLiteral(
             "<TfrxMemoView Name=\"%1\" Left=\"%2\" Top=\"%3\" Width=\"60\" "
             "Height=\"16\" Text=\"%4\"/>")
      .arg(name)
      .arg(left)
      .arg(top)
      .arg(text);
}

// The texts of the page's line at `top` (relative to the first line), left to right.
std::map<double, QStringList> linesOf(const PreparedPage& page) {
  // Text items are grouped by their exact top. Within a line they sort by left, and then by text
  // because pairs compare both.
  std::map<double, std::vector<std::pair<double, QString>>> cells;
  for (const PreparedItem& item : page.items)
    if (item.kind == PreparedItem::Kind::Text)
      cells[item.rect.top()].push_back({item.rect.left(), item.text});
  std::map<double, QStringList> lines;
  // Tops are made relative to the first line so the page margin drops out of the expected keys. An
  // empty page gives an empty map.
  const double first = cells.empty() ? 0 : cells.begin()->first;
  for (auto& [top, line] : cells) {
    std::sort(line.begin(), line.end());
    for (const auto& cell : line) lines[top - first] << cell.second;
  }
  return lines;
}

}  // namespace

// Months supplies three columns and Goods two rows. The Month and Amount memos lie in the vertical
// data band's span (100 to 160), and the Total and TotalHead memos lie in the vertical footer's
// span (160 to 220).
TEST(VerticalBands, EachRowOfAVerticalDataBandIsAColumnCrossingTheHorizontalBands) {
  MemoryDataSet months("Months", {"NAME"}, {{"янв"}, {"фев"}, {"мар"}});
  MemoryDataSet goods("Goods", {"NAME"}, {{"хлеб"}, {"соль"}});
  DataSetRegistry registry;
  registry.add(&months);
  registry.add(&goods);
  const ReportTemplate loaded = parseTemplate(
      fr3Report("<TfrxHeader Name=\"Head\" Top=\"0\" Width=\"718\" Height=\"20\">" +
                memo("Caption", 0, 0, "Товар") +
                memo("Month", 100, 0, "[Months.&quot;NAME&quot;]") +
                memo("TotalHead", 160, 0, "Итого") +
                "</TfrxHeader>"
                "<TfrxMasterData Name=\"Rows\" Top=\"30\" Width=\"718\" Height=\"20\" "
                "DataSetName=\"Goods\">" +
                memo("Good", 0, 0, "[Goods.&quot;NAME&quot;]") +
                memo("Amount", 100, 0, "[Goods.&quot;NAME&quot;]-[Months.&quot;NAME&quot;]") +
                memo("Total", 160, 0, "всего") +
                "</TfrxMasterData>"
                // The vertical bands span the page; an object of the vertical data band itself
                // prints where it lies across the horizontal data band.
                "<TfrxMasterData Name=\"Columns\" Vertical=\"True\" Left=\"100\" Top=\"0\" "
                "Width=\"60\" Height=\"300\" DataSetName=\"Months\">" +
                memo("Mark", 0, 32, "*") +
                "</TfrxMasterData>"
                "<TfrxFooter Name=\"ColumnsEnd\" Vertical=\"True\" Left=\"160\" Top=\"0\" "
                "Width=\"60\" Height=\"300\"/>"),
      "t.fr3");
  // The template must load with no warnings, which means the Vertical attribute on both kinds of
  // band is accepted.
  EXPECT_TRUE(loaded.warnings.isEmpty()) << loaded.warnings.join('\n').toStdString();
  // Saved and read back, the bands stay vertical.
  const PreparedReport prepared =
      prepareReport(parseTemplate(serializeTemplate(loaded), "t.fr3"), &registry);
  // Preparing the re-read template must raise no message, which shows the bands were saved as
  // vertical.
  EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
  ASSERT_EQ(prepared.pages.size(), 1u);
  // The header is 20 tall, so the Goods rows print at 20 and 40. Mark lies at 32 in a vertical
  // band starting at 0, which is 2 below the Rows band's 30, so its copies fall at 22 and 42, one
  // per month column.
  const std::map<double, QStringList> expected = {
      {0, {"Товар", "янв", "фев", "мар", "Итого"}},
      {20, {"хлеб", "хлеб-янв", "хлеб-фев", "хлеб-мар", "всего"}},
      {22, {"*", "*", "*"}},
      {40, {"соль", "соль-янв", "соль-фев", "соль-мар", "всего"}},
      {42, {"*", "*", "*"}},
  };
  EXPECT_EQ(linesOf(prepared.pages[0]), expected);
  // Each column is the vertical band's width to the right of the one before.
  std::map<QString, double> left;
  // try_emplace keeps the first item of each text, so "янв" is measured at its header cell.
  for (const PreparedItem& item : prepared.pages[0].items)
    left.try_emplace(item.text, item.rect.left());
  // Caption sits at 0 and the first column at 100; the third column is two 60-wide steps past the
  // first, and the footer follows three columns: 100 + 3 × 60 = 280.
  EXPECT_NEAR(left["янв"] - left["Товар"], 100, 0.01);
  EXPECT_NEAR(left["мар"] - left["янв"], 120, 0.01);
  EXPECT_NEAR(left["Итого"] - left["Товар"], 280, 0.01);
}

TEST(VerticalBands, ColumnsPastThePagesRightEdgeAreLeftOutWithAMessage) {
  // From 100 px, ten columns of 60 px fit in the 718 px between the margins; twenty are asked.
  const PreparedReport prepared = prepareReport(
      parseTemplate(fr3Report("<TfrxMasterData Name=\"Rows\" Top=\"0\" Width=\"718\" "
                              "Height=\"20\" RowCount=\"1\">" +
                              memo("Cell", 100, 0, "x") +
                              "</TfrxMasterData>"
                              "<TfrxMasterData Name=\"Columns\" Vertical=\"True\" Left=\"100\" "
                              "Width=\"60\" Height=\"300\" RowCount=\"20\"/>"),
                    "t.fr3"),
      nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  // The single Rows row crosses each printed column once, so ten x's mean ten columns, and the
  // dropped columns raise a single message.
  EXPECT_EQ(pageTexts(prepared)[0].count("x"), 10);
  ASSERT_EQ(prepared.messages.size(), 1);
  EXPECT_TRUE(prepared.messages[0].contains("по ширине страницы"));
}

// The vertical group header is an unsupported kind, so its cell "q" prints once in place, the
// vertical data band's two rows repeat "m", and the only message starts with the band's name.
TEST(VerticalBands, AKindOfVerticalBandNotSupportedIsNamedAndItsCellsPrintOnce) {
  const PreparedReport prepared = prepareReport(
      parseTemplate(fr3Report("<TfrxMasterData Name=\"Rows\" Top=\"0\" Width=\"718\" "
                              "Height=\"20\" RowCount=\"1\">" +
                              memo("Quarter", 100, 0, "q") + memo("Month", 160, 0, "m") +
                              "</TfrxMasterData>"
                              "<TfrxGroupHeader Name=\"Quarters\" Vertical=\"True\" Left=\"100\" "
                              "Width=\"60\" Height=\"300\" Condition=\"1\"/>"
                              "<TfrxMasterData Name=\"Months\" Vertical=\"True\" Left=\"160\" "
                              "Width=\"60\" Height=\"300\" RowCount=\"2\"/>"),
                    "t.fr3"),
      nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  EXPECT_EQ(pageTexts(prepared)[0], QStringList({"q", "m", "m"}));
  ASSERT_EQ(prepared.messages.size(), 1);
  EXPECT_TRUE(prepared.messages[0].startsWith("Quarters:"));
}
