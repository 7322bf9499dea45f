// Bands laid out page by page from data sets.
#include "report_layout.h"
#include "fr3_loader.h"
#include "template_builder.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Rows are sorted by SCHOOL and then CLASS, so the class changes before rows 3 and 4 and the
// school before row 4, which is where the group bands break.
MemoryDataSet participants() {
  return MemoryDataSet("frxDBDataset1", {"SCHOOL", "CLASS", "NAME", "SCORE"},
                       {{"101", 5, "Иванов", 10},
                        {"101", 5, "Петров", 7},
                        {"101", 6, "Сидоров", 12},
                        {"202", 5, "Орлова", 9}});
}

}  // namespace

TEST(ReportLayout, NestedGroupsWithHeadersFootersAndAggregates) {
  TemplateBuilder t;
  TemplateBuilder::memo(t.band(BandKind::ReportTitle, "Title", 0, 20), "T", "Ведомость");
  TemplateBuilder::memo(t.band(BandKind::GroupHeader, "GroupSchool", 30, 20), "GS",
                        "Школа [frxDBDataset1.\"SCHOOL\"]")
      .name = "GS";
  // bands.back() is the band just added, so each group's condition is set right after its band;
  // the school group is the outer one.
  t.page().bands.back().condition = "frxDBDataset1.\"SCHOOL\"";
  TemplateBuilder::memo(t.band(BandKind::GroupHeader, "GroupClass", 50, 20), "GC",
                        "Класс [<frxDBDataset1.\"CLASS\">]");
  // The same field in angle brackets must work as a group condition too.
  t.page().bands.back().condition = "<frxDBDataset1.\"CLASS\">";
  // Line# restarts in each group, which is why Сидоров and Орлова are numbered 1.
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 70, 20, "frxDBDataset1"), "Row",
                        "[Line#]. [frxDBDataset1.\"NAME\"]");
  // COUNT and SUM cover only the current class: for class 5 of school 101 that is 2 rows and 10 +
  // 7 = 17 points.
  TemplateBuilder::memo(t.band(BandKind::GroupFooter, "FooterClass", 90, 20), "FC",
                        "Итого в [frxDBDataset1.\"CLASS\"] классе: [COUNT(MasterData1)], баллов "
                        "[SUM(<frxDBDataset1.\"SCORE\">)]");
  // MAX covers the current school: 12 for school 101, and 9 for school 202, which has only one
  // row.
  TemplateBuilder::memo(
      t.band(BandKind::GroupFooter, "FooterSchool", 110, 20), "FS",
      "Конец школы [frxDBDataset1.\"SCHOOL\"], максимум [MAX(<frxDBDataset1.\"SCORE\">)]");
  // The summary covers every row: 4 rows and (10 + 7 + 12 + 9) / 4 = 9.5, printed with a decimal
  // comma.
  TemplateBuilder::memo(
      t.band(BandKind::ReportSummary, "Summary", 130, 20), "S",
      "Всего [COUNT(MasterData1)], средний балл [AVG(<frxDBDataset1.\"SCORE\">)]");

  MemoryDataSet rows = participants();
  DataSetRegistry registry;
  registry.add(&rows);
  const PreparedReport prepared = prepareReport(t.report, &registry);
  ASSERT_EQ(prepared.pages.size(), 1u) << prepared.messages.join('\n').toStdString();
  EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
  const QStringList expected = {
      "Ведомость",
      "Школа 101",
      "Класс 5",
      "1. Иванов",
      "2. Петров",
      "Итого в 5 классе: 2, баллов 17",
      "Класс 6",
      "1. Сидоров",
      "Итого в 6 классе: 1, баллов 12",
      "Конец школы 101, максимум 12",
      "Школа 202",
      "Класс 5",
      "1. Орлова",
      "Итого в 5 классе: 1, баллов 9",
      "Конец школы 202, максимум 9",
      "Всего 4, средний балл 9,5",
  };
  // pageTexts lists the texts of a page's items in the order they were placed.
  EXPECT_EQ(pageTexts(prepared)[0], expected);
}

