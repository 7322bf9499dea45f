// Band flags deciding what prints together: a footer kept with the last row above it, and child
// bands printed or hidden with their hidden parent.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "report_dataset.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// The words of each page of the PDF, in reading order.
QStringList pagesOf(const QByteArray& xml, const DataSetRegistry* dataSets = nullptr) {
  QTemporaryDir dir;
  // Saved and read back first: the flags must survive the designer.
  const QString path = printToPdf(serializeTemplate(parseTemplate(xml, "t.fr3")), dir, dataSets);
  QStringList pages;
  for (int page = 1; page <= pdfPageCount(path); ++page) pages << pdfText(path, page).simplified();
  return pages;
}

QString memo(const QString& text, int top = 0) {
  return QStringLiteral(
             "<TfrxMemoView Name=\"M%1\" Top=\"%2\" Width=\"300\" Height=\"20\" "
             "Text=\"%3\"/>")
      .arg(qHash(text + QString::number(top)))
      .arg(top)
      .arg(text.toHtmlEscaped());
}

}  // namespace

// A page 100 mm tall: 302 px between the margins. Six rows of 50 px fill it; the footer under
// the sixth does not fit.
TEST(KeepFooter, TheLastRowMovesToTheNextPageWithAFooterThatDoesNotFitUnderIt) {
  const auto list = [](bool keep) {
    return fr3Report(
        QStringLiteral("<TfrxMasterData Name=\"Rows\" Width=\"700\" Height=\"50\" RowCount=\"6\" "
                       "%1>%2</TfrxMasterData>"
                       "<TfrxFooter Name=\"Total\" Top=\"100\" Width=\"700\" Height=\"30\">%3"
                       "</TfrxFooter>")
            .arg(keep ? "KeepFooter=\"True\"" : "", memo("row[Line#]"), memo("total")),
        "PaperHeight=\"100\"");
  };
  EXPECT_EQ(pagesOf(list(false)), QStringList({"row1 row2 row3 row4 row5 row6", "total"}));
  EXPECT_EQ(pagesOf(list(true)), QStringList({"row1 row2 row3 row4 row5", "row6 total"}));
}

TEST(KeepFooter, AGroupsFooterTakesTheGroupsLastRowWithItAndTheRestOfTheGroupsStay) {
  QList<QVariantList> rows;
  for (int i = 1; i <= 5; ++i) rows.append(QVariantList{"A", QStringLiteral("a%1").arg(i)});
  rows.append(QVariantList{"B", "b1"});
  MemoryDataSet data("D", {"G", "NAME"}, rows);
  DataSetRegistry registry;
  registry.add(&data);
  const auto groups = [](bool keep) {
    // Header 30 + five rows of 50 leave 22 px: the group's footer does not fit.
    return fr3Report(
        QStringLiteral(
            "<TfrxGroupHeader Name=\"Group\" Width=\"700\" Height=\"30\" "
            "Condition=\"D.&#34;G&#34;\" %1>%2</TfrxGroupHeader>"
            "<TfrxMasterData Name=\"Rows\" Top=\"40\" Width=\"700\" Height=\"50\" "
            "DataSetName=\"D\">%3</TfrxMasterData>"
            "<TfrxGroupFooter Name=\"GroupEnd\" Top=\"100\" Width=\"700\" Height=\"30\">%4"
            "</TfrxGroupFooter>")
            .arg(keep ? "KeepFooter=\"True\"" : "", memo("[D.\"G\"]"), memo("[D.\"NAME\"]"),
                 memo("end [D.\"G\"]")),
        "PaperHeight=\"100\"");
  };
  EXPECT_EQ(pagesOf(groups(false), &registry),
            QStringList({"A a1 a2 a3 a4 a5", "end A B b1 end B"}));
  EXPECT_EQ(pagesOf(groups(true), &registry),
            QStringList({"A a1 a2 a3 a4", "a5 end A B b1 end B"}));
}

