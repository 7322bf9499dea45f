// Templates as organisers make them in their designer: objects lying on the page outside bands,
// title and page header order, column bands, barcodes, page backgrounds, pictures from fields,
// system and cross-platform colours, dot-matrix pages; printed to PDF and read back.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "page_renderer.h"
#include "report_dataset.h"
#include "support/pdf_text.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// One template pixel is 1/96 inch and a point is 1/72 inch, so a pixel is 0.75 points; the PDF
// word boxes below are in points.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// A millimetre is 72 / 25.4 ≈ 2.835 points, so a 10 mm margin is about 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// An 8 × 8 PNG of one solid colour, used as picture data whose colour can be checked pixel by
// pixel on the rendered paper.
QByteArray pngOf(QColor color) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The prepared page drawn as paper at 96 dpi.
QImage paperImage(const PreparedPage& page) {
  // The image takes the page's size in pixels, and the white fill stands for blank paper, so
  // anything left white was never painted by the renderer.
  QImage image(page.sizePixels().toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderPage(painter, page, RenderTarget::Paper);
  return image;
}

// Share of dark pixels inside `rect` of the image.
double darkShare(const QImage& image, const QRect& rect) {
  int dark = 0, all = 0;
  // QRect's right() and bottom() are inclusive, so both loops run to them; every visited pixel
  // counts toward `all`, and a pixel counts as dark below gray level 100.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x, ++all)
      if (qGray(image.pixel(x, y)) < 100) ++dark;
  // An empty rectangle visits no pixels and gives 0 instead of dividing by zero.
  return all ? double(dark) / all : 0;
}

// A memo on a band or page; geometry in template pixels.
QString memo(const QString& name, const QString& text, double left, double top,
             const QString& extra = {}) {
  // Each memo is 300 × 20 template pixels. The text and the extra attributes are filled into %4
  // and %5 in one arg() call, so a marker such as "%5" inside the text is not replaced a second
  // time.
  return QStringLiteral(
             "<TfrxMemoView Name=\"%1\" Left=\"%2\" Top=\"%3\" Width=\"300\" "
             "Height=\"20\" Text=\"%4\" %5/>")
      .arg(name)
      .arg(left)
      .arg(top)
      .arg(text, extra);
}

}  // namespace

// Each data row is 600 pixels tall. An A4 page with 10 mm margins leaves about 1047 pixels, so two
// rows never fit on one page and the three rows need three pages.
TEST(FieldTemplates, ObjectsOnThePageItselfPrintOnEveryPageWithThatPagesData) {
  // Three rows too tall to share a page, and a page object that numbers the sheets.
  const QByteArray threePages = fr3Report(
      memo("Sender", "Отправитель: школа", 378, 0) + memo("Sheet", "Лист [Page#]", 0, 1000) +
      "<TfrxMasterData Name=\"MasterData1\" Top=\"40\" Height=\"600\" Width=\"718\" "
      "RowCount=\"3\">" +
      memo("Row", "Строка [Line#]", 0, 30) + "</TfrxMasterData>");
  // The temporary directory must outlive every pdfWords and pdfText call, because printToPdf
  // writes the PDF inside it.
  QTemporaryDir dir;
  const QString path = printToPdf(threePages, dir);
  ASSERT_EQ(pdfPageCount(path), 3);
  // Objects placed on the page outside any band must print on each sheet, and [Page#] and the
  // row's [Line#] must both match that sheet's number.
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const auto words = pdfWords(path, page);
    const QRectF sender = wordBox(words, "Отправитель:");
    ASSERT_FALSE(sender.isEmpty());
    // Worked value: 10 mm ≈ 28.35 pt, plus (378 + 2) px × 0.75 = 285 pt, gives about 313.35 pt.
    // The text starts two pixels inside the memo's left edge.
    EXPECT_NEAR(sender.left(), 10 * kPointsPerMm + (378 + 2) * kPointsPerPixel, 2);
    // The top is 28.35 pt plus one pixel (0.75 pt), about 29.1 pt, with 3 pt of tolerance.
    EXPECT_NEAR(sender.top(), 10 * kPointsPerMm + 1 * kPointsPerPixel, 3);
    EXPECT_TRUE(pdfText(path, page).contains(QStringLiteral("Лист %1").arg(page)));
    EXPECT_TRUE(pdfText(path, page).contains(QStringLiteral("Строка %1").arg(page)));
  }

  // A label sheet: the page repeats per row of its data set, its objects showing that row.
  MemoryDataSet addresses("Адреса", {"NAME"}, {{"Иванову И. И."}, {"Петрову П. П."}});
  // The registry only holds a pointer to `addresses`, so the data set has to outlive the
  // printToPdf call below.
  DataSetRegistry registry;
  registry.add(&addresses);
  const QByteArray labels =
      fr3Report(memo("Name", "[Адреса.&quot;NAME&quot;]", 0, 0), "DataSetName=\"Адреса\"");
  const QString labelPath = printToPdf(labels, dir, &registry);
  // Two rows in the data set give two pages, and each page shows only its own row.
  ASSERT_EQ(pdfPageCount(labelPath), 2);
  EXPECT_TRUE(pdfText(labelPath, 1).contains("Иванову И. И."));
  EXPECT_TRUE(pdfText(labelPath, 2).contains("Петрову П. П."));
}

