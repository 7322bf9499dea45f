// Templates whose scripts change what prints: handlers run as their bands and objects print,
// keep their variables from row to row, and a failing handler is named while the rest prints.
#include "fr3_fixture.h"
#include "report_dataset.h"
#include "template_builder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Three rows in a fixed order: a section row with KIND "0" and price 0, then two goods with KIND
// "1" priced 10 and 25. The expected texts below rely on this order and on the prices adding up to
// 35.
MemoryDataSet goods() {
  return MemoryDataSet("Goods", {"KIND", "NAME", "PRICE"},
                       {{"0", "Раздел", 0}, {"1", "Мел", 10}, {"1", "Тетрадь", 25}});
}

// Joins the script attribute and any extra report attributes, such as a script language, with a
// space. It builds the template from the given bands and prepares it against a registry that holds
// only the caller's dataset.
PreparedReport prepare(const QString& bands, const QString& code, MemoryDataSet& rows,
                       const QString& reportAttributes = {}) {
  DataSetRegistry registry;
  // The registry is given the address of the caller's dataset, so the dataset is taken by
  // non-const reference and must be a live object the caller owns.
  registry.add(&rows);
  const QByteArray xml = fr3Report(bands, {}, scriptAttribute(code) + " " + reportAttributes);
  return prepareReport(parseTemplate(xml, "t.fr3"), &registry);
}

// A master band over Goods with a handler on the band and one on its Row memo. The Price memo has
// no handler. The summary prints the report variables Caption and Total, which the scripts set.
// &#34; is the XML entity for a double quote, so Row's text reads [Goods."NAME"].
const char* kListBands =
    "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"20\" DataSetName=\"Goods\" "
    "OnBeforePrint=\"MasterData1OnBeforePrint\">"
    "<TfrxMemoView Name=\"Row\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"18\" "
    "Text=\"[Goods.&#34;NAME&#34;]\" OnBeforePrint=\"RowOnBeforePrint\"/>"
    "<TfrxMemoView Name=\"Price\" Left=\"320\" Top=\"0\" Width=\"100\" Height=\"18\" "
    "Text=\"[Goods.&#34;PRICE&#34;]\"/>"
    "</TfrxMasterData>"
    "<TfrxReportSummary Name=\"Summary\" Top=\"100\" Height=\"20\">"
    "<TfrxMemoView Name=\"Total\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"18\" "
    "Text=\"[Caption]: [Total]\"/>"
    "</TfrxReportSummary>";

}  // namespace

TEST(ReportScript, HandlersChangeTextsAndVisibilityRowByRowAndKeepTheirVariables) {
  MemoryDataSet rows = goods();
  // The main block runs before any band and sets number to 0. Both variables then carry over from
  // row to row. Caption is set to a quoted literal, 'Итого' with its quotes, so that evaluating
  // [Caption] in the summary yields the bare word.
  const PreparedReport prepared =
      prepare(kListBands,
              "var number: Integer;\n"
              "    sum: Integer = 0;\n"
              "\n"
              "procedure MasterData1OnBeforePrint(Sender: TfrxComponent);\n"
              "begin\n"
              "  Price.Visible := <Goods.\"KIND\"> <> '0';\n"
              "  sum := sum + <Goods.\"PRICE\">;\n"
              "  Set('Total', sum);\n"
              "  Set('Caption', '''Итого''');\n"
              "end;\n"
              "\n"
              "procedure RowOnBeforePrint(Sender: TfrxComponent);\n"
              "begin\n"
              "  if <Goods.\"KIND\"> = '0' then\n"
              "    TfrxMemoView(Sender).Text := '[Goods.\"NAME\"]:'\n"
              "  else begin\n"
              "    Inc(number);\n"
              "    Row.Memo.Text := IntToStr(number) + '. [Goods.\"NAME\"]';\n"
              "  end;\n"
              "end;\n"
              "\n"
              "begin\n"
              "  number := 0;\n"
              "end.",
              rows);
  // Three short rows and a summary fit on one page, so only page 0 is checked.
  ASSERT_EQ(prepared.pages.size(), 1u);
  // Tracing the rows: for the section row the band handler hides Price and the Row handler
  // replaces the text with the name and a colon, so no "0" prints. For Мел, number becomes 1 and
  // sum 10. For Тетрадь, number becomes 2 and sum 35. The summary then reads "Итого: 35".
  EXPECT_EQ(pageTexts(prepared)[0],
            (QStringList{"Раздел:", "1. Мел", "10", "2. Тетрадь", "25", "Итого: 35"}))
      << prepared.messages.join('\n').toStdString();
}

