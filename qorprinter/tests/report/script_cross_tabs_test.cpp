// Cross-tabs the template's script fills: Cross1.AddValue([row], [column], [cells]) in the
// handlers, Cross1.ClearValues, and the table printed from what was added.
#include "script_cross_tabs.h"
#include "cross_tab_fixture.h"
#include "fr3_fixture.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// The script-filled cross-tab in a report title whose own handler runs first.
QString filledCrossTab(const QString& attributes = {}) {
  // Cross1's handler is named in the element, so the script's Cross1OnBeforePrint runs before the
  // table prints. Any extra attributes, such as OnAfterPrint or RowLevels, are appended after it.
  QString element = crossTab(scoresParts(), "OnBeforePrint=\"Cross1OnBeforePrint\" " + attributes);
  // The element is declared as TfrxCrossView instead of TfrxDBCrossView, and the tests below
  // expect its cells to come only from AddValue calls.
  element.replace("TfrxDBCrossView", "TfrxCrossView");
  // The title gets its own handler, TitleOnBeforePrint, which runs before the cross-tab's. One
  // test uses it to add a value that Cross1's ClearValues must then drop.
  return crossTabBands(element).replace("<TfrxReportTitle Name=\"Title\"",
                                        "<TfrxReportTitle Name=\"Title\" "
                                        "OnBeforePrint=\"TitleOnBeforePrint\"");
}

// Prints the report with `code` as its script in the given language. It returns the PDF's
// non-blank text lines with whitespace runs collapsed, and appends script diagnostics to
// `messages`.
QStringList printedLines(const QString& bands, const QString& code, QStringList& messages,
                         const QString& language = "PascalScript") {
  // The temporary directory is removed when this function returns, after the PDF's text has
  // already been read into result.
  QTemporaryDir dir;
  const QString path = printToPdf(
      fr3Report(bands, {}, scriptAttribute(code) + " ScriptLanguage=\"" + language + "\""), dir,
      nullptr, &messages);
  QStringList result;
  // Lines are compared after simplified(), so the expected strings use single spaces between
  // cells.
  for (const QString& line : pdfText(path).split('\n'))
    if (!line.simplified().isEmpty()) result << line.simplified();
  return result;
}

}  // namespace

// The loop over i = 1..3 adds 10 and 30 under Математика and 20 under Физика, so the row reads 5А
// 40 20 60. The after-print handler then reports the counter 3 and, since Visible is true, appends
// no '!'.
TEST(ScriptCrossTabs, TheCLikeScriptFillsTheTableTooAndHearsWhenItHasPrinted) {
  QString bands = filledCrossTab("OnAfterPrint=\"Cross1OnAfterPrint\"");
  QStringList messages;
  const QStringList printed = printedLines(
      bands,
      "int added = 0;\n"
      "void Cross1OnBeforePrint(TfrxComponent Sender)\n"
      "{\n"
      "  for (int i = 1; i <= 3; i++) {\n"
      "    Cross1.AddValue([\"5А\"], [i == 2 ? \"Физика\" : \"Математика\"], [i * 10]);\n"
      "    added++;\n"
      "  }\n"
      "}\n"
      "void Cross1OnAfterPrint(TfrxComponent Sender)\n"
      "{\n"
      "  End.Text = \"Добавлено записей: \" + IntToStr(added) + \", таблица до \" +\n"
      "             FloatToStr(Cross1.Top + Cross1.Height) + (Cross1.Visible ? \"\" : \"!\");\n"
      "}\n"
      "{ }",
      messages, "C++Script");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(printed.contains("5А 40 20 60")) << printed.join('\n').toStdString();
  // The handler reads where the table stands in the template.
  EXPECT_TRUE(printed.contains("Добавлено записей: 3, таблица до 90"))
      << printed.join('\n').toStdString();
}

// The title's handler adds 9В first, then Cross1OnBeforePrint clears it. Repeated cells sum: 5А
// Математика 10 + 20 = 30, Физика 7, row total 37; 6Б Химия 4 + 8 = 12; grand totals 30 7 12 49.
TEST(ScriptCrossTabs, TheScriptFillsTheTableInItsHandlersAndClearsIt) {
  QStringList messages;
  const QStringList printed = printedLines(filledCrossTab(),
                                           "procedure TitleOnBeforePrint(Sender: TfrxComponent);\n"
                                           "begin\n"
                                           "  Cross1.AddValue(['9В'], ['Пение'], [100]);\n"
                                           "end;\n"
                                           "\n"
                                           "procedure Cross1OnBeforePrint(Sender: TfrxComponent);\n"
                                           "var i: Integer;\n"
                                           "begin\n"
                                           "  Cross1.ClearValues;\n"
                                           "  Cross1.AddValue(['5А'], ['Математика'], [10]);\n"
                                           "  Cross1.AddValue(['5А'], ['Физика'], [3 + 4]);\n"
                                           "  Cross1.AddValue(['5А'], ['Математика'], [20]);\n"
                                           "  for i := 1 to 2 do\n"
                                           "    Cross1.AddValue(['6Б'], ['Химия'], [i * 4]);\n"
                                           "end;\n"
                                           "\n"
                                           "begin\n"
                                           "end.",
                                           messages);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  // The whole page is compared, so any stray line, such as a 9В row surviving ClearValues, fails
  // the test.
  EXPECT_EQ(printed,
            QStringList({"Сводка", "Баллы по предметам", "Класс Математика Физика Химия Всего",
                         "5А 30 7 37", "6Б 12 12", "Итого 30 7 12 49", "Конец отчёта"}));
}

TEST(ScriptCrossTabs, LevelsComeFromTheTemplateAndARecordOfAnotherShapeIsNamedWithItsLine) {
  struct Case {
    const char* name;
    QString attributes;
    QString adds;
    QString message;  // empty when it prints without one
    QString printed;  // a line the table prints
  };
  const Case cases[] = {
      {"two row levels",
       "RowLevels=\"2\"",
       "Cross1.AddValue(['5А', 'I'], ['Математика'], [10]);",
       {},
       "5А I 10 10"},
      {"a row of two values for one level",
       {},
       "Cross1.AddValue(['5А', 'I'], ['Математика'], [10]);",
       "Сценарий шаблона, Cross1OnBeforePrint, строка 3: Cross1.AddValue: в списке значений "
       "строки их 2, а уровней у таблицы 1",
       "Класс Всего"},
      {"no values added",
       {},
       "Cross1.ClearValues;",
       "Cross1: сценарий не добавил в перекрёстную таблицу ни одного значения, напечатаны только "
       "её заголовки",
       "Баллы по предметам"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString bands = filledCrossTab(c.attributes);
    // For the two-level case the row field list is removed, so the template gives its level count
    // only through RowLevels=2.
    if (c.attributes.contains("RowLevels")) bands.remove("RowFields.Text=\"CLASS\" ");
    QStringList messages;
    const QStringList printed =
        printedLines(bands,
                     "procedure Cross1OnBeforePrint(Sender: TfrxComponent);\nbegin\n  " + c.adds +
                         "\nend;\n\nbegin\nend.",
                     messages);
    // A case with no expected message must print without any; otherwise the exact message must be
    // among those reported.
    if (c.message.isEmpty())
      EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    else
      EXPECT_TRUE(messages.contains(c.message)) << messages.join('\n').toStdString();
    // A rejected AddValue leaves only the headers (Класс Всего), and an empty table still prints
    // its caption. In every case the report runs on to its closing line.
    EXPECT_TRUE(printed.contains(c.printed)) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.contains("Конец отчёта"));
  }
}
