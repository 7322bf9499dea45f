// A band taller than what is left of the page: split between pages when it allows it (its long
// text cut between whole lines), moved whole to the next page when it does not.
#include "band_split.h"
#include "fr3_fixture.h"
#include "fr3_saver.h"

#include <gtest/gtest.h>

#include <map>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// A page 100 mm tall: 80 mm (302 px) between the margins. A title fills two thirds of it; the
// remarks under it, 600 numbered words, take more than the third left and the next page.
constexpr int kWords = 600;

QByteArray remarks(bool allowSplit) {
  QString words;
  for (int i = 1; i <= kWords; ++i) words += QStringLiteral("w%1 ").arg(i, 3, 10, QChar('0'));
  return fr3Report(
      QStringLiteral(
          "<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"200\">"
          "<TfrxMemoView Name=\"Intro\" Width=\"200\" Height=\"20\" Text=\"intro\"/>"
          "</TfrxReportTitle>"
          "<TfrxReportSummary Name=\"Remarks\" Top=\"220\" Width=\"700\" Height=\"60\" "
          "Stretched=\"True\" %1>"
          "<TfrxMemoView Name=\"Long\" Width=\"700\" Height=\"20\" "
          "StretchMode=\"smActualHeight\" Text=\"%2\"/>"
          "<TfrxMemoView Name=\"Signed\" Top=\"40\" Width=\"200\" Height=\"20\" Text=\"signed\"/>"
          "</TfrxReportSummary>")
          .arg(allowSplit ? "AllowSplit=\"True\"" : "", words),
      "PaperHeight=\"100\"");
}

}  // namespace

TEST(BandSplit, ABandThatMaySplitPrintsWhatFitsAndGoesOnOnTheNextPage) {
  QTemporaryDir dir;
  const QByteArray saved = serializeTemplate(parseTemplate(remarks(true), "t.fr3"));
  ASSERT_TRUE(saved.contains("AllowSplit=\"True\""));
  const QString path = printToPdf(saved, dir);
  ASSERT_EQ(pdfPageCount(path), 3);
  const double contentBottom = 90 * 72 / 25.4;  // points
  QStringList printed;
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const auto words = pdfWords(path, page);
    int numbered = 0;
    for (const auto& w : words) {
      EXPECT_LE(w.box.bottom(), contentBottom) << w.text.toStdString();
      if (w.text.startsWith('w')) {
        printed << w.text;
        ++numbered;
      }
    }
    EXPECT_GT(numbered, 20);  // every page holds several lines of it
  }
  // Every word once, in order: the text goes on from the line where the first page ended.
  QStringList expected;
  for (int i = 1; i <= kWords; ++i) expected << QStringLiteral("w%1").arg(i, 3, 10, QChar('0'));
  EXPECT_EQ(printed, expected);
  // What lay under the text in the band follows its last line.
  const auto last = pdfWords(path, 3);
  EXPECT_GT(wordBox(last, "signed").top(), wordBox(last, "w600").bottom());
}

TEST(BandSplit, ABandThatMayNotSplitMovesWholeToTheNextPage) {
  QTemporaryDir dir;
  const QString path = printToPdf(remarks(false), dir);
  ASSERT_EQ(pdfPageCount(path), 2);
  EXPECT_EQ(pdfText(path, 1).simplified(), "intro");
  const auto words = pdfWords(path, 2);
  EXPECT_NEAR(wordBox(words, "w001").top(), wordBox(pdfWords(path, 1), "intro").top(), 0.5);
}

TEST(BandSplit, TheEmptyRoomAtABandsFootTakesNoPageOfItsOwn) {
  QTemporaryDir dir;
  // 250 px of title leave 52 for a band 100 tall whose only text is at its top.
  const QString path = printToPdf(
      fr3Report("<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"250\"/>"
                "<TfrxReportSummary Name=\"Signatures\" Top=\"260\" Width=\"700\" "
                "Height=\"100\" AllowSplit=\"True\">"
                "<TfrxMemoView Name=\"Sign\" Width=\"200\" Height=\"20\" Text=\"signed\"/>"
                "<TfrxMemoView Name=\"Empty\" Top=\"60\" Width=\"200\" Height=\"20\"/>"
                "</TfrxReportSummary>",
                "PaperHeight=\"100\""),
      dir);
  EXPECT_EQ(pdfPageCount(path), 1);
  EXPECT_EQ(pdfText(path, 1).simplified(), "signed");
}

// Cut 30 px from the band's top: what crosses the cut is cut in two, or moves whole when it
// cannot be cut (a picture, a text whose first line would not fit above the cut).
TEST(BandSplit, WhatCrossesTheCutIsCutInTwoOrMovesWhole) {
  const auto item = [](PreparedItem::Kind kind, const char* name, double top, double height,
                       const char* text = "") {
    PreparedItem i;
    i.kind = kind;
    i.objectName = name;
    i.rect = QRectF(0, top, 200, height);
    i.text = text;
    return i;
  };
  RenderedBand band;
  band.height = 100;
  band.items = {item(PreparedItem::Kind::Shape, "Frame", 0, 100),
                item(PreparedItem::Kind::Text, "Above", 0, 20, "above"),
                item(PreparedItem::Kind::Text, "Late", 25, 20, "late"),
                item(PreparedItem::Kind::Picture, "Photo", 20, 40),
                item(PreparedItem::Kind::Text, "Below", 60, 20, "below")};
  const auto [first, rest] = splitBand(band, 30, 1000);
  EXPECT_EQ(first.height, 30);
  const auto rects = [](const RenderedBand& part) {
    std::map<QString, QRectF> byName;
    for (const PreparedItem& i : part.items) byName[i.objectName] = i.rect;
    return byName;
  };
  EXPECT_EQ(rects(first), (std::map<QString, QRectF>{{"Frame", QRectF(0, 0, 200, 30)},
                                                     {"Above", QRectF(0, 0, 200, 20)}}));
  EXPECT_EQ(rects(rest), (std::map<QString, QRectF>{{"Frame", QRectF(0, 0, 200, 70)},
                                                    {"Late", QRectF(0, 0, 200, 20)},
                                                    {"Photo", QRectF(0, 0, 200, 40)},
                                                    {"Below", QRectF(0, 30, 200, 20)}}));
  EXPECT_EQ(rest.height, 70);
}