TEST(ReportLayout, LongListsBreakIntoPagesWithHeadersFootersAndPageNumbers) {
  TemplateBuilder t;
  // With 10 mm margins at top and bottom the printable height is about 1047 px, the figure the row
  // count below rests on.
  t.page().topMargin = t.page().bottomMargin = 10;
  TemplateBuilder::memo(t.band(BandKind::PageHeader, "PageHeader1", 0, 20), "H", "Шапка");
  TemplateBuilder::memo(t.band(BandKind::Header, "Header1", 20, 20), "C", "Фамилия");
  // Reprinting the column titles puts "Фамилия" second on every page, not only the first.
  t.page().bands.back().reprintOnNewPage = true;
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 40, 40, "people"), "Row",
                        "[people.\"N\"]");
  TemplateBuilder::memo(t.band(BandKind::PageFooter, "PageFooter1", 200, 20), "F",
                        "Страница [Page#] из [TotalPages#]");

  MemoryDataSet people("people", {"N"});
  for (int i = 1; i <= 60; ++i) people.appendRow({i});
  DataSetRegistry registry;
  registry.add(&people);
  const PreparedReport prepared = prepareReport(t.report, &registry);

  // 297 mm less 20 mm of margins is about 1047 px; less header, column titles and footer (60 px)
  // that leaves room for 24 rows of 40 px on every page.
  ASSERT_EQ(prepared.pages.size(), 3u);
  const auto texts = pageTexts(prepared);
  int rowsSeen = 0;
  for (std::size_t p = 0; p < texts.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(texts[p].front(), "Шапка");
    EXPECT_EQ(texts[p][1], "Фамилия");
    // TotalPages# is known only once every page is made, yet each page must show 3.
    EXPECT_EQ(texts[p].back(), QString("Страница %1 из 3").arg(p + 1));
    // Every page has three lines that are not rows: page header, column titles and footer.
    rowsSeen += texts[p].size() - 3;
    // Paper height less the bottom margin, about 1122.5 − 37.8 ≈ 1084.7 px; no item may reach past
    // it.
    const double bottomLimit = 297 * kPixelsPerMm - 10 * kPixelsPerMm;
    for (const auto& item : prepared.pages[p].items)
      EXPECT_LE(item.rect.bottom(), bottomLimit + 0.01);
  }
  EXPECT_EQ(texts[0].size() - 3, 24) << texts[0].join("|").toStdString();
  EXPECT_EQ(rowsSeen, 60);
}

TEST(ReportLayout, StretchingTextGrowsTheBandAndPushesObjectsBelowIt) {
  TemplateBuilder t;
  Band& band = t.band(BandKind::MasterData, "MasterData1", 0, 40);
  band.rowCount = 1;
  band.stretched = true;
  MemoObject& text =
      TemplateBuilder::memo(band, "Long", QString("слово ").repeated(60), 0, 0, 200, 18);
  // ActualHeight grows the memo to fit its text; the Side memo's MaxHeight stretches it to the
  // band's grown height.
  text.stretchMode = MemoObject::StretchMode::ActualHeight;
  MemoObject& side = TemplateBuilder::memo(band, "Side", "сбоку", 200, 0, 100, 18);
  side.stretchMode = MemoObject::StretchMode::MaxHeight;
  TemplateBuilder::memo(band, "Below", "ниже", 0, 20, 200, 18);
  TemplateBuilder::memo(t.band(BandKind::ReportSummary, "Summary", 100, 20), "After", "после");

  const PreparedReport prepared = prepareReport(t.report, nullptr);
  const auto& items = prepared.pages.at(0).items;
  // Items come in the order the objects were added: Long, Side, Below, then the summary's After.
  ASSERT_EQ(items.size(), 4u);
  const QRectF longRect = items[0].rect, sideRect = items[1].rect, belowRect = items[2].rect;
  EXPECT_GT(longRect.height(), 100);  // sixty words in a 200 px column take many lines
  // Below started 2 px under Long (18 px tall, Below at 20 px), and that gap is kept after Long
  // grows.
  EXPECT_NEAR(belowRect.top(), longRect.bottom() + 2, 0.01);
  // Side stretches to the bottom of the grown band, which Below's bottom marks.
  EXPECT_NEAR(sideRect.bottom(), belowRect.bottom(), 0.01);
  EXPECT_NEAR(items[3].rect.top(), belowRect.bottom(),
              0.01);  // the next band follows the grown one
}

