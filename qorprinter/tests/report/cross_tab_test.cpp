// Cross-tabs of templates: classes down, subjects across, scores summed up, counted or averaged
// in the cells with totals; printed to PDF and read back, broken over pages by rows and columns.
#include "cross_tab_fixture.h"
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "report_dataset.h"
#include "support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Six records give the expected numbers of every case below. 5А has two Математика scores (10 and
// 20) and one Физика score (7), so its sum row reads 30 and 7 with a total of 37. 6Б has 5 in
// Математика and 8 in Химия, and its Физика record is blank, so that cell stays empty and 6Б
// totals 13. No record joins 5А with Химия.
MemoryDataSet scores() {
  return MemoryDataSet("Оценки", {"CLASS", "SUBJECT", "SCORE"},
                       {{"6Б", "Математика", 5},
                        {"5А", "Математика", 10},
                        {"5А", "Физика", 7},
                        {"5А", "Математика", 20},
                        {"6Б", "Химия", 8},
                        // A blank cell of a file is no value: it adds to no sum nor count.
                        {"6Б", "Физика", " "}});
}

// The lines of the PDF's text, each with its words joined by single blanks.
QStringList lines(const QString& path, int page = 1) {
  // Blank lines are dropped and runs of whitespace become one blank, so the expectations compare
  // words only, not the PDF's spacing.
  QStringList result;
  for (const QString& line : pdfText(path, page).split('\n'))
    if (!line.simplified().isEmpty()) result << line.simplified();
  return result;
}

}  // namespace

// Each case stores one cell function in "cellfunctions" and expects the three rows after the
// header line. For the mean (4), 5А's total is 37 over 3 values, 12,33, and the grand total is 50
// over 5, 10,00. For the count (5), 6Б's Физика is 0 because its blank score is not counted.
TEST(CrossTab, CellsSumUpTheRecordsOfTheirRowAndColumnWithTotals) {
  struct Case {
    int function;  // as the template stores it
    QStringList printed;
  };
  // Subjects in alphabetical order: Математика, Физика, Химия, then the total column. A class
  // and subject with no record print an empty cell (a count of none prints 0).
  const Case cases[] = {
      {1, {"5А 30 7 37", "6Б 5 8 13", "Итого 35 7 8 50"}},                               // sum
      {2, {"5А 10 7 7", "6Б 5 8 5", "Итого 5 7 8 5"}},                                   // least
      {3, {"5А 20 7 20", "6Б 5 8 8", "Итого 20 7 8 20"}},                                // greatest
      {4, {"5А 15,00 7,00 12,33", "6Б 5,00 8,00 6,50", "Итого 11,67 7,00 8,00 10,00"}},  // mean
      {5, {"5А 2 1 0 3", "6Б 1 0 1 2", "Итого 3 1 1 5"}},                                // count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    MemoryDataSet data = scores();
    DataSetRegistry registry;
    registry.add(&data);
    QTemporaryDir dir;
    // The case's function number goes into the "cellfunctions" part of the stored Memos data.
    CrossParts parts = scoresParts(c.function);
    // Every memo from crossMemo holds "Frame.Typ" exactly once, so the replace puts the numeric
    // display format just before it, in each of the four cell memos.
    if (c.function == 4)  // means with two decimals
      for (QString& memo : parts["cellmemos"])
        memo.replace("Frame.Typ",
                     "DisplayFormat.Kind=\"fkNumeric\" DisplayFormat.FormatStr=\"%2.2n\" "
                     "Frame.Typ");
    QStringList messages;
    const QString path =
        printToPdf(fr3Report(crossTabBands(crossTab(parts))), dir, &registry, &messages);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QStringList printed = lines(path);
    // The corner memo "Класс" and the subject headers share one printed line. The two empty corner
    // memos add nothing to it.
    EXPECT_EQ(printed.mid(0, 3),
              QStringList({"Сводка", "Баллы по предметам", "Класс Математика Физика Химия Всего"}));
    EXPECT_EQ(printed.mid(3, 3), c.printed);
    EXPECT_EQ(printed.value(6), "Конец отчёта");
  }
}