TEST(FieldTemplates, TheTitleComesAboveThePageHeaderUnlessTheTemplateSaysOtherwise) {
  // The page header comes first in the XML and the title has the smaller Top, so the order of the
  // bands on paper has to come from the TitleBeforeHeader setting.
  const QString bands =
      "<TfrxPageHeader Name=\"PageHeader1\" Top=\"100\" Height=\"30\" Width=\"718\">" +
      memo("Head", "Шапка", 0, 0) + "</TfrxPageHeader>" +
      "<TfrxReportTitle Name=\"ReportTitle1\" Top=\"20\" Height=\"30\" Width=\"718\">" +
      memo("Title", "Заголовок", 0, 0) + "</TfrxReportTitle>";
  struct Case {
    const char* pageAttributes;
    bool titleFirst;
  };
  // With no attribute at all, the title is expected above the header, the same as with
  // TitleBeforeHeader="True".
  for (const Case& c : {Case{"", true}, Case{"TitleBeforeHeader=\"True\"", true},
                        Case{"TitleBeforeHeader=\"False\"", false}}) {
    SCOPED_TRACE(c.pageAttributes);
    QTemporaryDir dir;
    const auto words = pdfWords(printToPdf(fr3Report(bands, c.pageAttributes), dir));
    const QRectF title = wordBox(words, "Заголовок"), head = wordBox(words, "Шапка");
    ASSERT_FALSE(title.isEmpty());
    ASSERT_FALSE(head.isEmpty());
    // The comparison decides which band is higher on the page: a smaller top in PDF text
    // coordinates is higher on the sheet.
    EXPECT_EQ(title.top() < head.top(), c.titleFirst);
  }
}

TEST(FieldTemplates, ColumnHeaderAndFooterPrintOnEveryPageAboveThePageFooter) {
  // The bands appear in the XML out of page order, so the checks below show that printing orders
  // them by kind and not by their position in the template.
  const QByteArray xml = fr3Report(
      "<TfrxPageFooter Name=\"PageFooter1\" Top=\"900\" Height=\"30\" Width=\"718\">" +
      memo("Foot", "Подвал", 0, 0) + "</TfrxPageFooter>" +
      "<TfrxColumnHeader Name=\"ColumnHeader1\" Top=\"20\" Height=\"30\" Width=\"718\">" +
      memo("Columns", "Колонки", 0, 0) + "</TfrxColumnHeader>" +
      "<TfrxColumnFooter Name=\"ColumnFooter1\" Top=\"800\" Height=\"30\" Width=\"718\">" +
      memo("ColumnsEnd", "Конец", 0, 0) + "</TfrxColumnFooter>" +
      "<TfrxMasterData Name=\"MasterData1\" Top=\"100\" Height=\"600\" Width=\"718\" "
      "RowCount=\"2\">" +
      memo("Row", "Строка", 0, 0) + "</TfrxMasterData>");
  QTemporaryDir dir;
  const QString path = printToPdf(xml, dir);
  // Two 600-pixel rows cannot share one page, so the output has two pages, and each page repeats
  // the column header and footer.
  ASSERT_EQ(pdfPageCount(path), 2);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const auto words = pdfWords(path, page);
    const QRectF columns = wordBox(words, "Колонки"), row = wordBox(words, "Строка"),
                 end = wordBox(words, "Конец"), foot = wordBox(words, "Подвал");
    // An empty box means the word was not found on that page, and every order check after it would
    // be meaningless, so the loop stops there.
    for (const QRectF& box : {columns, row, end, foot}) ASSERT_FALSE(box.isEmpty());
    EXPECT_LT(columns.top(), row.top());
    EXPECT_LT(row.top(), end.top());
    EXPECT_LT(end.top(), foot.top());
    // The page footer sits on the bottom margin, the column footer right above it.
    EXPECT_NEAR(foot.top(), (297 - 10) * kPointsPerMm - (30 - 1) * kPointsPerPixel, 3);
    // The column footer sits one band height, 30 px = 22.5 pt, above the page footer.
    EXPECT_NEAR(end.top(), foot.top() - 30 * kPointsPerPixel, 3);
  }
}

