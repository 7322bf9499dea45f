#pragma once
// Barcodes as templates name them ("bcCode128", "bcCode_2_5_interleaved", "bcCodeEAN13",
// "bcCodeQR"...), encoded by the zint library into bars and modules to draw.

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace qor::report {

struct BarcodeSymbol {
  // Dark rectangles in the symbol's own units, inside (0, 0, size).
  std::vector<QRectF> bars;
  QSizeF size;
  // What a reader sees printed under a linear barcode (with the check digit where one is added).
  QString humanText;
  bool twoDimensional = false;
};

// Whether the bar type is one this program can draw.
bool isKnownBarType(const QString& barType);

// Encodes `data`; a bar type that is not known or data the symbology cannot hold (letters in an
// EAN-13...) throws ReportError with the reason.
BarcodeSymbol encodeBarcode(const QString& barType, const QString& data, bool addCheckDigit);

}  // namespace qor::report