TEST(ReportLayout, KeepTogetherStartNewPageAndChildBands) {
  TemplateBuilder t;
  Band& first = t.band(BandKind::MasterData, "MasterData1", 0, 900);
  first.rowCount = 1;
  TemplateBuilder::memo(first, "Big", "большой");
  // After the 900 px row, the 100 px kept band alone would fit in 1047 px, but with its 100 px
  // child it needs 1100 px, so both move to page 2.
  Band& kept = t.band(BandKind::MasterData, "MasterData2", 1000, 100);
  kept.rowCount = 1;
  kept.keepTogether = true;
  kept.childName = "Child1";
  TemplateBuilder::memo(kept, "Kept", "вместе");
  // The child's own Top is ignored; it prints straight after its parent band.
  TemplateBuilder::memo(t.band(BandKind::Child, "Child1", 2000, 100), "ChildText", "продолжение");
  Band& fresh = t.band(BandKind::MasterData, "MasterData3", 3000, 20);
  fresh.rowCount = 1;
  // startNewPage moves this band to a fresh page even though page 2 has room left.
  fresh.startNewPage = true;
  TemplateBuilder::memo(fresh, "Fresh", "с новой страницы");

  const auto texts = pageTexts(prepareReport(t.report, nullptr));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], QStringList{"большой"});
  EXPECT_EQ(texts[1], (QStringList{"вместе", "продолжение"}));
  EXPECT_EQ(texts[2], QStringList{"с новой страницы"});
}

TEST(ReportLayout, PageWithDataSetPrintsOnePagePerRowAndHidesInvisibleObjects) {
  TemplateBuilder t;
  // A page with a data set is printed once per row, so four participants give four pages.
  t.page().dataSetName = "frxDBDataset1";
  Band& band = t.band(BandKind::ReportTitle, "Title", 0, 40);
  TemplateBuilder::memo(band, "Name", "[frxDBDataset1.\"NAME\"]");
  // An invisible object is left out of the prepared page entirely.
  TemplateBuilder::memo(band, "Hidden", "скрыто").visible = false;
  // A non-printing object stays on the prepared page, flagged, so it is still shown but can be
  // left off when printed or exported.
  TemplateBuilder::memo(band, "FormOnly", "бланк", 0, 20).printable = false;

  MemoryDataSet rows = participants();
  DataSetRegistry registry;
  registry.add(&rows);
  const PreparedReport prepared = prepareReport(t.report, &registry);
  const auto texts = pageTexts(prepared);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], (QStringList{"Иванов", "бланк"}));
  EXPECT_EQ(texts[3], (QStringList{"Орлова", "бланк"}));
  EXPECT_FALSE(prepared.pages[0].items[1].printable);
}

TEST(ReportLayout, PreparingTwiceGivesTheSamePagesAndOpensClosedDataSets) {
  TemplateBuilder t;
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 0, 20, "frxDBDataset1"), "Row",
                        "[frxDBDataset1.\"NAME\"] [Date]");
  TemplateBuilder::memo(t.band(BandKind::ReportSummary, "Summary", 30, 20), "Counts",
                        "[frxDBDataset3.\"SCHOOL1\"]");
  MemoryDataSet rows = participants();
  MemoryDataSet counts("frxDBDataset3", {"SCHOOL1"}, {{25}});
  // Both data sets start closed; preparation must open them and leave them open.
  rows.close();
  counts.close();
  DataSetRegistry registry;
  registry.add(&rows);
  registry.add(&counts);
  // A fixed time makes [Date] the same in both runs, so the two results can be compared line for
  // line.
  const QDateTime now(QDate(2026, 12, 12), QTime(18, 0));
  const PreparedReport first = prepareReport(t.report, &registry, now);
  const PreparedReport second = prepareReport(t.report, &registry, now);
  EXPECT_TRUE(rows.isOpen());
  EXPECT_EQ(pageTexts(first), pageTexts(second));
  // Four rows and one summary line; the summary reads the first row of frxDBDataset3, a data set
  // no band runs over.
  EXPECT_EQ(pageTexts(first)[0].size(), 5);
  EXPECT_EQ(pageTexts(first)[0].last(), "25");
  EXPECT_EQ(pageTexts(first)[0].first(), "Иванов 12.12.2026");
}

