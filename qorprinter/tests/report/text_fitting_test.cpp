// Labels laid out on one line by their template's author stay on one line. The templates were
// made on Windows at 96 dpi, where each glyph advances a whole number of pixels at the font's
// pixel size, and a label may run into its box's right gap. Each box below is exactly as wide as
// its text at those advances plus the 2-pixel left gap: narrower than the same text at the fonts'
// unrounded design widths inside both gaps (or in a wider stand-in font).
#include "fr3_fixture.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

struct Label {
  const char* font;
  int pixels;
  const char* text;
  int width;
};

QString memoXml(int index, const Label& label, double top, double height) {
  return QStringLiteral(
             "<TfrxMemoView Name=\"Label%1\" Left=\"0\" Top=\"%2\" Width=\"%3\" Height=\"%4\" "
             "Font.Name=\"%5\" Font.Height=\"-%6\" Font.Style=\"0\" ParentFont=\"False\" "
             "Text=\"%7\"/>")
      .arg(index)
      .arg(top)
      .arg(label.width)
      .arg(height)
      .arg(QString::fromUtf8(label.font))
      .arg(label.pixels)
      .arg(QString::fromUtf8(label.text));
}

QStringList printedLines(const QString& memos) {
  const QTemporaryDir dir;
  const QString pdf =
      printToPdf(fr3Report(QStringLiteral("<TfrxReportTitle Name=\"Title\" Left=\"0\" Top=\"0\" "
                                          "Width=\"718\" Height=\"900\">%1</TfrxReportTitle>")
                               .arg(memos)),
                 dir);
  QStringList lines;
  for (const QString& line : pdfText(pdf).split(u'\n')) lines << line.trimmed();
  return lines;
}

}  // namespace

TEST(TextFitting, LabelsThatFitByWholePixelAdvancesStayOnOneLine) {
  const Label labels[] = {
      // The last "e" of the 8-pixel Arial reaches a pixel past its advance: that does not count.
      {"Arial", 8, "Base Imponible", 54},
      {"Arial", 11, "Base Imponible", 76},
      {"Arial", 13, "Valor Unitário", 80},
      {"Arial", 13, "Quant.", 41},
      {"Times New Roman", 8, "CNPJ/CPF:", 37},
      {"Times New Roman", 11, "CNPJ/CPF:", 52},
      {"Times New Roman", 13, "ФИО", 30},
      {"Tahoma", 8, "Адрес проживания", 68},
      {"Tahoma", 11, "Адрес проживания", 104},
      {"Tahoma", 13, "Дата составления", 116},
      // Spaces at the end of a line take no room.
      {"Arial", 8, "Base Imponible   ", 54},
      // Whole pixels would make these 240 pixels wide (5.5 rounds to 6); at their design width
      // of 220 they fit, as they did for the author.
      {"Times New Roman", 11, "________________________________________", 223},
  };
  QString memos;
  for (int i = 0; i < int(std::size(labels)); ++i) memos += memoXml(i, labels[i], i * 40, 36);
  const QStringList lines = printedLines(memos);
  for (const Label& label : labels)
    EXPECT_TRUE(lines.contains(QString::fromUtf8(label.text).trimmed()))
        << label.font << " " << label.pixels << " px: " << label.text << "\n"
        << lines.join(" | ").toStdString();
}

TEST(TextFitting, TextWiderThanItsBoxBreaksBetweenWordsOrInsideAWordTooLong) {
  const QStringList lines = printedLines(memoXml(0, {"Arial", 11, "Base Imponible", 75}, 0, 36) +
                                         memoXml(1, {"Arial", 11, "Miejscowość", 40}, 40, 60));
  EXPECT_TRUE(lines.contains("Base")) << lines.join(" | ").toStdString();
  EXPECT_TRUE(lines.contains("Imponible"));
  EXPECT_FALSE(lines.contains("Miejscowość"));
  EXPECT_TRUE(lines.join("").contains("Miejscowość"));
}