TEST(ReportScript, AFailingHandlerIsNamedWithItsLineAndTheReportStillPrints) {
  MemoryDataSet rows = goods();
  const PreparedReport prepared =
      prepare(kListBands,
              "procedure MasterData1OnBeforePrint(Sender: TfrxComponent);\n"
              "begin\n"
              "  Price.Visible := True;\n"
              "  NoSuchMemo.Text := 'x';\n"
              "end;\n"
              "begin end.",
              rows);
  const QString messages = prepared.messages.join('\n');
  // The message must name both the handler and the script line of the failing statement.
  EXPECT_TRUE(messages.contains("MasterData1OnBeforePrint, строка 4")) << messages.toStdString();
  EXPECT_TRUE(messages.contains("NoSuchMemo"));
  // Тетрадь is the last row, so finding it once shows printing went on past the failing handler on
  // every row.
  EXPECT_EQ(pageTexts(prepared)[0].count("Тетрадь"), 1);

  // A handler that runs away stops the script for the rest of the report, which still prints.
  const PreparedReport endless = prepare(kListBands,
                                         "procedure RowOnBeforePrint(Sender: TfrxComponent);\n"
                                         "begin\n"
                                         "  while True do ;\n"
                                         "end;\n"
                                         "begin end.",
                                         rows);
  // The endless loop in the Row handler must be cut off with a stop message instead of hanging the
  // test.
  EXPECT_TRUE(endless.messages.join('\n').contains("остановлен"));
  // Row prints for three rows, yet exactly one message may name the handler. After the stop the
  // handler is not run, or not reported, again.
  EXPECT_EQ(endless.messages.filter("RowOnBeforePrint").size(), 1)
      << endless.messages.join('\n').toStdString();
  EXPECT_EQ(pageTexts(endless)[0].count("Тетрадь"), 1);

  const PreparedReport broken = prepare(kListBands, "begin\n  if then\nend.", rows);
  EXPECT_TRUE(broken.messages.join('\n').contains("строка 2"))
      << broken.messages.join('\n').toStdString();
  EXPECT_EQ(pageTexts(broken)[0].count("Мел"), 1);
}

