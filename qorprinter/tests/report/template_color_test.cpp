// What colours in templates paint, in the printout and in the designer's colour buttons alike.
#include "template_color.h"
#include "fr3_loader.h"
#include "fr3_values.h"

#include <gtest/gtest.h>

using namespace qor::report;

// Each stored colour is checked for fill, text and line drawing and for the designer's button,
// where an invalid QColor means the button shows no colour.
TEST(TemplateColors, EachFormPaintsAsTheDesignerShowsIt) {
  struct Case {
    const char* name;
    TemplateColor color;
    QColor fill, text, line, editing;
  };
  const QColor none = Qt::transparent, black = Qt::black;
  const QColor buttonFace(0xF0, 0xF0, 0xF0), red(255, 0, 0);
  const Case cases[] = {
      // "No colour" never hides a text; "default" is the object's own default.
      {"no colour", kNoColor, none, black, none, QColor()},
      {"default", kDefaultColor, none, black, black, QColor()},
      {"black", kBlack, black, black, black, black},
      {"red, stored as 0x00BBGGRR", 0x0000FF, red, red, red, red},
      {"button face, a system colour", -16777201, buttonFace, buttonFace, buttonFace, buttonFace},
      {"unknown system colour", -16777216 + 200, Qt::white, Qt::white, Qt::white, Qt::white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawingColor(c.color, ColorUse::Fill), c.fill);
    EXPECT_EQ(drawingColor(c.color, ColorUse::Text), c.text);
    EXPECT_EQ(drawingColor(c.color, ColorUse::Line), c.line);
    EXPECT_EQ(editingColor(c.color), c.editing);
  }
  // Converting back: an invalid QColor is stored as "no colour" and red as 0x0000FF.
  EXPECT_EQ(templateColor(QColor()), kNoColor);
  EXPECT_EQ(templateColor(red), 0x0000FF);
}

// A text and a shape without any colour attributes: no fill, while the text and the frame lines
// come out black.
TEST(TemplateColors, AnObjectWithoutColourAttributesHasNoFillAndBlackText) {
  const ReportTemplate report = parseTemplate(
      "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
      "<TfrxMemoView Name=\"Memo1\" Font.Name=\"Arial\" Text=\"x\"/><TfrxShapeView Name=\"S\"/>"
      "</TfrxReportTitle></TfrxReportPage></TfrxReport>",
      "t.fr3");
  const auto& memo = static_cast<const MemoObject&>(*report.findObject("Memo1"));
  EXPECT_EQ(drawingColor(memo.fillColor, ColorUse::Fill), QColor(Qt::transparent));
  EXPECT_FALSE(editingColor(memo.fillColor).isValid());
  EXPECT_EQ(drawingColor(memo.font.color, ColorUse::Text), QColor(Qt::black));
  EXPECT_EQ(editingColor(memo.font.color), QColor(Qt::black));
  EXPECT_EQ(drawingColor(memo.frame.color, ColorUse::Line), QColor(Qt::black));
  const auto& shape = static_cast<const ShapeObject&>(*report.findObject("S"));
  EXPECT_EQ(drawingColor(shape.fillColor, ColorUse::Fill), QColor(Qt::transparent));
}

// These values carry alpha in the high byte; they may be decimal, signed decimal, hex after a $,
// or a name, and they are always saved back as unsigned decimal.
TEST(TemplateColors, CrossPlatformArgbValuesConvertBothWays) {
  struct Case {
    const char* stored;
    TemplateColor color;
    QString savedBack;
  };
  const Case cases[] = {
      {"4294901760", 0x0000FF, "4294901760"},  // 0xFFFF0000, red
      {"$FF00FF00", 0x00FF00, "4278255360"},
      {"-16777216", kBlack, "4278190080"},  // 0xFF000000 written signed
      {"0", kNoColor, "0"},
      {"16711680", kNoColor, "0"},  // alpha 0: transparent whatever the rest
      {"claWhite", kWhite, "4294967295"},
      {"claNull", kNoColor, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto parsed = fr3::parseArgbColor(c.stored);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.color);
    EXPECT_EQ(fr3::formatArgbColor(*parsed), c.savedBack);
  }
  // An unknown name and a number too large for 32 bits both fail to parse.
  EXPECT_FALSE(fr3::parseArgbColor("blue").has_value());
  EXPECT_FALSE(fr3::parseArgbColor("99999999999").has_value());
}