// Items are looked up by their printed text. std::map::emplace keeps the first item when a text
// repeats, so each lookup finds the first item printed with that text.
TEST(CrossTab, TheStoredTextsGiveThePartsTheirFontsFramesAndSorting) {
  MemoryDataSet data = scores();
  const QString longName =
      "Класс с углублённым изучением математики, физики и информатики при университете";
  // The extra class adds one Физика score of 1, leaving 5А's figures unchanged.
  data.appendRow({longName, "Физика", 1});
  DataSetRegistry registry;
  registry.add(&data);
  CrossParts parts = scoresParts();
  // With rowsort set to 1, 6Б is placed above 5А, as the later top comparison checks.
  parts["rowsort"] = QStringList{"<item 1/>"};  // classes from the last
  const PreparedReport report =
      prepareReport(parseTemplate(fr3Report(crossTabBands(crossTab(parts))), "t.fr3"), &registry);
  ASSERT_EQ(report.pages.size(), 1u);
  std::map<QString, const PreparedItem*> items;
  for (const PreparedItem& item : report.pages[0].items) items.emplace(item.text, &item);
  ASSERT_TRUE(items.count("37") && items.count("30") && items.count("6Б") && items.count("5А"));
  // "37" is 5А's cell in the total column, which takes the bold third and fourth cell memos; "30"
  // takes a plain right-aligned one.
  EXPECT_EQ(items["37"]->style.font.style, FontSpec::Bold);  // the total column's text
  EXPECT_EQ(items["30"]->style.font.style, 0);
  EXPECT_EQ(items["30"]->style.hAlign, HAlign::Right);
  EXPECT_EQ(items["30"]->frame.sides, 15);
  EXPECT_LT(items["6Б"]->rect.top(), items["5А"]->rect.top());
  // Cells of one row share its top; the title spans the columns of every subject and total.
  EXPECT_DOUBLE_EQ(items["37"]->rect.top(), items["5А"]->rect.top());
  EXPECT_NEAR(items["Баллы по предметам"]->rect.right(), items["37"]->rect.right(), 0.01);
  // A long value widens its column only so far, then wraps in a taller row.
  ASSERT_TRUE(items.count(longName));
  // All the row headers share one column, so 6Б's header is as wide as the long name's.
  EXPECT_NEAR(items[longName]->rect.width(), 200, 0.01);
  EXPECT_GT(items[longName]->rect.height(), 40);
  EXPECT_NEAR(items["6Б"]->rect.width(), 200, 0.01);
}

// Every record scores 1, so each row total is 20, each subject total is 60, and the grand total is
// 60 × 20 = 1200. Splitting both the rows and the columns takes at least two pages in each
// direction, hence at least four pages.
TEST(CrossTab, BreaksPagesBetweenRowsAndColumnsRepeatingItsHeaders) {
  // 60 classes do not fit one page; 20 subjects, 80 pixels each, are wider than it.
  QList<QVariantList> rows;
  for (int c = 1; c <= 60; ++c)
    for (int s = 1; s <= 20; ++s)
      rows.append({QStringLiteral("Класс%1").arg(c, 2, 10, QChar('0')),
                   QStringLiteral("П%1").arg(s, 2, 10, QChar('0')), 1});
  MemoryDataSet data("Оценки", {"CLASS", "SUBJECT", "SCORE"}, rows);
  DataSetRegistry registry;
  registry.add(&data);
  QTemporaryDir dir;
  const QString path =
      printToPdf(fr3Report(crossTabBands(crossTab(scoresParts()))), dir, &registry);
  const int pages = pdfPageCount(path);
  ASSERT_GE(pages, 4);
  QString all;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QString text = pdfText(path, page);
    all += text;
    // Each page's part of the cross-tab has its column headers and the row headers' caption.
    EXPECT_TRUE(text.contains("Баллы по предметам"));
    // The trailing blank matches the corner caption followed by a header on its line, not a value
    // such as "Класс01".
    EXPECT_TRUE(text.contains("Класс "));
  }
  for (int s = 1; s <= 20; ++s)
    EXPECT_TRUE(all.contains(QStringLiteral("П%1").arg(s, 2, 10, QChar('0')))) << s;
  EXPECT_TRUE(all.contains("Класс60"));
  // Each part of the columns prints every row once, the totals' row under them; the grand
  // total of 60 classes by 20 subjects is in the last part's total column.
  EXPECT_GE(all.count("Класс01"), 2);
  EXPECT_EQ(all.count("Итого"), all.count("Класс01"));
  EXPECT_EQ(all.count("1200"), 1);
  EXPECT_TRUE(lines(path, pages).contains("Конец отчёта"));
}