// Row has no template text, so every text it prints comes from its handler.
TEST(ReportScript, AfterPrintHandlersArraysAndCaughtErrorsShapeWhatPrints) {
  MemoryDataSet rows = goods();
  const QString bands =
      "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"20\" DataSetName=\"Goods\" "
      "OnAfterPrint=\"MasterData1OnAfterPrint\">"
      "<TfrxMemoView Name=\"Row\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"18\" "
      "OnBeforePrint=\"RowOnBeforePrint\"/>"
      "</TfrxMasterData>"
      "<TfrxReportSummary Name=\"Summary\" Top=\"100\" Height=\"20\">"
      "<TfrxMemoView Name=\"Total\" Left=\"0\" Top=\"0\" Width=\"400\" Height=\"18\" "
      "Text=\"[Caption]: [Total]\"/>"
      "</TfrxReportSummary>";
  // For the section row the handler raises. The except branch uppercases the message, giving
  // "РАЗДЕЛ: [Goods."NAME"]", and sets bold italic. The other rows format name and price with no
  // style. After each row the band handler grows the names array by one and rewrites the summary
  // variables. After the third row this gives "3 из 3, №3" and the last name, Тетрадь.
  const PreparedReport prepared = prepare(
      bands,
      "var printed: Integer;\n"
      "    names: array of String;\n"
      "\n"
      "procedure MasterData1OnAfterPrint(Sender: TfrxComponent);\n"
      "begin\n"
      "  Inc(printed);\n"
      "  SetLength(names, printed);\n"
      "  names[printed - 1] := <Goods.\"NAME\">;\n"
      "  Set('Total', IntToStr(printed) + ' из ' + IntToStr(MasterData1.DataSet.RecordCount) +\n"
      "    ', №' + IntToStr(Goods.RecNo));\n"
      "  Set('Caption', QuotedStr(Format('Строк (последняя %s)', [names[High(names)]])));\n"
      "end;\n"
      "\n"
      "procedure RowOnBeforePrint(Sender: TfrxComponent);\n"
      "begin\n"
      "  with Row do\n"
      "    try\n"
      "      if <Goods.\"KIND\"> = '0' then raise Exception.Create('раздел');\n"
      "      Text := Format('%s — %d руб.', [<Goods.\"NAME\">, <Goods.\"PRICE\">]);\n"
      "      Font.Style := [];\n"
      "    except\n"
      "      on E: Exception do begin\n"
      "        Text := AnsiUpperCase(E.Message) + ': [Goods.\"NAME\"]';\n"
      "        Font.Style := [fsBold, fsItalic];\n"
      "      end;\n"
      "    end;\n"
      "end;\n"
      "\n"
      "begin\n"
      "end.",
      rows);
  // The exception is caught inside the script, so no message may be reported at all.
  EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
  ASSERT_EQ(prepared.pages.size(), 1u);
  EXPECT_EQ(pageTexts(prepared)[0],
            (QStringList{"РАЗДЕЛ: Раздел", "Мел — 10 руб.", "Тетрадь — 25 руб.",
                         "Строк (последняя Тетрадь): 3 из 3, №3"}));
  // Styles are checked on the prepared items of the first page, matched by their exact text.
  const auto& items = prepared.pages[0].items;
  const auto styleOf = [&](const QString& text) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const PreparedItem& item) { return item.text == text; });
    // The lookup returns -1 when no item has the text, so a missing item fails the comparison
    // instead of dereferencing end().
    return it == items.end() ? -1 : it->style.font.style;
  };
  // The style set by the except branch must arrive as both font flags combined.
  EXPECT_EQ(styleOf("РАЗДЕЛ: Раздел"), FontSpec::Bold | FontSpec::Italic);
  // Font.Style := [] on a normal row must clear every flag, giving 0.
  EXPECT_EQ(styleOf("Мел — 10 руб."), 0);
}

TEST(ReportScript, EngineCurYMovesTheBandsThatFollow) {
  // Each call builds its own dataset, since prepare needs a mutable one. No script here sets
  // Caption or Total, so the summary prints as ": ", and that suffix is how its item is found.
  const auto summaryTop = [](const QString& code) {
    MemoryDataSet rows = goods();
    const PreparedReport prepared = prepare(kListBands, code, rows);
    // Only script messages are counted; other messages are not held against the layout check.
    EXPECT_EQ(prepared.messages.filter("Сценарий").size(), 0)
        << prepared.messages.join('\n').toStdString();
    for (const PreparedItem& item : prepared.pages.at(0).items)
      if (item.text.endsWith(": ")) return item.rect.top();
    // Records the failure but returns 0 so the caller's arithmetic can still run.
    ADD_FAILURE() << "no summary";
    return 0.0;
  };
  // The baseline summary position with a script that does nothing.
  const double plain = summaryTop("begin end.");
  // Only on the third row, where <Line#> is 3, is the cursor pushed down 100. The summary follows
  // the rows, so it should sit 100 lower than the baseline.
  const double moved = summaryTop(
      "procedure MasterData1OnBeforePrint(Sender: TfrxComponent);\n"
      "begin\n"
      "  if <Line#> = 3 then Engine.CurY := Engine.CurY + 100;\n"
      "end;\n"
      "begin end.");
  // Allows half a unit for rounding in the layout.
  EXPECT_NEAR(moved - plain, 100, 0.5);
  // Never above the printable area, whatever the script asks.
  const double top = summaryTop(
      "procedure MasterData1OnBeforePrint(Sender: TfrxComponent);\n"
      "begin\n"
      "  Engine.CurY := -1000;\n"
      "end;\n"
      "begin end.");
  // CurY is reset to -1000 before every row, so the rows stack near the top. The summary lands
  // above the baseline but is clamped at or below 0.
  EXPECT_LT(top, plain);
  EXPECT_GE(top, 0);
}

