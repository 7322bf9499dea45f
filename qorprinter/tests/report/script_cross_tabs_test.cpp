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
  QString element = crossTab(scoresParts(), "OnBeforePrint=\"Cross1OnBeforePrint\" " + attributes);
  element.replace("TfrxDBCrossView", "TfrxCrossView");
  return crossTabBands(element).replace("<TfrxReportTitle Name=\"Title\"",
                                        "<TfrxReportTitle Name=\"Title\" "
                                        "OnBeforePrint=\"TitleOnBeforePrint\"");
}

QStringList printedLines(const QString& bands, const QString& code, QStringList& messages) {
  QTemporaryDir dir;
  const QString path =
      printToPdf(fr3Report(bands, {}, scriptAttribute(code)), dir, nullptr, &messages);
  QStringList result;
  for (const QString& line : pdfText(path).split('\n'))
    if (!line.simplified().isEmpty()) result << line.simplified();
  return result;
}

}  // namespace

TEST(ScriptCrossTabs, BracketedListsAreSpreadIntoAddValuesArgumentsAndNothingElseChanges) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cross1.AddValue([a, b], [c], [d]);", "Cross1.AddValue(2, a, b, 1, c, 1, d);"},
      // Commas and brackets inside texts, calls and fields are not list separators.
      {"Cross1.AddValue(['x, y]', Copy(s, 1, 2)], [<D.\"A,B\">], [])",
       "Cross1.AddValue(2, 'x, y]', Copy(s, 1, 2), 1, <D.\"A,B\">, 0)"},
      // Any spelling and spacing; line breaks stay so that errors name the author's lines.
      {"Cross1 . addvalue ( [a] ,\n [b], c )", "Cross1 . addvalue ( 1, a ,\n 1, b, 1, c )"},
      {"// Cross1.AddValue([a], [b], [c])\n{ X.AddValue([1]) } s := 'x.AddValue([1])';",
       "// Cross1.AddValue([a], [b], [c])\n{ X.AddValue([1]) } s := 'x.AddValue([1])';"},
      {"Memo1.Text := [Total]; Cross1.AddValueLater([a]);",
       "Memo1.Text := [Total]; Cross1.AddValueLater([a]);"},
      // A call that never closes is left as written, for the parser to report.
      {"Cross1.AddValue([a], [b]; Cross1.AddValue([c], [d], [e])",
       "Cross1.AddValue([a], [b]; Cross1.AddValue([c], [d], [e])"},
  };
  for (const auto& [source, spread] : cases)
    EXPECT_EQ(spreadValueLists(QString::fromUtf8(source)), QString::fromUtf8(spread)) << source;
}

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
    if (c.attributes.contains("RowLevels")) bands.remove("RowFields.Text=\"CLASS\" ");
    QStringList messages;
    const QStringList printed =
        printedLines(bands,
                     "procedure Cross1OnBeforePrint(Sender: TfrxComponent);\nbegin\n  " + c.adds +
                         "\nend;\n\nbegin\nend.",
                     messages);
    if (c.message.isEmpty())
      EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    else
      EXPECT_TRUE(messages.contains(c.message)) << messages.join('\n').toStdString();
    EXPECT_TRUE(printed.contains(c.printed)) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.contains("Конец отчёта"));
  }
}
