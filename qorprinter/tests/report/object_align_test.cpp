// Objects pinned in their band: to an edge, the middle, across the room the others leave, or to
// the bottom of a band that has grown with its text.
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "template_builder.h"
#include "units.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

QRectF itemRect(const PreparedPage& page, const QString& name) {
  for (const PreparedItem& item : page.items)
    if (item.objectName == name) return item.rect;
  return {};
}

}  // namespace

TEST(ObjectAlign, ObjectsKeepToTheirEdgesOfTheBandAsItGrows) {
  const QString longText = QString("слово ").repeated(60);
  const ReportTemplate loaded = parseTemplate(
      fr3Report(
          "<TfrxReportTitle Name=\"Title\" Top=\"0\" Width=\"700\" Height=\"60\" "
          "Stretched=\"True\">"
          // A row of cells against the left edge, in the order they stand: the hidden first one
          // leaves its place to the next.
          "<TfrxMemoView Name=\"Hidden\" Align=\"baLeft\" Width=\"50\" Height=\"20\" "
          "Visible=\"False\" Text=\"h\"/>"
          "<TfrxMemoView Name=\"Third\" Align=\"baLeft\" Left=\"300\" Width=\"40\" "
          "Height=\"20\" Text=\"3\"/>"
          "<TfrxMemoView Name=\"Second\" Align=\"baLeft\" Left=\"80\" Width=\"30\" "
          "Height=\"20\" Text=\"2\"/>"
          // In a row of its own it starts at the edge.
          "<TfrxMemoView Name=\"Below\" Align=\"baLeft\" Left=\"200\" Top=\"40\" Width=\"30\" "
          "Height=\"20\" Text=\"b\"/>"
          "<TfrxMemoView Name=\"Total\" Align=\"baRight\" Width=\"100\" Height=\"20\" "
          "Text=\"t\"/>"
          "<TfrxMemoView Name=\"Heading\" Align=\"baWidth\" Left=\"50\" Top=\"20\" Width=\"10\" "
          "Height=\"20\" Text=\"h\"/>"
          "<TfrxMemoView Name=\"Stamp\" Align=\"baCenter\" Top=\"20\" Width=\"100\" "
          "Height=\"20\" Text=\"s\"/>"
          "<TfrxMemoView Name=\"Body\" Left=\"400\" Top=\"40\" Width=\"200\" Height=\"20\" "
          "StretchMode=\"smActualHeight\" Text=\"" +
          longText +
          "\"/>"
          "<TfrxMemoView Name=\"Signature\" Align=\"baBottom\" Left=\"5\" Top=\"0\" "
          "Width=\"200\" Height=\"20\" Text=\"подпись\"/>"
          "<TfrxShapeView Name=\"Back\" Align=\"baClient\" Width=\"1\" Height=\"1\"/>"
          "</TfrxReportTitle>"),
      "t.fr3");
  EXPECT_FALSE(loaded.warnings.join('\n').contains("Align"))
      << loaded.warnings.join('\n').toStdString();
  // Saved and read back, the objects keep their alignment.
  const ReportTemplate report = parseTemplate(serializeTemplate(loaded), "t.fr3");
  const PreparedReport prepared = prepareReport(report, nullptr);
  ASSERT_EQ(prepared.pages.size(), 1u);
  const PreparedPage& page = prepared.pages[0];
  const QPointF origin(10 * kPixelsPerMm, 10 * kPixelsPerMm);
  const double bandHeight = itemRect(page, "Body").translated(-origin).bottom();
  ASSERT_GT(bandHeight, 100);  // the long text has grown the band

  const struct {
    const char* name;
    QRectF expected;
  } cases[] = {
      {"Second", QRectF(0, 0, 30, 20)},
      {"Third", QRectF(30, 0, 40, 20)},
      {"Below", QRectF(0, 40, 30, 20)},
      {"Total", QRectF(600, 0, 100, 20)},
      {"Heading", QRectF(0, 20, 700, 20)},
      {"Stamp", QRectF(300, 20, 100, 20)},
      {"Signature", QRectF(5, bandHeight - 20, 200, 20)},
      {"Back", QRectF(0, 0, 700, bandHeight)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(itemRect(page, c.name).translated(-origin), c.expected) << c.name;
}