TEST(ReportScript, EngineCallsStartPagesAndShowBands) {
  MemoryDataSet rows = goods();
  // The Note child band is invisible in the template, so it prints only when the script shows it.
  const QString bands =
      "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"20\" DataSetName=\"Goods\" "
      "OnAfterData=\"MasterData1OnAfterData\">"
      "<TfrxMemoView Name=\"Row\" Width=\"300\" Height=\"18\" Text=\"[Goods.&#34;NAME&#34;]\"/>"
      "</TfrxMasterData>"
      "<TfrxChild Name=\"Note\" Top=\"60\" Height=\"20\" Visible=\"False\">"
      "<TfrxMemoView Name=\"NoteText\" Width=\"300\" Height=\"18\" Text=\"раздел окончен\"/>"
      "</TfrxChild>";
  // OnAfterData fires for Тетрадь before that row prints. The note goes below Мел, and the new
  // page pushes Тетрадь onto page 2.
  const PreparedReport prepared =
      prepare(bands,
              "procedure MasterData1OnAfterData(Sender: TfrxComponent);\n"
              "begin\n"
              "  if <Goods.\"NAME\"> = 'Тетрадь' then begin\n"
              "    Engine.ShowBand(Note);\n"
              "    Engine.NewPage;\n"
              "  end;\n"
              "end;\n"
              "begin end.",
              rows);
  ASSERT_EQ(prepared.pages.size(), 2u) << prepared.messages.join('\n').toStdString();
  // The note prints once, at the end of page 1, and Тетрадь appears only on page 2.
  EXPECT_EQ(pageTexts(prepared)[0], (QStringList{"Раздел", "Мел", "раздел окончен"}));
  EXPECT_EQ(pageTexts(prepared)[1], (QStringList{"Тетрадь"}));
}

TEST(ReportScript, TheReportsOwnDataSetPrintsEveryPageOncePerRow) {
  MemoryDataSet people("Staff", {"NAME"}, {{"Иванова"}, {"Петров"}});
  DataSetRegistry registry;
  registry.add(&people);
  const QString bands =
      "<TfrxReportTitle Name=\"Title\" Top=\"0\" Height=\"20\">"
      "<TfrxMemoView Name=\"Who\" Width=\"300\" Height=\"18\" Text=\"Расчётный лист: "
      "[Staff.&#34;NAME&#34;]\"/></TfrxReportTitle>";
  // DataSet="Staff" on the report itself makes the whole report repeat once per Staff row. The two
  // people give two pages with one title each.
  const auto prepared = prepareReport(
      parseTemplate(fr3Report(bands, {}, "DataSet=\"Staff\" DataSetName=\"Staff\""), "t.fr3"),
      &registry);
  ASSERT_EQ(prepared.pages.size(), 2u);
  // The second page must show the second row's name, so the report's data cursor advances between
  // pages.
  EXPECT_EQ(pageTexts(prepared)[1], (QStringList{"Расчётный лист: Петров"}));

  // A dataset with columns but no rows.
  MemoryDataSet none("Goods", {"KIND", "NAME", "PRICE"});
  DataSetRegistry empty;
  empty.add(&none);
  // With no rows, PrintIfEmpty decides whether one page is still produced (True) or none (False).
  for (const char* printIfEmpty : {"True", "False"}) {
    SCOPED_TRACE(printIfEmpty);
    const auto report = prepareReport(
        parseTemplate(fr3Report(kListBands, {},
                                QString("EngineOptions.PrintIfEmpty=\"%1\"").arg(printIfEmpty)),
                      "t.fr3"),
        &empty);
    // The check compares the option against "True" to pick the expected page count.
    EXPECT_EQ(report.pages.size(), printIfEmpty == QString("True") ? 1u : 0u);
  }
}