// Each case breaks the cross-tab in one way. The test expects its message, a line of the cross-tab
// that still prints, and the summary after it. A missing field leaves the cells empty but keeps
// the header line. A missing data set, or a TfrxCrossView that a script fills, still prints the
// caption.
TEST(CrossTab, SaysWhatItCannotPrintAndStillPrintsTheRest) {
  struct Case {
    const char* name;
    QString element;
    bool withData;
    QString message;
    QString printed;
  };
  const Case cases[] = {
      {"a field the data set lacks",
       crossTab(scoresParts(), "").replace("CellFields.Text=\"SCORE\"", "CellFields.Text=\"MARK\""),
       true, "Cross1: полей Оценки.\"MARK\" нет в наборах данных, они напечатаны пустыми",
       "Класс Математика Физика Химия Всего"},
      {"no data set", crossTab(scoresParts()), false, "Cross1: набор данных «Оценки» не найден",
       "Баллы по предметам"},
      {"filled by the script", crossTab(scoresParts()).replace("TfrxDBCrossView", "TfrxCrossView"),
       true, "Cross1: перекрёстную таблицу заполняет сценарий, напечатаны только её заголовки",
       "Баллы по предметам"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryDataSet data = scores();
    DataSetRegistry registry;
    // Without the data set, the registry stays empty and "Оценки" cannot be found.
    if (c.withData) registry.add(&data);
    QTemporaryDir dir;
    QStringList messages;
    const QString path = printToPdf(fr3Report(crossTabBands(c.element)), dir, &registry, &messages);
    EXPECT_TRUE(messages.contains(c.message)) << messages.join('\n').toStdString();
    EXPECT_TRUE(lines(path).contains(c.printed)) << pdfText(path).toStdString();
    EXPECT_TRUE(lines(path).contains("Конец отчёта"));
  }
}

// The cross-tab is held as a raw element of its band. Parsing what was saved must give back the
// same attributes, including the hex-encoded PropData.
TEST(CrossTab, IsReadWithoutWarningsAndSavedBackAsItStood) {
  const ReportTemplate report =
      parseTemplate(fr3Report(crossTabBands(crossTab(scoresParts()))), "t.fr3");
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  const ReportTemplate again = parseTemplate(serializeTemplate(report), "t.fr3");
  const RawElement& before = report.pages[0].bands[0].extraElements.at(0);
  const RawElement& after = again.pages[0].bands[0].extraElements.at(0);
  EXPECT_EQ(after.name, "TfrxDBCrossView");
  EXPECT_EQ(after.attributes, before.attributes);
}

TEST(CrossTab, AHugeOneIsCutWithAWarning) {
  // More distinct subjects than a cross-tab prints: the last ones are left out.
  QList<QVariantList> rows;
  // The zero-padded four-digit names sort as text in the same order as their numbers, so П1000 is
  // the last subject and the only one left out.
  for (int s = 0; s < 1001; ++s)
    rows.append({"5А", QStringLiteral("П%1").arg(s, 4, 10, QChar('0')), 1});
  MemoryDataSet data("Оценки", {"CLASS", "SUBJECT", "SCORE"}, rows);
  DataSetRegistry registry;
  registry.add(&data);
  const PreparedReport report = prepareReport(
      parseTemplate(fr3Report(crossTabBands(crossTab(scoresParts()))), "t.fr3"), &registry);
  EXPECT_TRUE(report.messages.contains(
      "Cross1: в перекрёстной таблице слишком много строк и столбцов, напечатана её часть"))
      << report.messages.join('\n').toStdString();
  QString all;
  // The prepared pages' text is checked directly, without printing a PDF.
  for (const PreparedPage& page : report.pages) all += page.text();
  EXPECT_TRUE(all.contains("П0999"));
  EXPECT_FALSE(all.contains("П1000"));
}

// SCHOOL and CLASS are grouped with SCHOOL outside, so 5А of Школа1 and 5А of Школа2 are separate
// rows. Трассировка for Школа1: 10 from 5А plus 5 from 6Б in Математика, and 1 from 6Б in Физика,
// give the subtotal "По школе 15 1 16". Школа2 adds 7 in Физика, so the grand total is 23.
TEST(CrossTab, SubtotalsCloseTheGroupsOfOuterValuesWhereTheTemplateShowsThem) {
  MemoryDataSet data("Оценки", {"SCHOOL", "CLASS", "SUBJECT", "SCORE"},
                     {{"Школа1", "5А", "Математика", 10},
                      {"Школа2", "5А", "Физика", 7},
                      {"Школа1", "6Б", "Математика", 5},
                      {"Школа1", "6Б", "Физика", 1}});
  DataSetRegistry registry;
  registry.add(&data);
  struct Case {
    const char* name;
    QString fields;
    CrossParts parts;
    QStringList printed;
  };
  CrossParts byRows = scoresParts();
  // Each level of the row fields has its own header memo and total memo. The first total memo is
  // the grand total; the second closes each school.
  byRows["rowmemos"] = QStringList{crossMemo(), crossMemo()};
  byRows["rowtotalmemos"] = QStringList{crossMemo("Итого"), crossMemo("По школе")};
  // The corner gets a fourth memo, so the header line starts with "Школа Класс".
  byRows["cornermemos"].append(crossMemo("Класс"));
  byRows["cornermemos"][3] = crossMemo("Школа");
  CrossParts byColumns = scoresParts();
  byColumns["columnmemos"] = QStringList{crossMemo(), crossMemo()};
  byColumns["columntotalmemos"] = QStringList{crossMemo("Всего"), crossMemo("По школе")};
  byColumns["cornermemos"][3] = crossMemo("Предмет");
  CrossParts hidden = byRows;
  // Hiding the second total memo drops the "По школе" rows. The grand total row stays.
  hidden["rowtotalmemos"][1] = crossMemo("По школе", "Visible=\"False\"");
  const Case cases[] = {
      {"schools and classes down",
       "RowFields.Text=\"SCHOOL&#13;&#10;CLASS\" ColumnFields.Text=\"SUBJECT\"",
       byRows,
       {"Школа Класс Математика Физика Всего", "Школа1 5А 10 10", "6Б 5 1 6", "По школе 15 1 16",
        "Школа2 5А 7 7", "По школе 7 7", "Итого 15 8 23"}},
      {"schools and classes across",
       "RowFields.Text=\"SUBJECT\" ColumnFields.Text=\"SCHOOL&#13;&#10;CLASS\"",
       byColumns,
       {"Предмет Школа1 Школа2 Всего", "5А 6Б По школе 5А По школе", "Математика 10 5 15 15",
        "Физика 1 1 7 7 8", "Итого 10 6 16 7 7 23"}},
      {"subtotals hidden",
       "RowFields.Text=\"SCHOOL&#13;&#10;CLASS\" ColumnFields.Text=\"SUBJECT\"",
       hidden,
       {"Школа Класс Математика Физика Всего", "Школа1 5А 10 10", "6Б 5 1 6", "Школа2 5А 7 7",
        "Итого 15 8 23"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString element = crossTab(c.parts);
    // The replace works because crossTab writes RowFields.Text and ColumnFields.Text next to each
    // other in that order.
    element.replace("RowFields.Text=\"CLASS\" ColumnFields.Text=\"SUBJECT\"", c.fields);
    QTemporaryDir dir;
    const QString path = printToPdf(fr3Report(crossTabBands(element)), dir, &registry);
    // The check skips "Сводка" and the caption above the header line.
    EXPECT_EQ(lines(path).mid(2, c.printed.size()), c.printed) << pdfText(path).toStdString();
  }
}

// The cross-tab sits in a data band of its own data set. The band prints once per record, and each
// record gets a whole cross-tab. Line# numbers the records in the data set's order, so record 3 is
// 5А's Физика and record 6 is 6Б's blank Физика.
TEST(CrossTab, InADataBandOfItsOwnDataSetLeavesTheBandAtItsRow) {
  MemoryDataSet data = scores();
  DataSetRegistry registry;
  registry.add(&data);
  const QString band =
      "<TfrxMasterData Name=\"Data\" Top=\"20\" Height=\"90\" Width=\"718\" "
      "DataSetName=\"Оценки\"><TfrxMemoView Name=\"Row\" Width=\"300\" Height=\"20\" "
      "Text=\"Запись [Line#]: [Оценки.&quot;SUBJECT&quot;]\"/>" +
      crossTab(scoresParts()) + "</TfrxMasterData>";
  QTemporaryDir dir;
  const QString path = printToPdf(fr3Report(band), dir, &registry);
  QString all;
  for (int page = 1; page <= pdfPageCount(path); ++page) all += pdfText(path, page);
  // Each of the six records prints once, with its own cross-tab.
  EXPECT_EQ(all.count("Запись"), 6);
  for (const char* record : {"Запись 1: Математика", "Запись 3: Физика", "Запись 6: Физика"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(record))) << record;
  EXPECT_EQ(all.count("Баллы по предметам"), 6);
}

TEST(CrossTab, SeveralCellFieldsStandSideBySideOrOneUnderAnother) {
  CrossParts parts = scoresParts();
  // Two cell fields: the first sums and the second counts. Their header memos label the
  // sub-columns or sub-rows.
  parts["cellfunctions"] = QStringList{"<item 1/>", "<item 5/>"};  // sum, count
  parts["cellheadermemos"] = QStringList{crossMemo("Сумма"), crossMemo("Число")};
  struct Case {
    const char* plainCells;
    QStringList printed;
  };
  // Side by side, an empty sum sits next to a count of 0: for 5А, Химия prints only "0". Stacked,
  // each class takes two lines, one per function.
  const Case cases[] = {
      {"True",
       {"Класс Математика Физика Химия Всего", "Сумма Число Сумма Число Сумма Число Сумма Число",
        "5А 30 2 7 1 0 37 3", "6Б 5 1 0 8 1 13 2", "Итого 35 3 7 1 8 1 50 5"}},
      {"False",
       {"Класс Математика Физика Химия Всего", "5А Сумма 30 7 37", "Число 2 1 0 3",
        "6Б Сумма 5 8 13", "Число 1 0 1 2", "Итого Сумма 35 7 8 50", "Число 3 1 1 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plainCells);
    MemoryDataSet data = scores();
    DataSetRegistry registry;
    registry.add(&data);
    QString element = crossTab(parts, QStringLiteral("PlainCells=\"%1\"").arg(c.plainCells));
    // The line break between the names makes SCORE a cell field twice.
    element.replace("CellFields.Text=\"SCORE\"", "CellFields.Text=\"SCORE&#13;&#10;SCORE\"");
    QTemporaryDir dir;
    // On a landscape sheet, wide enough for the eight columns side by side.
    const QString path =
        printToPdf(fr3Report(crossTabBands(element), "PaperWidth=\"297\" PaperHeight=\"210\""), dir,
                   &registry);
    EXPECT_EQ(lines(path).mid(2, c.printed.size()), c.printed) << pdfText(path).toStdString();
  }
}

TEST(CrossTab, HeaderRowsRepeatOnEveryPageUnlessTheTemplateSaysOtherwise) {
  QList<QVariantList> rows;
  // Sixty classes in one subject take two pages. Only page 2 depends on RepeatHeaders.
  for (int c = 1; c <= 60; ++c) rows.append({QStringLiteral("Класс%1").arg(c), "Математика", 1});
  for (const bool repeat : {true, false}) {
    SCOPED_TRACE(repeat);
    MemoryDataSet data("Оценки", {"CLASS", "SUBJECT", "SCORE"}, rows);
    DataSetRegistry registry;
    registry.add(&data);
    QTemporaryDir dir;
    const QString path = printToPdf(
        fr3Report(crossTabBands(crossTab(
            scoresParts(), QStringLiteral("RepeatHeaders=\"%1\"").arg(repeat ? "True" : "False")))),
        dir, &registry);
    ASSERT_EQ(pdfPageCount(path), 2);
    EXPECT_TRUE(pdfText(path, 1).contains("Баллы по предметам"));
    EXPECT_EQ(pdfText(path, 2).contains("Баллы по предметам"), repeat);
    EXPECT_TRUE(pdfText(path, 2).contains("Класс60"));
  }
}

// The cross-tab stands on the page rather than in a band. Its top is compared with the bands'
// tops: title at 0, data at 80, summary at 200. At 40 it prints after the title, at 110 after the
// records, and at 260 after the summary.
TEST(CrossTab, OnThePageItPrintsWhereItStandsAmongTheBands) {
  // Its top in the designer puts it under the title, under the list or under the summary.
  struct Case {
    int top;
    QStringList printed;
  };
  const QStringList crossTabLines = {"Баллы по предметам", "Класс Математика Физика Химия Всего",
                                     "5А 30 7 37", "6Б 5 8 13", "Итого 35 7 8 50"};
  const QStringList rows = {"Запись 1", "Запись 2"};
  const Case cases[] = {
      {40, QStringList{"Сводка"} + crossTabLines + rows + QStringList{"Конец отчёта"}},
      {110, QStringList{"Сводка"} + rows + crossTabLines + QStringList{"Конец отчёта"}},
      {260, QStringList{"Сводка"} + rows + QStringList{"Конец отчёта"} + crossTabLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    MemoryDataSet data = scores();
    MemoryDataSet records("Записи", {"N"}, {{1}, {2}});
    DataSetRegistry registry;
    registry.add(&data);
    registry.add(&records);
    const QString page =
        "<TfrxReportTitle Name=\"Title\" Top=\"0\" Height=\"30\" Width=\"718\">"
        "<TfrxMemoView Name=\"Head\" Width=\"300\" Height=\"20\" Text=\"Сводка\"/>"
        "</TfrxReportTitle><TfrxMasterData Name=\"Data\" Top=\"80\" Height=\"20\" Width=\"718\" "
        "DataSetName=\"Записи\"><TfrxMemoView Name=\"Row\" Width=\"300\" Height=\"20\" "
        "Text=\"Запись [Записи.&quot;N&quot;]\"/></TfrxMasterData>"
        "<TfrxReportSummary Name=\"Summary\" Top=\"200\" Height=\"20\" Width=\"718\">"
        "<TfrxMemoView Name=\"End\" Width=\"300\" Height=\"20\" Text=\"Конец отчёта\"/>"
        "</TfrxReportSummary>" +
        crossTab(scoresParts()).replace("Top=\"30\"", QStringLiteral("Top=\"%1\"").arg(c.top));
    // The report is prepared and exported in separate steps, so both the template warnings and the
    // preparation messages can be checked.
    const ReportTemplate report = parseTemplate(fr3Report(page), "t.fr3");
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    const PreparedReport prepared = prepareReport(report, &registry);
    EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
    exportPdf(prepared, path);
    EXPECT_EQ(lines(path), c.printed);
    // As far below the bands above it as the designer shows: 10 pixels under the title.
    if (c.top == 40) {
      const QRectF title = wordBox(pdfWords(path), "Сводка");
      const QRectF caption = wordBox(pdfWords(path), "Баллы");
      // 40 pixels at 96 per inch are 30 points, with 2 points of tolerance.
      EXPECT_NEAR(caption.top() - title.top(), 40 * 72.0 / 96.0, 2);
    }
    // Saved back as the file had it.
    const ReportTemplate again = parseTemplate(serializeTemplate(report), "t.fr3");
    // The page-level element must come back as the only extra element, with its attributes
    // unchanged.
    ASSERT_EQ(again.pages[0].extraElements.size(), 1);
    EXPECT_EQ(again.pages[0].extraElements[0].attributes,
              report.pages[0].extraElements[0].attributes);
  }
}

// With no bands at all, the cross-tab alone fills the page. Its 80 rows spill onto a second page
// that repeats the caption. The last line holds Физика's total and the grand total, both 80.
TEST(CrossTab, OnThePageItBreaksPagesLikeInABand) {
  QList<QVariantList> rows;
  for (int c = 1; c <= 80; ++c)
    rows.append({QStringLiteral("Класс%1").arg(c, 2, 10, QChar('0')), "Физика", 1});
  MemoryDataSet data("Оценки", {"CLASS", "SUBJECT", "SCORE"}, rows);
  DataSetRegistry registry;
  registry.add(&data);
  QTemporaryDir dir;
  const QString path = printToPdf(fr3Report(crossTab(scoresParts())), dir, &registry);
  ASSERT_EQ(pdfPageCount(path), 2);
  for (int page = 1; page <= 2; ++page)
    EXPECT_TRUE(pdfText(path, page).contains("Баллы по предметам"));
  EXPECT_TRUE(pdfText(path, 1).contains("Класс01"));
  EXPECT_TRUE(pdfText(path, 2).contains("Класс80"));
  EXPECT_TRUE(lines(path, 2).contains("Итого 80 80"));
}