// The Windows fonts templates name draw Arabic narrow; authors fitted their Arabic labels to
// that. Each box below holds its label with a few pixels to spare at those widths, and is a
// quarter narrower than the label in the wide Arabic of DejaVu Sans or Wine's Tahoma.
TEST(TextFitting, ArabicLabelsKeepToTheBoxesTheirAuthorsFittedThemInto) {
  const Label labels[] = {
      {"MS Sans Serif", 15, "الاسم و اللقب", 72},
      {"Arial", 13, "المبلغ الاجمالي", 66},
      {"MS Sans Serif", 15, "رقم التعريف الجبائي", 96},
  };
  QString memos;
  for (int i = 0; i < int(std::size(labels)); ++i) memos += memoXml(i, labels[i], i * 40, 20);
  QStringList lines = printedLines(memos);
  // pdftotext marks right-to-left runs with embedding controls.
  lines.replaceInStrings(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")), {});
  for (const Label& label : labels)
    EXPECT_TRUE(lines.contains(QString::fromUtf8(label.text)))
        << label.font << " " << label.pixels << " px: " << label.text << "\n"
        << lines.join(" | ").toStdString();
}

// Arabic sits on the lines of the text's own font, as a fallback font's letters do on Windows:
// three lines of 15-pixel Tahoma fill a box 60 pixels tall, where the taller lines of the Arabic
// font would push the last one out of it.
TEST(TextFitting, ArabicLinesAreSpacedAsTheTextsFont) {
  const QTemporaryDir dir;
  const QString pdf = printToPdf(
      fr3Report(QStringLiteral("<TfrxReportTitle Name=\"Title\" Left=\"0\" Top=\"0\" "
                               "Width=\"718\" Height=\"200\"><TfrxMemoView Name=\"Lines\" "
                               "Left=\"0\" Top=\"0\" Width=\"200\" Height=\"60\" "
                               "Font.Name=\"Tahoma\" Font.Height=\"-15\" ParentFont=\"False\" "
                               "Text=\"واحد&#13;&#10;اثنان&#13;&#10;خمسة\"/>"
                               "</TfrxReportTitle>")),
      dir);
  // Each letter of right-to-left text is a word of its own to pdftotext's boxes; "خ" is only
  // on the last line.
  const QRectF last = wordBox(pdfWords(pdf), QStringLiteral("خ"));
  ASSERT_FALSE(last.isEmpty());
  const double boxBottom = (10 + 60 * 25.4 / 96) * 72 / 25.4;  // in points, below the margin
  EXPECT_LE(last.bottom(), boxBottom);
}

// Ink of the page drawn at 96 dpi inside and around a box: a text prints inside its box whether
// it fits there (drawn without clipping) or not (cut off, or narrowed where its alignment still
// moves it past the box).
TEST(TextFitting, NothingOfATextReachesPastItsBox) {
  struct Case {
    const char* attributes;
    const char* text;
  };
  const Case cases[] = {
      {"HAlign=\"haLeft\"", "Fits"},
      {"HAlign=\"haCenter\" WordWrap=\"False\"", "Numero1-Digito1-Carteira1"},
      {"HAlign=\"haRight\" WordWrap=\"False\"", "Numero1-Digito1-Carteira1"},
      {"HAlign=\"haLeft\" WordWrap=\"False\"", "Numero1-Digito1-Carteira1"},
      {"VAlign=\"vaCenter\"", "Line one&#13;&#10;line two&#13;&#10;line three&#13;&#10;four"},
  };
  const QRect box(100, 100, 60, 30);  // in pixels from the page's corner, margins included
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    const QByteArray xml = fr3Report(
        QStringLiteral("<TfrxMemoView Name=\"Memo1\" Left=\"%1\" Top=\"%2\" Width=\"%3\" "
                       "Height=\"%4\" Font.Name=\"Arial\" Font.Height=\"-16\" Font.Style=\"1\" "
                       "ParentFont=\"False\" %5 Text=\"%6\"/>")
            .arg(box.left())
            .arg(box.top())
            .arg(box.width())
            .arg(box.height())
            .arg(QString::fromUtf8(c.attributes), QString::fromUtf8(c.text)),
        "LeftMargin=\"0\" TopMargin=\"0\"");
    const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
    ASSERT_EQ(prepared.pages.size(), 1u);
    QImage paper(prepared.pages[0].sizePixels().toSize(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    renderPage(painter, prepared.pages[0], RenderTarget::Paper);
    painter.end();
    int inside = 0, outside = 0;
    for (int y = box.top() - 20; y < box.bottom() + 20; ++y)
      for (int x = box.left() - 40; x < box.right() + 40; ++x)
        if (qGray(paper.pixel(x, y)) < 160) ++(box.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
  }
}
