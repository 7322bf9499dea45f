// The variables a template defines print their values; a variable nobody defines prints empty,
// once warned about, and leaves the rest of its text in place.
#include "fr3_fixture.h"
#include "template_builder.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

// Six memos cover one case each: plain values, a value built from other variables, a name never
// defined, the same name in other letter case, a variable with no value, and a variable whose
// value refers to itself.
TEST(TemplateVariables, DefinedValuesPrintAndUnknownOnesPrintEmptyWithOneWarning) {
  const QByteArray xml =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Version=\"6.0\">"
          "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\">"
          "<TfrxReportTitle Name=\"Title\" Left=\"0\" Top=\"0\" Width=\"718\" Height=\"200\">"
          "<TfrxMemoView Name=\"Heading\" Width=\"300\" Height=\"18\" Text=\"[Title] [Year]\"/>"
          "<TfrxMemoView Name=\"Full\" Top=\"20\" Width=\"300\" Height=\"18\" Text=\"[Signed]\"/>"
          "<TfrxMemoView Name=\"Sum\" Top=\"40\" Width=\"300\" Height=\"18\" "
          "Text=\"Итого: [Total] руб.\"/>"
          "<TfrxMemoView Name=\"Again\" Top=\"60\" Width=\"300\" Height=\"18\" "
          "Text=\"[TOTAL]Подпись\"/>"
          "<TfrxMemoView Name=\"Given\" Top=\"80\" Width=\"300\" Height=\"18\" "
          "Text=\"Клиент: [client]\"/>"
          "<TfrxMemoView Name=\"Loop\" Top=\"100\" Width=\"300\" Height=\"18\" "
          "Text=\"Круг: [Loop]\"/>"
          "</TfrxReportTitle></TfrxReportPage>"
          "<Variables><item Name=\" Main\"/>"
          "<item Name=\"Title\" Value=\"'Ведомость'\"/>"
          "<item Name=\"Year\" Value=\"2000 + 24\"/>"
          "<item Name=\"Signed\" Value=\"Title + ' за ' + IntToStr(Year)\"/>"
          "<item Name=\"client\"/>"
          "<item Name=\"Loop\" Value=\"Loop + 1\"/>"
          "</Variables></TfrxReport>")
          .toUtf8();
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  const QStringList texts = pageTexts(prepared)[0];
  // Year is evaluated as 2000 + 24 = 2024, and Signed joins Title, ' за ' and IntToStr(Year) into
  // "Ведомость за 2024". An unresolved name leaves nothing between its neighbours, so "Итого:
  // [Total] руб." keeps both spaces and "[TOTAL]Подпись" becomes "Подпись".
  EXPECT_EQ(texts, QStringList({"Ведомость 2024", "Ведомость за 2024", "Итого:  руб.", "Подпись",
                                "Клиент: ", "Круг: "}));
  const QStringList& messages = prepared.messages;
  // Total and TOTAL differ only in letter case and together must raise exactly one message,
  // whichever spelling it names.
  EXPECT_EQ(messages.filter("«Total»").size() + messages.filter("«TOTAL»").size(), 1)
      << messages.join('\n').toStdString();
  EXPECT_EQ(messages.filter("«client»").size(), 1) << messages.join('\n').toStdString();
  // Loop's value refers to Loop itself, yet the report still prepares, the memo prints empty and
  // the variable is named once.
  EXPECT_EQ(messages.filter("«Loop»").size(), 1) << messages.join('\n').toStdString();
  // Title is defined and is also used inside Signed, so no message may mention it.
  EXPECT_TRUE(messages.filter("Title").isEmpty());
}

// Each V<i> is defined as V<i+1>, and the last, V4999, points at V5000, which is never defined, so
// resolving V0 needs a chain 5000 levels deep.
TEST(TemplateVariables, AChainOfVariablesThousandsDeepStopsWithAMessage) {
  QString items;
  for (int i = 0; i < 5000; ++i)
    items += QStringLiteral("<item Name=\"V%1\" Value=\"V%2\"/>").arg(i).arg(i + 1);
  const QByteArray xml =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Version=\"6.0\">"
          "<TfrxReportPage Name=\"Page1\"><TfrxReportTitle Name=\"T\" Width=\"718\" "
          "Height=\"20\"><TfrxMemoView Name=\"Deep\" Width=\"300\" Height=\"18\" "
          "Text=\"Итого [V0]\"/></TfrxReportTitle></TfrxReportPage>"
          "<Variables>%1</Variables></TfrxReport>")
          .arg(items)
          .toUtf8();
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  // The deep reference prints empty, leaving "Итого " with its trailing space, and exactly one
  // message containing "глубже" is expected.
  EXPECT_EQ(pageTexts(prepared)[0], QStringList({"Итого "}));
  EXPECT_EQ(prepared.messages.filter("глубже").size(), 1)
      << prepared.messages.join('\n').toStdString();
}