TEST(FieldTemplates, BarcodesDrawTheirBarsAndTheTextUnderThem) {
  struct Case {
    const char* element;
    const char* barType;
    QString source;   // attributes giving the data
    QString printed;  // what pdftotext reads under the bars; empty for 2D symbols
  };
  // One case names the data through Expression and another through a data-set field, so the data
  // reaches the symbol by every route and not only through Text.
  const Case cases[] = {
      {"TfrxBarCodeView", "bcCode128", "Text=\"QOR-2025\"", "QOR-2025"},
      {"TfrxBarCodeView", "bcCode_2_5_interleaved", "Text=\"12345678\"", "12345678"},
      // The check digit is added to twelve digits, printed in the standard's groups.
      {"TfrxBarCodeView", "bcCodeEAN13", "Text=\"460123456789\"", "4 601234 567893"},
      {"TfrxBarCodeView", "bcCode128", "Expression=\"'AB' + 'C7'\"", "ABC7"},
      {"TfrxBarCodeView", "bcCode128", "DataSetName=\"Коды\" DataField=\"CODE\"", "K-77"},
      {"TfrxBarcode2DView", "bcCodeQR", "Text=\"Привет, Qor\"", ""},
  };
  // One row with CODE "K-77" feeds the case that is bound to a data field.
  MemoryDataSet codes("Коды", {"CODE"}, {{"K-77"}});
  DataSetRegistry registry;
  registry.add(&codes);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.barType) + " " + c.source.toStdString());
    const QByteArray xml = fr3Report(
        QStringLiteral("<TfrxReportTitle Name=\"ReportTitle1\" Top=\"0\" Height=\"200\" "
                       "Width=\"718\"><%1 Name=\"BarCode1\" Left=\"100\" Top=\"10\" "
                       "Width=\"250\" Height=\"150\" BarType=\"%2\" %3/></TfrxReportTitle>")
            .arg(c.element, c.barType, c.source));
    // The report is prepared directly instead of through printToPdf, so its messages and its
    // single page can be checked before export.
    const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), &registry);
    EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
    ASSERT_EQ(prepared.pages.size(), 1u);
    const QImage paper = paperImage(prepared.pages[0]);
    // 37.8 px is the 10 mm margin at 96 dpi (10 / 25.4 × 96). The box starts at the symbol's Left
    // 100 and Top 10 and covers the upper 120 of its 150 pixels.
    const QRect box = QRectF(QPointF(37.8 + 100, 37.8 + 10), QSizeF(250, 120)).toRect();
    // More than a fifth of the box has to be dark for the bars or the 2D symbol to count as drawn.
    EXPECT_GT(darkShare(paper, box), 0.2);
    // A 20 × 20 patch in the top-left margin must stay almost white, so nothing is painted outside
    // the symbol.
    EXPECT_LT(darkShare(paper, QRect(10, 10, 20, 20)), 0.01);

    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    exportPdf(prepared, path);
    const QString text = pdfText(path).simplified();
    // 1D symbols must show their human-readable text. For the QR case, the PDF must hold no
    // extractable text at all.
    if (!c.printed.isEmpty())
      EXPECT_TRUE(text.contains(c.printed)) << text.toStdString();
    else
      EXPECT_TRUE(text.isEmpty()) << text.toStdString();
  }
}