TEST(ReportLayout, ExpressionErrorsNameTheObjectAndTheRestStillPrints) {
  TemplateBuilder t;
  Band& band = t.band(BandKind::MasterData, "MasterData1", 0, 20, "frxDBDataset1");
  TemplateBuilder::memo(band, "Good", "[frxDBDataset1.\"NAME\"]");
  // An unknown field, a broken expression and a missing data set must each be reported, naming the
  // object or data set involved.
  TemplateBuilder::memo(band, "BadField", "[frxDBDataset1.\"NOPE\"]");
  TemplateBuilder::memo(band, "BadSyntax", "[IIF(1,]");
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData2", 40, 20, "frxMissing"), "X",
                        "x");
  MemoryDataSet rows = participants();
  DataSetRegistry registry;
  registry.add(&rows);
  const PreparedReport prepared = prepareReport(t.report, &registry);
  const QString messages = prepared.messages.join('\n');
  EXPECT_TRUE(messages.contains("BadField")) << messages.toStdString();
  EXPECT_TRUE(messages.contains("NOPE"));
  EXPECT_TRUE(messages.contains("BadSyntax"));
  EXPECT_TRUE(messages.contains("frxMissing"));
  // The good memo still prints once per row, so the errors do not stop the band.
  EXPECT_EQ(pageTexts(prepared)[0].count("Петров"), 1);
}

TEST(ReportLayout, AGroupHeaderDoesNotStayAloneAtTheFootOfAPage) {
  TemplateBuilder t;
  Band& filler = t.band(BandKind::ReportTitle, "Title", 0, 990);
  TemplateBuilder::memo(filler, "Filler", "заполнитель");
  TemplateBuilder::memo(t.band(BandKind::GroupHeader, "GroupClass", 1000, 30), "GC",
                        "Класс [frxDBDataset1.\"CLASS\"]");
  t.page().bands.back().condition = "frxDBDataset1.\"CLASS\"";
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 1040, 40, "frxDBDataset1"),
                        "Row", "[frxDBDataset1.\"NAME\"]");
  MemoryDataSet rows = participants();
  DataSetRegistry registry;
  registry.add(&rows);
  // 1047 px of page: after 990 px the 30 px header would fit, but not with its first row.
  const auto texts = pageTexts(prepareReport(t.report, &registry));
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], QStringList{"заполнитель"});
  EXPECT_EQ(texts[1].mid(0, 2), (QStringList{"Класс 5", "Иванов"}));
}

// Component names are read whatever the case of their letters, as the designer reads them.
TEST(ReportLayout, ASubreportPrintsItsPagesBandsInPlaceAndNotOnItsOwn) {
  // The attribute name and the page name are spelled in two different cases; both must find Page2.
  for (const QByteArray pageReference : {"Page=\"Page2\"", "PAGE=\"page2\""}) {
    SCOPED_TRACE(pageReference.toStdString());
    const QByteArray xml =
        "<TfrxReport>"
        "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\">"
        "<TfrxReportTitle Name=\"Title\" Top=\"0\" Height=\"60\">"
        "<TfrxMemoView Name=\"Head\" Width=\"300\" Height=\"18\" Text=\"Классы\"/>"
        "<TfrxSubreport Name=\"Subreport1\" Left=\"40\" Top=\"20\" Width=\"400\" Height=\"20\" " +
        pageReference +
        "/></TfrxReportTitle>"
        "<TfrxReportSummary Name=\"Summary\" Top=\"100\" Height=\"20\">"
        "<TfrxMemoView Name=\"End\" Width=\"300\" Height=\"18\" Text=\"Конец\"/>"
        "</TfrxReportSummary></TfrxReportPage>"
        "<TfrxReportPage Name=\"Page2\" PaperWidth=\"210\" PaperHeight=\"297\">"
        "<TfrxMasterData Name=\"Rows\" Top=\"0\" Height=\"20\" DataSetName=\"frxDBDataset1\">"
        "<TfrxMemoView Name=\"Name\" Width=\"300\" Height=\"18\" "
        "Text=\"[frxDBDataset1.&quot;NAME&quot;]\"/></TfrxMasterData></TfrxReportPage>"
        "</TfrxReport>";
    // The sub-report's page is printed only inside the sub-report, so the whole result is one
    // page.
    const ReportTemplate report = parseTemplate(xml, "t.fr3");
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
    MemoryDataSet rows = participants();
    DataSetRegistry registry;
    registry.add(&rows);
    const PreparedReport prepared = prepareReport(report, &registry);
    ASSERT_EQ(prepared.pages.size(), 1u);
    EXPECT_EQ(pageTexts(prepared)[0],
              (QStringList{"Классы", "Иванов", "Петров", "Сидоров", "Орлова", "Конец"}));
    const auto& items = prepared.pages[0].items;
    const double margin = 10 * kPixelsPerMm;
    // The first row starts at the sub-report's offset, 40 px left and 20 px down from the title,
    // which itself starts at the margin.
    EXPECT_NEAR(items[1].rect.left(), margin + 40, 0.5);
    EXPECT_NEAR(items[1].rect.top(), margin + 20, 0.5);
    // The next row follows 20 px lower, the height of the Rows band.
    EXPECT_NEAR(items[2].rect.top(), margin + 40, 0.5);
  }
}

