// Dot-matrix pages: texts on the printer's grid of character cells, one character per cell in
// every pitch, and tables framed with box-drawing characters printed as unbroken lines.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "support/pdf_text.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr double kCell = 9.6, kRow = 16;  // ten characters and six lines to the inch

// A dot-matrix page without margins holding `content`.
QByteArray dotMatrixReport(const QString& content) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport>"
             "<TfrxDMPPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" "
             "LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\" "
             "FontStyle=\"[]\">%1</TfrxDMPPage></TfrxReport>")
      .arg(content)
      .toUtf8();
}

QString title(const QString& objects, double height = 32) {
  return QStringLiteral(
             "<TfrxReportTitle Name=\"ReportTitle1\" Width=\"700\" Height=\"%1\">%2"
             "</TfrxReportTitle>")
      .arg(height)
      .arg(objects);
}

QString dmpMemo(const QString& name, const QString& text, const QString& extra) {
  return QStringLiteral("<TfrxDMPMemoView Name=\"%1\" %2 Text=\"%3\"/>").arg(name, extra, text);
}

// The prepared page drawn as paper, four device pixels to a template pixel.
constexpr int kScale = 4;
QImage paperImage(const PreparedPage& page) {
  QImage image((page.sizePixels() * kScale).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(kScale, kScale);
  renderPage(painter, page, RenderTarget::Paper);
  return image;
}

bool isDark(const QImage& image, double x, double y) {
  return qGray(image.pixel(qRound(x * kScale), qRound(y * kScale))) < 128;
}

// How many device pixels along a straight run are not inked.
int gaps(const QImage& image, QPointF from, QPointF to) {
  const int steps =
      qRound(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) * kScale);
  int missing = 0;
  for (int i = 0; i <= steps; ++i) {
    const QPointF p = from + (to - from) * (double(i) / std::max(1, steps));
    if (!isDark(image, p.x(), p.y())) ++missing;
  }
  return missing;
}

TEST(DotMatrixPage, EveryCharacterTakesOneCellOfItsPitch) {
  struct Case {
    const char* fontStyle;
    double cellWidth;  // pixels
  };
  const Case cases[] = {
      {"[]", kCell},
      {"[fsxBold]", kCell},
      {"[fsx12cpi]", 96.0 / 12},
      {"[fsx15cpi]", 96.0 / 15},
      {"[fsxCondensed]", 96.0 * 7 / 120},  // seventeen characters and a bit to the inch
      {"[fsxWide]", 2 * kCell},
      {"128", 96.0 / 12},  // the same set written as a number: 12 cpi is its eighth flag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontStyle);
    // Placed off the grid by hand: it prints from the cells the designer would put it on.
    const QByteArray xml = dotMatrixReport(
        title(dmpMemo("Pitch", "ABCDEFGHIJ",
                      QStringLiteral("Left=\"30\" Top=\"18\" Width=\"400\" "
                                     "Height=\"16\" FontStyle=\"%1\"")
                          .arg(c.fontStyle)) +
                  dmpMemo("Column", "Z", "Left=\"96\" Top=\"32\" Width=\"96\" Height=\"16\""),
              48));
    QTemporaryDir dir;
    QStringList messages;
    const auto words = pdfWords(printToPdf(xml, dir, nullptr, &messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QRectF pitch = wordBox(words, "ABCDEFGHIJ");
    ASSERT_FALSE(pitch.isEmpty());
    EXPECT_NEAR(pitch.left(), 3 * kCell * kPointsPerPixel, 0.05);
    EXPECT_NEAR(pitch.width(), 10 * c.cellWidth * kPointsPerPixel, 0.05);
    EXPECT_NEAR(wordBox(words, "Z").left(), 10 * kCell * kPointsPerPixel, 0.05);
    // On the second line of the grid.
    EXPECT_NEAR(pitch.center().y(), 1.5 * kRow * kPointsPerPixel, kRow * kPointsPerPixel / 4);
  }
}

// A table framed with box-drawing characters, its head on the title band and one line of the
// frame per data row: the lines join from cell to cell and from band to band.
TEST(DotMatrixPage, BoxDrawingCharactersJoinIntoUnbrokenLines) {
  const QString head = QStringLiteral("┌──┬─────┐&#13;&#10;│№ │Имя  │&#13;&#10;╞══╪═════╡");
  const QByteArray xml = dotMatrixReport(
      title(dmpMemo("Head", head, "Width=\"96\" Height=\"48\""), 48) +
      "<TfrxMasterData Name=\"MasterData1\" Width=\"700\" Height=\"16\" RowCount=\"2\">" +
      dmpMemo("Row", "│[Line#] │Ряд [Line#]│", "Width=\"96\" Height=\"16\"") +
      "</TfrxMasterData><TfrxReportSummary Name=\"Summary\" Width=\"700\" Height=\"16\">" +
      dmpMemo("Foot", "└──┴─────┘", "Width=\"96\" Height=\"16\"") + "</TfrxReportSummary>");
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  const QImage paper = paperImage(prepared.pages[0]);
  const auto middle = [](int cell) { return cell * kCell + kCell / 2; };
  const auto rowMiddle = [](int row) { return row * kRow + kRow / 2; };
  // The outer frame and the column rule, from the first line of the table to the last.
  for (const int column : {0, 3, 9}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(gaps(paper, {middle(column), rowMiddle(0)}, {middle(column), rowMiddle(5)}), 0);
  }
  for (const int row : {0, 5}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(gaps(paper, {middle(0), rowMiddle(row)}, {middle(9), rowMiddle(row)}), 0);
  }
  // The double rule under the head: two lines across the table with white between them away
  // from the columns.
  for (const double offset : {-2.0, 2.0})
    EXPECT_EQ(gaps(paper, {middle(0), rowMiddle(2) + offset}, {middle(9), rowMiddle(2) + offset}),
              0);
  EXPECT_FALSE(isDark(paper, middle(1), rowMiddle(2)));
  EXPECT_FALSE(isDark(paper, middle(6), rowMiddle(2)));
  // Inside a cell of the table nothing is drawn but its text.
  EXPECT_FALSE(isDark(paper, middle(1) + 3, rowMiddle(4) - 6));

  // The texts between the rules stay copyable, each in its cells.
  QTemporaryDir dir;
  const QString path = dir.filePath("table.pdf");
  exportPdf(prepared, path);
  const auto words = pdfWords(path);
  for (const auto& [word, column, length] : {std::tuple{"Имя", 4, 3}, {"Ряд", 4, 3}, {"№", 1, 1}}) {
    SCOPED_TRACE(word);
    const QRectF box = wordBox(words, QString::fromUtf8(word));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.left(), column * kCell * kPointsPerPixel, 0.05);
    EXPECT_NEAR(box.width(), length * kCell * kPointsPerPixel, 0.05);
  }
}

TEST(DotMatrixPage, IsSavedWithItsTextsPitch) {
  const QByteArray xml = dotMatrixReport(
      title(dmpMemo("Small", "a", "Width=\"96\" Height=\"16\" FontStyle=\"[fsxCondensed]\"") +
            "<TfrxDMPCommand Name=\"Reset\" Command=\"#27#64\"/>"));
  const ReportTemplate report = parseTemplate(xml, "t.fr3");
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  const QString saved = QString::fromUtf8(serializeTemplate(report));
  EXPECT_TRUE(saved.contains("FontStyle=\"[fsxCondensed]\"")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("<TfrxDMPCommand Name=\"Reset\"")) << saved.toStdString();
}

}  // namespace