TEST(FieldTemplates, DataABarcodeCannotHoldIsReportedByObjectName) {
  // One memo carries a non-digit EAN-13 text and the other an unknown BarType; each problem must
  // name its object or the bad type.
  const QByteArray xml = fr3Report(
      "<TfrxReportTitle Name=\"ReportTitle1\" Top=\"0\" Height=\"200\" Width=\"718\">"
      "<TfrxBarCodeView Name=\"Ean1\" Width=\"200\" Height=\"80\" BarType=\"bcCodeEAN13\" "
      "Text=\"ДВА\"/><TfrxBarCodeView Name=\"Odd1\" Top=\"100\" Width=\"200\" Height=\"80\" "
      "BarType=\"bcNoSuchCode\" Text=\"1\"/></TfrxReportTitle>");
  // No registry is passed, because neither barcode reads a data set.
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  const QString messages = prepared.messages.join('\n');
  EXPECT_TRUE(messages.contains("Ean1")) << messages.toStdString();
  EXPECT_TRUE(messages.contains("bcNoSuchCode")) << messages.toStdString();
  // Even with both problems, preparation still gives its one page instead of failing.
  EXPECT_EQ(prepared.pages.size(), 1u);
}

TEST(FieldTemplates, PageBackgroundPictureAndFrameLieUnderEverything) {
  // The picture data is an 11-byte prefix followed by the PNG bytes, written as uppercase hex.
  const QString picture = QString::fromLatin1(
      (QByteArray("\x0ATPNGObject", 11) + pngOf(QColor(255, 0, 0))).toHex().toUpper());
  const QByteArray xml =
      fr3Report("<TfrxReportTitle Name=\"ReportTitle1\" Top=\"0\" Height=\"30\" Width=\"718\">" +
                    memo("Title", "Грамота", 0, 0) + "</TfrxReportTitle>",
                QStringLiteral("BackPicture.PropData=\"%1\" Frame.Typ=\"15\" Frame.Width=\"4\" "
                               "Frame.Color=\"16711680\"")
                    .arg(picture));
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  const QImage paper = paperImage(prepared.pages[0]);
  // The red picture fills the whole sheet, margins included, and the frame's colour is drawn over
  // it.
  EXPECT_EQ(QColor(paper.pixel(400, 600)), QColor(255, 0, 0));   // the picture fills the sheet
  EXPECT_EQ(QColor(paper.pixel(2, 2)), QColor(255, 0, 0));       // margins included
  // x = 38 is the left margin line at about 37.8 px, and y = 1084 is the bottom one: 297 mm is
  // about 1122.5 px, minus 37.8 px, gives about 1084.7 px. The frame is 4 px wide, so both samples
  // fall on it.
  EXPECT_EQ(QColor(paper.pixel(38, 600)), QColor(0, 0, 255));    // the frame on the left margin
  EXPECT_EQ(QColor(paper.pixel(400, 1084)), QColor(0, 0, 255));  // ...and on the bottom one
  QTemporaryDir dir;
  const QString path = dir.filePath("out.pdf");
  exportPdf(prepared, path);
  // The title text must still reach the PDF on top of the background.
  EXPECT_TRUE(pdfText(path).contains("Грамота"));
}

TEST(FieldTemplates, APictureBoundToAFieldShowsEachRowsImage) {
  MemoryDataSet photos("Фото", {"IMG"},
                       {{pngOf(QColor(0, 160, 0))}, {pngOf(QColor(0, 0, 200))}, {QByteArray()}});
  DataSetRegistry registry;
  registry.add(&photos);
  const QByteArray xml = fr3Report(
      "<TfrxMasterData Name=\"MasterData1\" Top=\"0\" Height=\"120\" Width=\"718\" "
      "DataSetName=\"Фото\"><TfrxPictureView Name=\"Photo\" Left=\"0\" Top=\"0\" Width=\"100\" "
      "Height=\"100\" DataSetName=\"Фото\" DataField=\"IMG\" KeepAspectRatio=\"False\"/>"
      "</TfrxMasterData>");
  // KeepAspectRatio="False" stretches each 8 × 8 PNG over the full 100 × 100 picture.
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), &registry);
  EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
  const QImage paper = paperImage(prepared.pages.at(0));
  // 88 = 38 px margin + 50, the centre of the first row's picture. Each later row is 120 px (the
  // band height) lower.
  EXPECT_EQ(QColor(paper.pixel(88, 88)), QColor(0, 160, 0));
  EXPECT_EQ(QColor(paper.pixel(88, 88 + 120)), QColor(0, 0, 200));
  EXPECT_EQ(QColor(paper.pixel(88, 88 + 240)), QColor(Qt::white));  // an empty field
}

