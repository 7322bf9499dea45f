// Barcodes as the standards define them: the check digits of EAN, UPC, Code 39 and 2 of 5
// (the standards' worked examples), the widths of two-width symbologies' bars, and symbols
// printed to PDF and read back by a barcode reader.
#include "barcode.h"
#include "fr3_fixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// The widths of the bars and of the spaces between them, rounded to hundredths of a narrow bar.
std::set<double> barAndSpaceWidths(const BarcodeSymbol& symbol) {
  std::set<double> widths;
  const auto add = [&](double w) { widths.insert(std::round(w * 100) / 100); };
  for (std::size_t i = 0; i < symbol.bars.size(); ++i) {
    add(symbol.bars[i].width());
    if (i + 1 < symbol.bars.size()) add(symbol.bars[i + 1].left() - symbol.bars[i].right());
  }
  return widths;
}

// What a barcode reader finds on the PDF's first page printed at 300 dpi, as "TYPE:DATA" lines.
QStringList readBarcodes(const QString& pdf) {
  const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
  if (zbarimg.isEmpty()) ADD_FAILURE() << "zbarimg is missing: run scripts/setup";
  QProcess render;
  render.start("pdftoppm",
               {"-r", "300", "-gray", "-f", "1", "-l", "1", "-png", pdf, pdf + "-page"});
  render.waitForFinished(120000);
  QProcess reader;
  reader.start(zbarimg, {"-q", pdf + "-page-1.png"});
  reader.waitForFinished(120000);
  QStringList found =
      QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  found.sort();
  return found;
}

}  // namespace

TEST(Barcode, CheckDigitsAreTheStandardsOwn) {
  struct Case {
    const char* barType;
    const char* data;
    bool calcCheckSum;
    const char* printed;  // the data of the symbol, check digit included
    bool warned;          // a wrong check digit in the data is said
  };
  const Case cases[] = {
      // EAN-13 from its twelve digits, or checked against the thirteenth.
      {"bcCodeEAN13", "400638133393", false, "4006381333931", false},
      {"bcCodeEAN13", "4006381333931", false, "4006381333931", false},
      {"bcCodeEAN13", "4006381333932", false, "4006381333931", true},
      {"bcCodeEAN13", "4006381333932", true, "4006381333931", false},
      {"bcCodeEAN13", "1234567", false, "0000012345670", false},
      // EAN-8 stays EAN-8 with its check digit given.
      {"bcCodeEAN8", "9638507", false, "96385074", false},
      {"bcCodeEAN8", "96385074", false, "96385074", false},
      {"bcCodeEAN8", "96385070", false, "96385074", true},
      {"bcCodeUPC_A", "03600029145", false, "036000291452", false},
      {"bcCodeUPC_A", "036000291452", false, "036000291452", false},
      // UPC-E's check digit is that of the UPC-A number it stands for; E1 is number system 1.
      {"bcCodeUPC_E0", "425261", false, "04252614", false},
      {"bcCodeUPC_E0", "04252614", false, "04252614", false},
      {"bcCodeUPC_E1", "425261", false, "14252611", false},
      // Optional check characters come when asked for: modulo 43, modulo 10.
      {"bcCode39", "CODE39", true, "*CODE39W*", false},
      {"bcCode39", "CODE39", false, "*CODE39*", false},
      {"bcCode_2_5_interleaved", "1234567", true, "12345670", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.barType) + " " + c.data);
    const BarcodeSymbol symbol = encodeBarcode(c.barType, c.data, {c.calcCheckSum});
    EXPECT_EQ(symbol.humanText, c.printed);
    EXPECT_EQ(!symbol.warning.isEmpty(), c.warned) << symbol.warning.toStdString();
  }
  EXPECT_EQ(encodeBarcode("bcCodeEAN13", "4006381333932").warning,
            "в коде «4006381333932» неверная контрольная цифра 2, напечатан код 4006381333931");
}

