// How pictures, lines and frames are drawn on paper: see-through picture backgrounds, line
// colours and arrowheads, checked on the PDF's pixels.
#include "fr3_fixture.h"
#include "fr3_saver.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Where the page's content starts: the 10 mm margins, in pixels.
constexpr double kMargin = 10 * 96 / 25.4;

// The colour at a place of the page's content, named when it is near one of the few the tests
// draw with (the PDF's rendering may be a step off).
QString colourAt(const QImage& page, double x, double y) {
  const QColor c(page.pixel(qRound(kMargin + x), qRound(kMargin + y)));
  const std::pair<const char*, QColor> named[] = {{"red", QColor(255, 0, 0)},
                                                  {"blue", QColor(0, 0, 255)},
                                                  {"white", QColor(255, 255, 255)},
                                                  {"black", QColor(0, 0, 0)}};
  for (const auto& [name, colour] : named)
    if (std::abs(c.red() - colour.red()) < 16 && std::abs(c.green() - colour.green()) < 16 &&
        std::abs(c.blue() - colour.blue()) < 16)
      return name;
  return c.name();
}

// Reads a template that must raise no warning.
ReportTemplate readWithoutWarnings(const QByteArray& xml) {
  ReportTemplate report = parseTemplate(xml, "t.fr3");
  EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
  return report;
}

// The designer cannot edit these attributes: a save keeps them as written, and reading the
// saved file back gives the same file.
void expectKeptOnSave(const ReportTemplate& report, const char* attributes) {
  const QByteArray saved = serializeTemplate(report);
  EXPECT_EQ(saved, serializeTemplate(parseTemplate(saved, "t.fr3")));
  EXPECT_TRUE(saved.contains(attributes));
}

// A logo as pictures come: a black square on a white background, 8 by 8.
QString logoPropData() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1((QByteArray("\x0ATPNGObject", 11) + png).toHex().toUpper());
}

// The logo drawn 80 by 80 over a band filled red.
QByteArray logoOnRed(const QString& pictureAttributes) {
  return fr3Report(QStringLiteral("<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"100\" "
                                  "Color=\"255\"><TfrxPictureView Name=\"Logo\" Width=\"80\" "
                                  "Height=\"80\" KeepAspectRatio=\"False\" %1 "
                                  "Picture.PropData=\"%2\"/></TfrxReportTitle>")
                       .arg(pictureAttributes, logoPropData()));
}

}  // namespace

TEST(PictureTransparency, ThePicturesTransparentColourShowsWhatLiesUnderIt) {
  struct Case {
    const char* attributes;
    const char* corner;
    const char* middle;
  };
  const Case cases[] = {
      {"", "white", "black"},
      {"Transparent=\"False\" TransparentColor=\"16777215\"", "white", "black"},
      {"Transparent=\"True\"", "red", "black"},  // white unless said otherwise
      {"Transparent=\"True\" TransparentColor=\"clWhite\"", "red", "black"},
      {"Transparent=\"True\" TransparentColor=\"0\"", "white", "red"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    const QByteArray xml = logoOnRed(c.attributes);
    const ReportTemplate report = readWithoutWarnings(xml);
    QTemporaryDir dir;
    const QImage page = pdfPageImage(printToPdf(xml, dir));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(colourAt(page, 5, 5), c.corner);
    EXPECT_EQ(colourAt(page, 40, 40), c.middle);
    EXPECT_EQ(colourAt(page, 90, 40), "red") << "the band beside the picture";
    expectKeptOnSave(report, c.attributes);
  }
}

namespace {

bool inked(const QImage& page, double x, double y) {
  return qGray(page.pixel(qRound(kMargin + x), qRound(kMargin + y))) < 160;
}

// A line 200 pixels long across the band at y = 50, from x = 20 to x = 220, with heads 40
// long reaching 16 to each side.
QByteArray arrowLine(const QString& attributes) {
  return fr3Report(
      QStringLiteral("<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"100\">"
                     "<TfrxLineView Name=\"Pointer\" Left=\"20\" Top=\"50\" Width=\"200\" "
                     "Height=\"0\" Color=\"255\" Frame.Width=\"2\" ArrowLength=\"40\" "
                     "ArrowWidth=\"16\" %1/></TfrxReportTitle>")
          .arg(attributes));
}

}  // namespace

TEST(LineArrows, HeadsAreDrawnAtTheEndsAskedForOpenOrSolid) {
  struct Case {
    const char* attributes;
    bool startHead, endHead, solid;
  };
  const Case cases[] = {
      {"", false, false, false},
      {"ArrowEnd=\"True\"", false, true, false},
      {"ArrowStart=\"True\" ArrowSolid=\"True\"", true, false, true},
      {"ArrowStart=\"True\" ArrowEnd=\"True\" ArrowSolid=\"True\"", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    const QByteArray xml = arrowLine(c.attributes);
    const ReportTemplate report = readWithoutWarnings(xml);
    QTemporaryDir dir;
    const QImage page = pdfPageImage(printToPdf(xml, dir));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(inked(page, 120, 50)) << "the line itself";
    // Half-way along a head its sides are 8 pixels out from the line; a solid head is filled
    // between them.
    for (const auto& [x, hasHead] : {std::pair(40.0, c.startHead), std::pair(200.0, c.endHead)}) {
      EXPECT_EQ(inked(page, x, 58), hasHead) << x;
      EXPECT_EQ(inked(page, x, 42), hasHead) << x;
      EXPECT_EQ(inked(page, x, 54), hasHead && c.solid) << x;
    }
    expectKeptOnSave(report, c.attributes);
  }
}

TEST(DropShadow, AFramedBoxCastsItsShadowDownAndRight) {
  struct Case {
    const char* attributes;
    const char* right;   // beside the box's right side, half-way down
    const char* below;   // under the box, half-way across
    const char* corner;  // beside the box's top right corner, above where the shadow starts
  };
  const Case cases[] = {
      {"", "white", "white", "white"},
      {"Frame.DropShadow=\"False\" Frame.ShadowColor=\"255\"", "white", "white", "white"},
      {"Frame.DropShadow=\"True\"", "black", "black", "white"},
      {"Frame.DropShadow=\"True\" Frame.ShadowWidth=\"10\" Frame.ShadowColor=\"255\"", "red", "red",
       "white"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    const QByteArray xml = fr3Report(
        QStringLiteral("<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"100\">"
                       "<TfrxMemoView Name=\"Stamp\" Left=\"20\" Top=\"20\" Width=\"100\" "
                       "Height=\"40\" Frame.Typ=\"15\" %1 Text=\"ОПЛАЧЕНО\"/></TfrxReportTitle>")
            .arg(c.attributes));
    const ReportTemplate report = readWithoutWarnings(xml);
    QTemporaryDir dir;
    const QString pdf = printToPdf(xml, dir);
    EXPECT_EQ(pdfText(pdf).simplified(), "ОПЛАЧЕНО");
    const QImage page = pdfPageImage(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(colourAt(page, 122.5, 40), c.right);
    EXPECT_EQ(colourAt(page, 70, 62.5), c.below);
    EXPECT_EQ(colourAt(page, 122.5, 21), c.corner);
    expectKeptOnSave(report, c.attributes);
  }
}