TEST(FieldTemplates, FillColoursOfEveryFormPaintAsTheDesignerShowsThem) {
  struct Case {
    const char* reportAttributes;
    const char* fill;  // attributes of an empty text box
    QColor expected;
  };
  // This report attribute switches colour parsing to the cross-platform form, where the numbers
  // carry alpha and are read differently from the classic form.
  const char* fmx = "ReportOptions.IsFMXReport=\"True\"";
  const Case cases[] = {
      {"", "", QColor(Qt::white)},  // no colour given: transparent
      {"", "Color=\"255\"", QColor(255, 0, 0)},
      {"", "Color=\"-16777201\"", QColor(0xF0, 0xF0, 0xF0)},  // button face
      {"", "Fill.BackColor=\"clInfoBk\"", QColor(0xFF, 0xFF, 0xE1)},
      {"", "Fill.BackColor=\"clNone\"", QColor(Qt::white)},
      {fmx, "Fill.BackColor=\"4294901760\"", QColor(255, 0, 0)},  // 0xFFFF0000
      {fmx, "Fill.BackColor=\"$FF0000FF\"", QColor(0, 0, 255)},
      {fmx, "Fill.BackColor=\"0\"", QColor(Qt::white)},  // alpha 0: transparent
      {fmx, "Fill.BackColor=\"claWhite\"", QColor(Qt::white)},
  };
  // Text in the cross-platform designer's own text fill.
  {
    // An FMX text fill colour must become the memo's own font colour, so parentFont must be off;
    // the expected value 0x0000FF is in the same colour form the loader test expects for clRed.
    const ReportTemplate report = parseTemplate(
        fr3Report(QStringLiteral("<TfrxMemoView Name=\"Red\" Width=\"300\" Height=\"30\" "
                                 "TextFill.Color=\"4294901760\" Text=\"x\"/>"),
                  {}, fmx),
        "t.fr3");
    const auto* red = static_cast<const MemoObject*>(report.findObject("Red"));
    EXPECT_FALSE(red->parentFont);
    EXPECT_EQ(red->font.color, 0x0000FF);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reportAttributes) + " " + c.fill);
    // "Box" is an empty 100 × 50 memo carrying the fill under test. "Ink" is solid block
    // characters with no colour of its own, used to check the default text colour.
    QString page = QStringLiteral(
                       "<TfrxReportTitle Name=\"ReportTitle1\" Height=\"100\" Width=\"718\">"
                       "<TfrxMemoView Name=\"Box\" Width=\"100\" Height=\"50\" %1/>"
                       "<TfrxMemoView Name=\"Ink\" Top=\"60\" Width=\"300\" Height=\"30\" "
                       "Font.Height=\"-24\" Text=\"██████\"/></TfrxReportTitle>")
                       .arg(c.fill);
    // Empty page attributes give A4 with 10 mm margins, so the box starts at pixel 38 on both
    // axes.
    const ReportTemplate report = parseTemplate(fr3Report(page, {}, c.reportAttributes), "t.fr3");
    // Every colour form in the table must be read without a warning, including the system colour
    // names and the $-prefixed hex.
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
    const QImage paper = paperImage(prepareReport(report, nullptr).pages.at(0));
    // (38 + 50, 38 + 25) is the centre of the 100 × 50 box.
    EXPECT_EQ(QColor(paper.pixel(38 + 50, 38 + 25)), c.expected);
    // A text without a colour of its own prints black in every form.
    EXPECT_GT(darkShare(paper, QRect(38 + 10, 38 + 70, 40, 10)), 0.5);

    // Saved back in the form it came in.
    const ReportTemplate reloaded = parseTemplate(serializeTemplate(report), "saved.fr3");
    // Saving and reloading must give the same fill colour, so each form must be written back in a
    // way that reads to the same value.
    EXPECT_EQ(static_cast<const MemoObject*>(reloaded.findObject("Box"))->fillColor,
              static_cast<const MemoObject*>(report.findObject("Box"))->fillColor);
  }
}