TEST(ReportLayout, ThePageHeadersChildBandPrintsUnderItOnEveryPage) {
  TemplateBuilder t;
  Band& header = t.band(BandKind::PageHeader, "PageHeader1", 0, 20);
  header.childName = "UnderHeader";
  TemplateBuilder::memo(header, "Head", "шапка");
  TemplateBuilder::memo(t.band(BandKind::Child, "UnderHeader", 100, 20), "Under", "под шапкой");
  // Two 600 px rows cannot share a page, so there are two pages, each with the header and its
  // child above one row.
  Band& rows = t.band(BandKind::MasterData, "MasterData1", 200, 600);
  rows.rowCount = 2;
  TemplateBuilder::memo(rows, "Row", "строка");
  const auto texts = pageTexts(prepareReport(t.report, nullptr));
  ASSERT_EQ(texts.size(), 2u);
  for (const QStringList& page : texts)
    EXPECT_EQ(page, (QStringList{"шапка", "под шапкой", "строка"}));
}

TEST(ReportLayout, UnknownVariablesAreSaidTogetherOnce) {
  TemplateBuilder t;
  Band& band = t.band(BandKind::MasterData, "MasterData1", 0, 20, "frxDBDataset1");
  // Out1 is used twice in each of four rows, yet the message names it once, together with Out2, in
  // a single line.
  TemplateBuilder::memo(band, "A", "[Out1]");
  TemplateBuilder::memo(band, "B", "[Out2] [Out1]");
  TemplateBuilder::memo(band, "C", "[frxDBDataset1.\"NAME\"]");
  MemoryDataSet rows = participants();
  DataSetRegistry registry;
  registry.add(&rows);
  const PreparedReport prepared = prepareReport(t.report, &registry);
  EXPECT_EQ(prepared.messages,
            QStringList{"Неизвестные переменные напечатаны пустыми: «Out1», «Out2»"});
  // Unknown variables print empty, and the rest of the row still prints.
  EXPECT_EQ(pageTexts(prepared)[0].count("Орлова"), 1);
}

// A data set's cursor stays on its last row once the rows run out, as a database cursor does: the
// summary and the last page's footer print the last row's fields, not blanks.
TEST(ReportLayout, FieldsReadAfterTheLastRowShowTheLastRow) {
  TemplateBuilder t;
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 0, 20, "frxDBDataset1"), "Row",
                        "[frxDBDataset1.\"NAME\"]");
  TemplateBuilder::memo(t.band(BandKind::ReportSummary, "Summary", 30, 20), "Last",
                        "Последний: [frxDBDataset1.\"NAME\"]");
  TemplateBuilder::memo(t.band(BandKind::PageFooter, "PageFooter1", 200, 20), "Foot",
                        "Школа [frxDBDataset1.\"SCHOOL\"]");
  MemoryDataSet rows = participants();
  DataSetRegistry registry;
  registry.add(&rows);
  const PreparedReport prepared = prepareReport(t.report, &registry);
  ASSERT_EQ(prepared.pages.size(), 1u);
  EXPECT_EQ(pageTexts(prepared)[0], (QStringList{"Иванов", "Петров", "Сидоров", "Орлова",
                                                 "Последний: Орлова", "Школа 202"}));
}

