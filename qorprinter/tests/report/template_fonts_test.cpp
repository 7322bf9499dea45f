// A template's fonts print in installed fonts of the same widths where there are such; any other
// font missing here is replaced by one near it in width, and the report says so once.
#include "template_fonts.h"
#include "fr3_fixture.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

TEST(TemplateFonts, FontsWithTheSameWidthsStandInQuietlyAndOthersAreNamedOnce) {
  const struct {
    const char* font;
    const char* printedIn;
    bool replaced;
  } fonts[] = {
      {"Arial", "Liberation Sans", false},   {"Times New Roman", "Liberation Serif", false},
      {"Calibri", "Carlito", false},         {"Cambria", "Caladea", false},
      {"tahoma", "Tahoma", false},           {"MS Sans Serif", "Tahoma", true},
      {"Bell MT", "Liberation Serif", true}, {"No Such Font", "Liberation Sans", true},
  };
  for (const auto& f : fonts) {
    const InstalledFont installed = installedFont(f.font);
    EXPECT_EQ(installed.family, f.printedIn) << f.font;
    EXPECT_EQ(installed.replaced, f.replaced) << f.font;
  }

  // "Bell MT" in two texts, one of them in a band that prints no row; "Calibri" beside them.
  const PreparedReport prepared = prepareReport(
      parseTemplate(
          fr3Report("<TfrxReportTitle Name=\"T\" Width=\"718\" Height=\"60\">"
                    "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"20\" Font.Name=\"Bell MT\" "
                    "Text=\"Грамота\"/>"
                    "<TfrxMemoView Name=\"B\" Top=\"20\" Width=\"300\" Height=\"20\" "
                    "Font.Name=\"Calibri\" Text=\"x\"/></TfrxReportTitle>"
                    "<TfrxMasterData Name=\"Empty\" Top=\"80\" Width=\"718\" Height=\"20\" "
                    "RowCount=\"0\"><TfrxMemoView Name=\"C\" Width=\"300\" Height=\"20\" "
                    "Font.Name=\"bell mt\" Text=\"y\"/></TfrxMasterData>"),
          "t.fr3"),
      nullptr);
  const QStringList named = prepared.messages.filter("Шрифт");
  ASSERT_EQ(named.size(), 1) << prepared.messages.join('\n').toStdString();
  EXPECT_TRUE(named[0].contains("«Bell MT»"));
  EXPECT_TRUE(named[0].contains("«Liberation Serif»"));
}

// Fonts printed in the same stand-in are named in one line.
TEST(TemplateFonts, FontsReplacedByTheSameFontAreNamedTogether) {
  const PreparedReport prepared = prepareReport(
      parseTemplate(fr3Report("<TfrxReportTitle Name=\"T\" Width=\"718\" Height=\"60\">"
                              "<TfrxMemoView Name=\"A\" Width=\"300\" Height=\"20\" "
                              "Font.Name=\"MS Sans Serif\" Text=\"a\"/>"
                              "<TfrxMemoView Name=\"B\" Top=\"20\" Width=\"300\" Height=\"20\" "
                              "Font.Name=\"Microsoft Sans Serif\" Text=\"b\"/>"
                              "<TfrxMemoView Name=\"C\" Top=\"40\" Width=\"300\" Height=\"20\" "
                              "Font.Name=\"Bell MT\" Text=\"c\"/></TfrxReportTitle>"),
                    "t.fr3"),
      nullptr);
  EXPECT_EQ(prepared.messages.filter("Шрифт"),
            QStringList({"Шрифты «MS Sans Serif», «Microsoft Sans Serif» не установлены, текст "
                         "напечатан шрифтом «Tahoma»: строки могут переноситься иначе, чем в "
                         "шаблоне",
                         "Шрифт «Bell MT» не установлен, текст напечатан шрифтом «Liberation "
                         "Serif»: строки могут переноситься иначе, чем в шаблоне"}));
}