// Gradient boxes behind headers: the colour runs from the start colour to the end one, across
// the box or down it; older designers write the start colour as the object's "Color", and saving
// keeps it so.
TEST(FieldTemplates, GradientsRunFromTheirStartColourToTheirEndColour) {
  // "Across" gives its start colour in the older Color attribute and "Down" in BeginColor; both
  // must be read as the start colour.
  const QByteArray xml = fr3Report(
      "<TfrxReportTitle Name=\"ReportTitle1\" Top=\"0\" Height=\"200\" Width=\"718\">"
      "<TfrxGradientView Name=\"Across\" Left=\"0\" Top=\"0\" Width=\"400\" Height=\"50\" "
      "Style=\"gsHorizontal\" Color=\"255\" EndColor=\"16711680\"/>"
      "<TfrxGradientView Name=\"Down\" Left=\"0\" Top=\"100\" Width=\"400\" Height=\"100\" "
      "Style=\"gsVertical\" BeginColor=\"65280\" EndColor=\"0\"/></TfrxReportTitle>");
  const ReportTemplate report = parseTemplate(xml, "t.fr3");
  // A warning naming TfrxGradientView would mean the element was kept without being understood, so
  // gradients must not appear among the warnings.
  EXPECT_FALSE(report.warnings.join('\n').contains("TfrxGradientView"))
      << report.warnings.join('\n').toStdString();
  const PreparedReport prepared = prepareReport(report, nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  const QImage paper = paperImage(prepared.pages[0]);
  // The band starts at the 10 mm margin (38 pixels).
  const auto at = [&](int x, int y) { return QColor(paper.pixel(38 + x, 38 + y)); };
  // Samples taken three to four pixels in from each end are close enough to the ends to show
  // nearly pure start and end colours.
  EXPECT_GT(at(3, 25).red(), 240);     // red at the left...
  EXPECT_GT(at(396, 25).blue(), 240);  // ...blue at the right
  EXPECT_LT(at(396, 25).red(), 15);
  EXPECT_GT(at(200, 103).green(), 240);  // green at the top...
  EXPECT_LT(at(200, 196).green(), 15);   // ...black at the bottom

  const QString saved = QString::fromUtf8(serializeTemplate(report));
  // The older attribute name is kept on save: Across still carries Color and Down still carries
  // BeginColor.
  EXPECT_TRUE(saved.contains(QRegularExpression("Across[^>]* Color=\"255\"")))
      << saved.toStdString();
  EXPECT_TRUE(saved.contains(QRegularExpression("Down[^>]* BeginColor=\"65280\"")));
  // A second save of the reloaded text must be byte-identical, so the output has a fixed point.
  EXPECT_EQ(serializeTemplate(parseTemplate(saved.toUtf8(), "saved.fr3")), saved.toUtf8());
}

TEST(FieldTemplates, ADotMatrixPagePrintsItsTexts) {
  // The XML is written by hand because fr3Report only builds TfrxReportPage pages, so the DMP page
  // states its own paper size.
  const QByteArray xml =
      "<TfrxReport><TfrxDMPPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\">"
      "<TfrxDMPMemoView Name=\"Caption\" Width=\"400\" Height=\"20\" Text=\"Накладная\" "
      "FontStyle=\"[]\"/>"
      "<TfrxMasterData Name=\"MasterData1\" Top=\"40\" Height=\"20\" Width=\"718\" "
      "RowCount=\"2\"><TfrxDMPMemoView Name=\"Line\" Width=\"400\" Height=\"20\" "
      "Text=\"Позиция [Line#]\"/></TfrxMasterData></TfrxDMPPage></TfrxReport>";
  QTemporaryDir dir;
  QStringList messages;
  // Any message from preparing the dot-matrix page is collected through the last argument and must
  // stay empty.
  const QString path = printToPdf(xml, dir, nullptr, &messages);
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains("Накладная")) << text.toStdString();
  EXPECT_TRUE(text.contains("Позиция 1"));
  EXPECT_TRUE(text.contains("Позиция 2"));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  // Saved back as the same kinds of elements.
  const QString saved = QString::fromUtf8(serializeTemplate(parseTemplate(xml, "t.fr3")));
  EXPECT_TRUE(saved.contains("<TfrxDMPPage"));
  // Both DMP memos, the caption and the one inside the band, are written back under their own
  // element name.
  EXPECT_EQ(saved.count("<TfrxDMPMemoView"), 2);
}

