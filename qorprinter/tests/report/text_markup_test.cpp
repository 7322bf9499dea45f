// Texts that allow HTML tags print their words in the tags' styles, not the tags themselves.
#include "text_markup.h"
#include "fr3_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

// The recognised tags b, font, sup, br and i become character formats over the stripped text, span
// is kept as written, and &lt; &gt; &amp; decode to their characters.
TEST(TextMarkup, TagsBecomeFormatsAndOtherTagsAndEntitiesPrintAsWritten) {
  const MarkedUpText marked = parseMarkup(
      "<b>Data:</b> <font color=\"#FF0000\" size=\"12\">12<sup>2</sup></font>"
      "<br>a &lt;x&gt; &amp; <span>b</span><i>c");
  // <br> becomes a line break, and "12" followed by the raised "2" reads as "122".
  EXPECT_EQ(marked.text, QStringLiteral("Data: 122\na <x> & <span>b</span>c"));
  ASSERT_EQ(marked.formats.size(), 4);
  EXPECT_EQ(marked.formats[0].start, 0);
  EXPECT_EQ(marked.formats[0].length, 5);
  EXPECT_EQ(marked.formats[0].format.fontWeight(), QFont::Bold);
  EXPECT_EQ(marked.formats[1].length, 2);  // "12"
  EXPECT_EQ(marked.formats[1].format.foreground().color(), QColor(255, 0, 0));
  // The tag's size="12" is expected as a 16-pixel font.
  EXPECT_EQ(marked.formats[1].format.font().pixelSize(), 16);
  EXPECT_EQ(marked.formats[2].length, 1);  // "2", red and raised
  EXPECT_EQ(marked.formats[2].format.verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(marked.formats[2].format.foreground().color(), QColor(255, 0, 0));
  // The fourth format covers the final "c", because <i> is never closed.
  EXPECT_TRUE(marked.formats[3].format.fontItalic());  // an unclosed tag lasts to the end
}

// Only the memo with AllowHTMLTags="True" loses its tags, and the other memo must print "<b>x</b>"
// literally.
TEST(TextMarkup, OnlyTextsThatAllowTagsLoseThemInThePdf) {
  const QTemporaryDir dir;
  const QString pdf = printToPdf(
      fr3Report("<TfrxReportTitle Name=\"T\" Width=\"718\" Height=\"60\">"
                "<TfrxMemoView Name=\"Tags\" Width=\"300\" Height=\"20\" AllowHTMLTags=\"True\" "
                "Text=\"&lt;b&gt;Data:&lt;/b&gt; 01.02.2024\"/>"
                "<TfrxMemoView Name=\"Plain\" Top=\"30\" Width=\"300\" Height=\"20\" "
                "Text=\"&lt;b&gt;x&lt;/b&gt;\"/></TfrxReportTitle>"),
      dir);
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains("Data: 01.02.2024")) << text.toStdString();
  EXPECT_TRUE(text.contains("<b>x</b>"));
  // The bold part is set in the bold face.
  QProcess fonts;
  // pdffonts lists the fonts the PDF uses, and a name containing "Bold" shows that the tagged part
  // was set in a bold face. The wait is capped at one minute.
  fonts.start("pdffonts", {pdf});
  fonts.waitForFinished(60000);
  EXPECT_TRUE(fonts.readAllStandardOutput().contains("Bold"));
}

// This is over a million characters with no complete tag and no entity, and every one of them must
// come back unchanged as text.
TEST(TextMarkup, AngleBracketsWithoutTagsAreReadInOnePass) {
  const QString brackets = QString(1'000'000, u'<') + u'>' + QString(100'000, u'&');
  EXPECT_EQ(parseMarkup(brackets).text, brackets);
}