TEST(Barcode, EanAndUpcDigitsStandInTheirGroupsWithLongerGuardBars) {
  struct Case {
    const char* barType;
    const char* data;
    QStringList groups;  // left to right; UPC's outer digits smaller
    int guardBars;
  };
  const Case cases[] = {
      {"bcCodeEAN13", "400638133393", {"4", "006381", "333931"}, 6},
      {"bcCodeEAN8", "9638507", {"9638", "5074"}, 6},
      {"bcCodeUPC_A", "03600029145", {"0", "36000", "29145", "2"}, 10},
      {"bcCodeUPC_E0", "425261", {"0", "425261", "4"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.barType);
    const BarcodeSymbol symbol = encodeBarcode(c.barType, c.data);
    QStringList groups;
    for (const auto& piece : symbol.textPieces) groups << piece.text;
    EXPECT_EQ(groups, c.groups);
    const auto guards = std::count_if(symbol.bars.begin(), symbol.bars.end(), [&](const QRectF& r) {
      return r.bottom() > symbol.size.height() + 0.01;
    });
    EXPECT_EQ(guards, c.guardBars);
    // The first digit stands in the quiet zone left of the bars.
    double firstBar = symbol.size.width();
    for (const QRectF& r : symbol.bars) firstBar = std::min(firstBar, r.left());
    const auto& first = symbol.textPieces.front();
    EXPECT_TRUE(first.alignment == Qt::AlignRight ? first.x <= firstBar : first.x > firstBar);
    EXPECT_EQ(symbol.textPieces.back().small, QString(c.barType).startsWith("bcCodeUPC"));
  }
  // Without its text the symbol is its bars alone, the guards' ends inside it.
  const BarcodeSymbol bare = encodeBarcode("bcCodeEAN13", "400638133393", {false, 2, false});
  EXPECT_TRUE(bare.textPieces.empty());
  for (const QRectF& r : bare.bars) EXPECT_LE(r.bottom(), bare.size.height() + 0.01);
}

TEST(Barcode, WideBarsOfTwoWidthSymbologiesFollowTheRatio) {
  struct Case {
    const char* barType;
    double ratio;
    double drawn;  // the ratio drawn: no reader takes less than 2 or needs more than 3
    const char* data = "1234";
  };
  const Case cases[] = {
      {"bcCode39", 2, 2},
      {"bcCode39", 2.5, 2.5},
      {"bcCode39", 3, 3},
      {"bcCode39", 1, 2},
      {"bcCode39", 4, 3},
      {"bcCode_2_5_interleaved", 2, 2},
      {"bcCode_2_5_interleaved", 2.5, 2.5},
      {"bcCodeCodabar", 3, 3, "A1234B"},
      {"bcCode_2_5_industrial", 2, 2},
      {"bcCodeMSI", 2.5, 2.5},
      {"bcCode11", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.barType) + " " + std::to_string(c.ratio));
    const BarcodeSymbol symbol = encodeBarcode(c.barType, c.data, {false, c.ratio});
    EXPECT_EQ(barAndSpaceWidths(symbol), (std::set<double>{1, c.drawn}));
    EXPECT_EQ(symbol.warning.isEmpty(), c.ratio == c.drawn) << symbol.warning.toStdString();
  }
  // Symbologies of more widths keep theirs.
  EXPECT_EQ(encodeBarcode("bcCodeEAN13", "400638133393", {false, 3}).bars.size(),
            encodeBarcode("bcCodeEAN13", "400638133393").bars.size());
}

TEST(Barcode, PrintedSymbolsReadBackAsTheirData) {
  struct Case {
    const char* barType;
    QString attributes;
    const char* read;  // as the reader reports it
  };
  const Case cases[] = {
      {"bcCodeEAN13", "Text=\"400638133393\"", "EAN-13:4006381333931"},
      {"bcCodeEAN8", "Text=\"96385074\"", "EAN-8:96385074"},
      {"bcCodeUPC_A", "Text=\"03600029145\"", "EAN-13:0036000291452"},
      // The reader gives UPC numbers as the EAN-13 they stand for.
      {"bcCodeUPC_E0", "Text=\"425261\"", "EAN-13:0042100005264"},
      {"bcCode39", "Text=\"CODE39\" CalcCheckSum=\"True\" WideBarRatio=\"3\"", "CODE-39:CODE39W"},
      {"bcCode39", "Text=\"QOR-2025\" WideBarRatio=\"2,5\"", "CODE-39:QOR-2025"},
      {"bcCode_2_5_interleaved", "Text=\"12345670\" WideBarRatio=\"2\"", "I2/5:12345670"},
      {"bcCodeCodabar", "Text=\"A40156B\" WideBarRatio=\"3\"", "Codabar:A40156B"},
      {"bcCode128", "Text=\"QOR-2025\"", "CODE-128:QOR-2025"},
      {"bcCode93", "Text=\"QOR93\"", "CODE-93:QOR93"},
  };
  QString objects;
  QStringList expected;
  int top = 0;
  for (const Case& c : cases) {
    objects += QStringLiteral(
                   "<TfrxBarCodeView Name=\"Code%1\" Left=\"60\" Top=\"%2\" "
                   "Width=\"260\" Height=\"70\" BarType=\"%3\" %4/>")
                   .arg(top / 100)
                   .arg(top)
                   .arg(c.barType, c.attributes);
    expected << c.read;
    top += 100;
  }
  expected.sort();
  QTemporaryDir dir;
  QStringList messages;
  const QString path = printToPdf(
      fr3Report("<TfrxReportTitle Name=\"Title\" Top=\"0\" Height=\"1000\" Width=\"718\">" +
                objects + "</TfrxReportTitle>"),
      dir, nullptr, &messages);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(readBarcodes(path).join('\n'), expected.join('\n'));
}