// A page of endless height keeps every row on one sheet, which grows to hold them (never shorter
// than its paper), with the page footer at its foot and the page frame around the grown sheet.
TEST(ReportLayout, AnEndlessPageGrowsInsteadOfBreaking) {
  for (const int rowCount : {2, 60}) {
    SCOPED_TRACE(rowCount);
    TemplateBuilder t;
    ReportPage& page = t.page();
    page.endlessHeight = true;
    page.paperHeight = 100;
    page.topMargin = page.bottomMargin = 10;
    // The page frame is drawn as an item with no text, removed below before counting.
    page.frame.sides = 15;
    TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 40, 40, "people"), "Row",
                          "[people.\"N\"]");
    TemplateBuilder::memo(t.band(BandKind::PageFooter, "PageFooter1", 200, 20), "F",
                          "Страница [Page#] из [TotalPages#]", 0, 0, 300, 20);
    MemoryDataSet people("people", {"N"});
    for (int i = 1; i <= rowCount; ++i) people.appendRow({i});
    DataSetRegistry registry;
    registry.add(&people);
    const PreparedReport prepared = prepareReport(t.report, &registry);

    ASSERT_EQ(prepared.pages.size(), 1u);
    const PreparedPage& sheet = prepared.pages[0];
    const double rowsBottom = 10 * kPixelsPerMm + rowCount * 40;
    // Rows start at the top margin and the footer's 20 px follow them. For 2 rows: 37.8 + 80 + 20
    // ≈ 137.8 px ≈ 36.5 mm, plus 10 mm is under 100, so the paper's 100 mm stands; 60 rows give
    // about 650.3 + 10 ≈ 660 mm.
    const double expectedHeight = std::max(100.0, (rowsBottom + 20) / kPixelsPerMm + 10);
    EXPECT_NEAR(sheet.sizeMm.height(), expectedHeight, 0.01);
    QStringList texts = pageTexts(prepared)[0];
    texts.removeAll(QString());  // the page frame
    // One line per row plus the footer.
    EXPECT_EQ(texts.size(), static_cast<qsizetype>(rowCount + 1));
    EXPECT_EQ(texts.back(), "Страница 1 из 1");
    const double sheetBottom = sheet.sizeMm.height() * kPixelsPerMm;
    // The footer ends at the bottom margin of the sheet, even when the sheet stays at its 100 mm
    // paper height.
    EXPECT_NEAR(sheet.items.back().rect.bottom(), sheetBottom - 10 * kPixelsPerMm, 0.01);
    double lowest = 0;
    for (const auto& item : sheet.items) lowest = std::max(lowest, item.rect.bottom());
    // The item reaching lowest, the frame, ends at the same line as the footer.
    EXPECT_NEAR(lowest, sheetBottom - 10 * kPixelsPerMm, 0.01) << "the frame reaches the foot";
  }
}

// The overlay band prints on every sheet from the top of the printable area: under the bands
// (drawn first), or over them (drawn last) when it prints on top.
TEST(ReportLayout, TheOverlayLiesOnEverySheetUnderOrOverTheBands) {
  for (const bool onTop : {false, true}) {
    SCOPED_TRACE(onTop);
    TemplateBuilder t;
    t.page().topMargin = 10;
    Band& overlay = t.band(BandKind::Overlay, "Overlay1", 300, 200);
    overlay.printOnTop = onTop;
    // The overlay's own Top of 300 is ignored; the stamp lies 100 px below the top of the
    // printable area.
    TemplateBuilder::memo(overlay, "Stamp", "ОБРАЗЕЦ", 0, 100);
    TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 0, 40, "people"), "Row",
                          "[people.\"N\"]");
    MemoryDataSet people("people", {"N"});
    for (int i = 1; i <= 30; ++i) people.appendRow({i});
    DataSetRegistry registry;
    registry.add(&people);
    const PreparedReport prepared = prepareReport(t.report, &registry);

    // 30 rows of 40 px, 1200 px, do not fit on one page, so two sheets each carry the overlay.
    ASSERT_EQ(prepared.pages.size(), 2u);
    for (const PreparedPage& sheet : prepared.pages) {
      // Drawing order is item order: the stamp is first when it lies under the bands and last when
      // it prints on top.
      const auto& stamp = onTop ? sheet.items.back() : sheet.items.front();
      EXPECT_EQ(stamp.text, "ОБРАЗЕЦ");
      EXPECT_NEAR(stamp.rect.top(), 10 * kPixelsPerMm + 100, 0.01);
      // The first row is item 0 when the stamp is last and item 1 when the stamp is first.
      EXPECT_NEAR(sheet.items[onTop ? 0 : 1].rect.top(), 10 * kPixelsPerMm, 0.01)
          << "the rows start at the top as if there were no overlay";
    }
  }
}