TEST(ReportScript, ARowMovedToTheNextPageRunsItsHandlersOnce) {
  // The five rows and the 400-high band cannot fit on one page, so at least one row is moved to a
  // following page.
  MemoryDataSet rows("Goods", {"NAME"}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
  const QString bands =
      "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"400\" DataSetName=\"Goods\" "
      "Stretched=\"True\">"
      "<TfrxMemoView Name=\"Row\" Width=\"300\" Height=\"18\" Text=\"\" "
      "OnBeforePrint=\"RowOnBeforePrint\"/></TfrxMasterData>";
  // n is never reset, so each run of the handler adds one. If a moved row ran its handler a second
  // time, the numbers would skip; for example the last row would read "6 e" instead of "5 e".
  const PreparedReport prepared = prepare(bands,
                                          "var n: Integer;\n"
                                          "procedure RowOnBeforePrint(Sender: TfrxComponent);\n"
                                          "begin\n"
                                          "  n := n + 1;\n"
                                          "  Row.Text := IntToStr(n) + ' [Goods.\"NAME\"]';\n"
                                          "end;\n"
                                          "begin end.",
                                          rows);
  QStringList printed;
  // The texts are joined across pages so that the check does not depend on where each page breaks.
  for (const QStringList& page : pageTexts(prepared)) printed += page;
  EXPECT_GT(prepared.pages.size(), 1u);
  EXPECT_EQ(printed, (QStringList{"1 a", "2 b", "3 c", "4 d", "5 e"}));
}

TEST(ReportScript, HandlersReadTheTemplatesDialogControls) {
  MemoryDataSet rows("Goods", {"NAME"}, {{"a"}});
  // The handler reads Copies.Text, "2", converts it and adds 1, so the title should read "Копий:
  // 3".
  QByteArray xml = fr3Report(
      "<TfrxReportTitle Name=\"Title\" Height=\"20\" OnBeforePrint=\"TitleOnBeforePrint\">"
      "<TfrxMemoView Name=\"Caption\" Width=\"300\" Height=\"18\" Text=\"\"/></TfrxReportTitle>",
      {},
      scriptAttribute("procedure TitleOnBeforePrint(Sender: TfrxComponent);\n"
                      "begin\n"
                      "  Caption.Text := 'Копий: ' + IntToStr(StrToInt(Copies.Text) + 1);\n"
                      "end;\n"
                      "begin end."));
  // The dialog page is spliced in before the closing report tag, after fr3Report has built the
  // XML.
  xml.replace("</TfrxReport>",
              "<TfrxDialogPage Name=\"Dialog1\"><TfrxEditControl Name=\"Copies\" Text=\"2\"/>"
              "</TfrxDialogPage></TfrxReport>");
  DataSetRegistry registry;
  registry.add(&rows);
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), &registry);
  EXPECT_EQ(pageTexts(prepared)[0], (QStringList{"Копий: 3"}))
      << prepared.messages.join('\n').toStdString();
}

TEST(ReportScript, APictureLoadsTheImageFileTheScriptNames) {
  QTemporaryDir dir;
  // A 4×4 image filled red, saved as a PNG into a temporary directory that is removed when the
  // test ends.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString file = dir.filePath("logo.png");
  ASSERT_TRUE(image.save(file));
  MemoryDataSet rows("Goods", {"NAME"}, {{"a"}});
  const QString bands =
      "<TfrxReportTitle Name=\"Title\" Height=\"40\" OnBeforePrint=\"TitleOnBeforePrint\">"
      "<TfrxPictureView Name=\"Logo\" Width=\"40\" Height=\"40\"/></TfrxReportTitle>";
  // The file path is pasted into a quoted script literal through arg(). The picture has no image
  // in the template, so anything it shows comes from the file.
  const PreparedReport prepared =
      prepare(bands,
              QString("procedure TitleOnBeforePrint(Sender: TfrxComponent);\n"
                      "begin\n"
                      "  Logo.Picture.LoadFromFile('%1');\n"
                      "end;\n"
                      "begin end.")
                  .arg(file),
              rows);
  ASSERT_EQ(prepared.pages.size(), 1u);
  // The title holds only the picture, so exactly one item is expected. It should carry the loaded
  // image.
  ASSERT_EQ(prepared.pages[0].items.size(), 1u) << prepared.messages.join('\n').toStdString();
  // Checks one inner pixel rather than comparing whole images.
  EXPECT_EQ(prepared.pages[0].items[0].image.pixelColor(1, 1), QColor(Qt::red));
}