TEST(KeepFooter, AGroupThatMovesWholeIsNotHeadedTwiceByItsRepeatedHeader) {
  MemoryDataSet data("D", {"G", "NAME"}, {{"A", "a1"}, {"A", "a2"}, {"A", "a3"}, {"B", "b1"}});
  DataSetRegistry registry;
  registry.add(&data);
  // Group A takes 210 px, B's header and row 80 more: 12 px are left for B's footer of 30.
  const QByteArray xml = fr3Report(
      QStringLiteral("<TfrxGroupHeader Name=\"Group\" Width=\"700\" Height=\"30\" "
                     "Condition=\"D.&#34;G&#34;\" KeepFooter=\"True\" "
                     "ReprintOnNewPage=\"True\">%1</TfrxGroupHeader>"
                     "<TfrxMasterData Name=\"Rows\" Top=\"40\" Width=\"700\" Height=\"50\" "
                     "DataSetName=\"D\">%2</TfrxMasterData>"
                     "<TfrxGroupFooter Name=\"GroupEnd\" Top=\"100\" Width=\"700\" "
                     "Height=\"30\">%3</TfrxGroupFooter>")
          .arg(memo("[D.\"G\"]"), memo("[D.\"NAME\"]"), memo("end [D.\"G\"]")),
      "PaperHeight=\"100\"");
  EXPECT_EQ(pagesOf(xml, &registry), QStringList({"A a1 a2 a3 end A", "B b1 end B"}));
}

// A title (or a page header) with two child bands under it, each hidden or not, printing its
// child when hidden or not.
TEST(PrintChildIfInvisible, AHiddenBandHidesItsChildrenUnlessItPrintsThemAnyway) {
  const struct {
    const char* title;
    const char* first;
    const char* printed;
  } cases[] = {
      {"", "", "title first second body"},
      {"Visible=\"False\"", "", "body"},
      {"Visible=\"False\" PrintChildIfInvisible=\"True\"", "", "first second body"},
      {"", "Visible=\"False\"", "title body"},
      {"", "Visible=\"False\" PrintChildIfInvisible=\"True\"", "title second body"},
  };
  for (const char* parent : {"TfrxReportTitle", "TfrxPageHeader"})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(parent) + ": " + c.title + " / " + c.first);
      const QByteArray xml = fr3Report(
          QStringLiteral("<%7 Name=\"Title\" Width=\"700\" Height=\"20\" "
                         "Child=\"First\" %1>%2</%7>"
                         "<TfrxChild Name=\"First\" Top=\"30\" Width=\"700\" Height=\"20\" "
                         "Child=\"Second\" %3>%4</TfrxChild>"
                         "<TfrxChild Name=\"Second\" Top=\"60\" Width=\"700\" Height=\"20\">%5"
                         "</TfrxChild>"
                         "<TfrxMasterData Name=\"Body\" Top=\"90\" Width=\"700\" Height=\"20\" "
                         "RowCount=\"1\">%6</TfrxMasterData>")
              .arg(c.title, memo("title"), c.first, memo("first"), memo("second"), memo("body"),
                   parent));
      EXPECT_EQ(pagesOf(xml), QStringList({c.printed}));
    }
}

// The script hides the rows of sections; each row's note prints under it, and under the hidden
// ones only when the band prints its child anyway.
TEST(PrintChildIfInvisible, ARowHiddenByTheScriptKeepsItsChildWhenItAsks) {
  const auto list = [](bool printChild) {
    return fr3Report(
        QStringLiteral("<TfrxMasterData Name=\"Rows\" Width=\"700\" Height=\"20\" "
                       "DataSetName=\"D\" Child=\"Note\" OnBeforePrint=\"RowsOnBeforePrint\" "
                       "%1>%2</TfrxMasterData>"
                       "<TfrxChild Name=\"Note\" Top=\"40\" Width=\"700\" Height=\"20\">%3"
                       "</TfrxChild>")
            .arg(printChild ? "PrintChildIfInvisible=\"True\"" : "", memo("[D.\"NAME\"]"),
                 memo("note[D.\"NAME\"]")),
        {},
        "ScriptText.Text=\"procedure RowsOnBeforePrint(Sender: TfrxComponent);&#13;&#10;"
        "begin&#13;&#10;  Rows.Visible := &#60;D.&#34;KIND&#34;&#62; = 1;&#13;&#10;end;"
        "&#13;&#10;&#13;&#10;begin&#13;&#10;end.\"");
  };
  MemoryDataSet data("D", {"KIND", "NAME"}, {{0, "x"}, {1, "y"}});
  DataSetRegistry registry;
  registry.add(&data);
  EXPECT_EQ(pagesOf(list(false), &registry), QStringList({"y notey"}));
  EXPECT_EQ(pagesOf(list(true), &registry), QStringList({"notex y notey"}));
}

