#pragma once
// Barcodes as templates name them ("bcCode128", "bcCode_2_5_interleaved", "bcCodeEAN13",
// "bcCodeQR"...), encoded by the zint library into bars and modules to draw.

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace qor::report {

struct BarcodeSymbol {
  // Dark rectangles in the symbol's own units, inside (0, 0, size); the guard bars of EAN and
  // UPC reach further down, into the line of text under the others.
  std::vector<QRectF> bars;
  QSizeF size;
  // EAN and UPC print their digits in groups placed by their standards: the first one left of
  // the bars, in the quiet zone that `size` includes, the others under the bars between the
  // guards (UPC's first and last ones smaller, outside). Empty for other symbols, whose text is
  // one line centred under the bars.
  struct TextPiece {
    double x = 0;                                // in the symbol's units
    Qt::Alignment alignment = Qt::AlignHCenter;  // of the text at x
    QString text;
    bool small = false;
  };
  std::vector<TextPiece> textPieces;
  // What a reader sees printed under a linear barcode (with the check digit where one is added).
  QString humanText;
  bool twoDimensional = false;
  // The data printed otherwise than given (a wrong check digit replaced, a wide-bar ratio no
  // reader takes), for the report's messages; empty when it printed as given.
  QString warning;
};

// How wide the wide bars and spaces of two-width symbologies (Code 39, 2 of 5, Codabar, MSI,
// Code 11) are, in narrow ones.
constexpr double kDefaultWideBarRatio = 2;
constexpr double kMinWideBarRatio = 2;
constexpr double kMaxWideBarRatio = 3;

struct BarcodeOptions {
  // Add the optional check character of symbologies that have one (Code 39, 2 of 5, Codabar,
  // MSI). EAN and UPC always end with their check digit: with this set, a check digit in the
  // data is replaced without a word.
  bool calcCheckSum = false;
  double wideBarRatio = kDefaultWideBarRatio;
  // EAN and UPC symbols printed with their digits are laid out for them (see TextPiece).
  bool withText = true;
};

// Whether the bar type is one this program can draw.
bool isKnownBarType(const QString& barType);

// Encodes `data`; a bar type that is not known or data the symbology cannot hold (letters in an
// EAN-13...) throws ReportError with the reason. EAN-13, EAN-8, UPC-A and UPC-E take their
// digits with or without the check digit (12 or 13 for EAN-13); shorter numbers are padded with
// leading zeros.
BarcodeSymbol encodeBarcode(const QString& barType, const QString& data,
                            const BarcodeOptions& options = {});

}  // namespace qor::report