// The same list written in the C-like script language, printed to PDF: handlers set texts and
// hide an object row by row, a report variable counts, a loop builds a text and the main block
// hides a band before the first page.
TEST(CppScriptReport, HandlersWrittenTheCWayChangeWhatPrints) {
  MemoryDataSet rows = goods();
  DataSetRegistry registry;
  registry.add(&rows);
  // A page footer is added so the main block has a band to hide.
  const QString bands = QString(kListBands) +
                        "<TfrxPageFooter Name=\"Footer\" Top=\"200\" Height=\"20\">"
                        "<TfrxMemoView Name=\"FooterText\" Width=\"300\" Height=\"18\" "
                        "Text=\"подвал\"/></TfrxPageFooter>";
  // The main block runs first and sets Total to 0, so Get("Total") then returns a number the band
  // handler can add prices to. The loop builds one star per counted row: "*" for Мел, "**" for
  // Тетрадь. The escaped quotes in this C++ literal reach the script as \", which is an escaped
  // quote inside a script string.
  const QString code =
      "int number = 0;\n"
      "\n"
      "void MasterData1OnBeforePrint(TfrxComponent Sender)\n"
      "{\n"
      "  Price.Visible = <Goods.\"KIND\"> != \"0\";\n"
      "  Set(\"Total\", Get(\"Total\") + <Goods.\"PRICE\">);\n"
      "  Set(\"Caption\", \"'Итого'\");\n"
      "}\n"
      "\n"
      "void RowOnBeforePrint(TfrxComponent Sender)\n"
      "{\n"
      "  if (<Goods.\"KIND\"> == \"0\")\n"
      "    TfrxMemoView(Sender).Text = \"[Goods.\\\"NAME\\\"]:\";\n"
      "  else {\n"
      "    number++;\n"
      "    string stars = \"\";\n"
      "    for (int i = 0; i < number; i++) stars += \"*\";\n"
      "    Row.Memo.Text = IntToStr(number) + \". [Goods.\\\"NAME\\\"] \" + stars;\n"
      "  }\n"
      "}\n"
      "\n"
      "{\n"
      "  Set(\"Total\", 0);\n"
      "  Footer.Visible = false;\n"
      "}";
  // ScriptLanguage="C++Script" tells the engine to read the script as the C-like language.
  const QByteArray xml =
      fr3Report(bands, {}, scriptAttribute(code) + " ScriptLanguage=\"C++Script\"");
  QTemporaryDir dir;
  QStringList messages;
  // Script messages are collected into the list while the report prints to a PDF in the temporary
  // directory.
  const QString pdf = printToPdf(xml, dir, &registry, &messages);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  const QString text = pdfText(pdf);
  for (const char* expected : {"Раздел:", "1. Мел *", "2. Тетрадь **", "25", "Итого: 35"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  const auto words = pdfWords(pdf);
  // The only row priced 0 is the section row. No "0" word in the PDF shows its Price memo was
  // hidden.
  EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](const auto& w) { return w.text == "0"; }))
      << "the section row's price is hidden";
  // The main block hid the footer before the first page, so its text never prints.
  EXPECT_FALSE(text.contains("подвал"));
}

TEST(CppScriptReport, FaultsAreNamedWithHandlerAndLineAndTheReportStillPrints) {
  const QString language = "ScriptLanguage=\"C++Script\"";
  MemoryDataSet rows = goods();
  const PreparedReport failing = prepare(kListBands,
                                         "void MasterData1OnBeforePrint(TfrxComponent Sender)\n"
                                         "{\n"
                                         "  Price.Visible = true;\n"
                                         "  NoSuchMemo.Text = \"x\";\n"
                                         "}\n"
                                         "{ }",
                                         rows, language);
  const QString messages = failing.messages.join('\n');
  EXPECT_TRUE(messages.contains("MasterData1OnBeforePrint, строка 4")) << messages.toStdString();
  EXPECT_TRUE(messages.contains("NoSuchMemo"));
  EXPECT_EQ(pageTexts(failing)[0].count("Тетрадь"), 1);

  const PreparedReport broken =
      prepare(kListBands, "{\n  if (true) Set(\"A\", 1)\n}", rows, language);
  EXPECT_TRUE(broken.messages.join('\n').contains("строка 3"))
      << broken.messages.join('\n').toStdString();
  EXPECT_EQ(pageTexts(broken)[0].count("Мел"), 1);

  // Languages the engine does not speak still leave the report printed, with a warning.
  const PreparedReport basic =
      prepare(kListBands, "Sub Main\nEnd Sub", rows, "ScriptLanguage=\"BasicScript\"");
  EXPECT_TRUE(basic.messages.join('\n').contains("BasicScript не выполняется"))
      << basic.messages.join('\n').toStdString();
  EXPECT_EQ(pageTexts(basic)[0].count("Мел"), 1);
}