// The script runs now (its handlers are no longer named as skipped); what is skipped is said once.
TEST(FieldTemplates, EverySkippedKindIsWarnedAboutOnce) {
  // Two charts and two Columns attributes appear, so the test can show that each skipped kind is
  // named only once however often it appears.
  const QByteArray xml = fr3Report(
      "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Width=\"718\" RowCount=\"1\" "
      "OnBeforePrint=\"MasterData1OnBeforePrint\">" +
          memo("Memo1", "a", 0, 0, "OnBeforePrint=\"Memo1OnBeforePrint\" Columns=\"2\"") +
          memo("Memo2", "b", 0, 0, "Columns=\"3\"") +
          "<TfrxChartView Name=\"Chart1\"/><TfrxChartView Name=\"Chart2\"/>"
          "</TfrxMasterData><TfrxGaugeView Name=\"Gauge1\"/>",
      {}, "ScriptText.Text=\"begin ShowMessage('x') end.\"");
  // Only loading is needed here, because the warnings come from parsing and not from preparation.
  const QStringList warnings = parseTemplate(xml, "t.fr3").warnings;
  const QString all = warnings.join('\n');
  for (const char* named : {"TfrxChartView", "TfrxGaugeView", "Columns"})
    EXPECT_TRUE(all.contains(named)) << named << "\n" << all.toStdString();
  // OnBeforePrint handlers must not be warned about, because the script that holds them is run.
  EXPECT_FALSE(all.contains("OnBeforePrint")) << all.toStdString();
  EXPECT_EQ(all.count("TfrxChartView"), 1) << all.toStdString();
  EXPECT_EQ(all.count("Columns"), 1) << all.toStdString();
}

TEST(FieldTemplates, SavingKeepsTheOrderOfKeptElementsAndFractionalFontHeights) {
  // The kept but not understood chart and gauge sit between understood memos, both inside the band
  // and directly on the page.
  const QByteArray xml = fr3Report(
      "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Width=\"718\" RowCount=\"1\">" +
      memo("First", "a", 0, 0) + "<TfrxChartView Name=\"Middle\"/>" +
      memo("Last", "b", 0, 0, "ParentFont=\"False\" Font.Name=\"Arial\" Font.Height=\"-13.5\"") +
      "</TfrxMasterData><TfrxGaugeView Name=\"Between\"/>" +
      memo("OnPage", "c", 0, 0, "Font.Size=\"10.5\""));
  const QString saved = QString::fromUtf8(serializeTemplate(parseTemplate(xml, "t.fr3")));
  const QStringList order = {"\"First\"", "\"Middle\"", "\"Last\"", "\"Between\"", "\"OnPage\""};
  // Each name must come after the one before it in the saved text, so kept elements stay in their
  // place among the others.
  for (qsizetype i = 1; i < order.size(); ++i)
    EXPECT_LT(saved.indexOf(order[i - 1]), saved.indexOf(order[i])) << order[i].toStdString();
  EXPECT_TRUE(saved.contains("Font.Height=\"-13.5\"")) << saved.toStdString();
  // Worked value: 10.5 pt × 96 / 72 = 14 px, so Font.Size 10.5 is saved as Font.Height -14, while
  // the explicit -13.5 is kept with its fraction.
  EXPECT_TRUE(saved.contains("Font.Height=\"-14\""));  // 10.5 points
  // Loading and saving the saved text again must give the same bytes.
  EXPECT_EQ(serializeTemplate(parseTemplate(saved.toUtf8(), "saved.fr3")), saved.toUtf8());
}