namespace {

// The lines of the order the master data set is on, fetched anew each time the detail band
// starts, as a query with the order's number for its parameter does.
class LinesOfOrder : public MemoryDataSet {
 public:
  LinesOfOrder(const ReportDataSet& orders, QHash<int, QStringList> lines)
      : MemoryDataSet("lines", {"ITEM"}), orders_(orders), lines_(std::move(lines)) {}
  void first() override {
    QList<QVariantList> rows;
    for (const QString& item : lines_.value(orders_.value("ID").toInt()))
      rows.append(QVariantList{item});
    setRows(rows);
    MemoryDataSet::first();
  }

 private:
  const ReportDataSet& orders_;
  QHash<int, QStringList> lines_;
};

}  // namespace

TEST(PrintIfDetailEmpty, AMasterRowWithoutDetailRowsPrintsOnlyWhenItsBandAsks) {
  MemoryDataSet orders("orders", {"ID"}, {{1}, {2}, {3}});
  LinesOfOrder lines(orders, {{1, {"pen", "ink"}}, {3, {"chalk"}}});
  DataSetRegistry registry;
  registry.add(&orders);
  registry.add(&lines);
  const auto invoice = [](const QString& flag) {
    return fr3Report(
        QStringLiteral("<TfrxMasterData Name=\"Orders\" Width=\"700\" Height=\"20\" "
                       "DataSetName=\"orders\" %1>%2</TfrxMasterData>"
                       "<TfrxDetailData Name=\"Lines\" Top=\"40\" Width=\"700\" Height=\"20\" "
                       "DataSetName=\"lines\">%3</TfrxDetailData>")
            .arg(flag, memo("order[orders.\"ID\"]"), memo("[lines.\"ITEM\"]")));
  };
  EXPECT_EQ(pagesOf(invoice(""), &registry), QStringList({"order1 pen ink order3 chalk"}));
  EXPECT_EQ(pagesOf(invoice("PrintIfDetailEmpty=\"False\""), &registry),
            QStringList({"order1 pen ink order3 chalk"}));
  EXPECT_EQ(pagesOf(invoice("PrintIfDetailEmpty=\"True\""), &registry),
            QStringList({"order1 pen ink order2 order3 chalk"}));
}

TEST(PrintIfDetailEmpty, ADetailPrintedAFixedNumberOfTimesOrWithoutItsDataLeavesTheMasterAlone) {
  MemoryDataSet orders("orders", {"ID"}, {{1}, {2}});
  DataSetRegistry registry;
  registry.add(&orders);
  const auto invoice = [](const QString& detail) {
    return fr3Report(QStringLiteral("<TfrxMasterData Name=\"Orders\" Width=\"700\" Height=\"20\" "
                                    "DataSetName=\"orders\">%1</TfrxMasterData>"
                                    "<TfrxDetailData Name=\"Lines\" Top=\"40\" Width=\"700\" "
                                    "Height=\"20\" %2/>")
                         .arg(memo("order[orders.\"ID\"]"), detail));
  };
  EXPECT_EQ(pagesOf(invoice("RowCount=\"1\""), &registry), QStringList({"order1 order2"}));
  EXPECT_EQ(pagesOf(invoice("DataSetName=\"missing\""), &registry), QStringList({"order1 order2"}));
}
