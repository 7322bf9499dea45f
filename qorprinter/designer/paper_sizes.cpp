/*
 * Holds the fixed table of offered paper sizes and applies a chosen size or orientation to a page.
 * setPaperSize takes the table's portrait sizes, and setOrientation swaps the stored sizes only
 * when the orientation actually flips.
 */
#include "paper_sizes.h"

#include <utility>

namespace qor::designer {

const QList<PaperSize>& paperSizes() {
  static const QList<PaperSize> sizes = {
      {9, QStringLiteral("A4"), 210, 297},
      {8, QStringLiteral("A3"), 297, 420},
      {11, QStringLiteral("A5"), 148, 210},
      {13, QStringLiteral("B5"), 182, 257},
      {1, QStringLiteral("Letter"), 215.9, 279.4},
      {5, QStringLiteral("Legal"), 215.9, 355.6},
      {kCustomPaperSize, QStringLiteral("Другой"), 0, 0},
  };
  return sizes;
}

void setPaperSize(report::ReportPage& page, int code) {
  page.paperSize = code;
  for (const PaperSize& size : paperSizes()) {
    if (size.code != code || code == kCustomPaperSize) continue;
    // The table holds portrait sizes, so a landscape page takes them crosswise: A4 becomes 297
    // wide and 210 high.
    page.paperWidth = page.landscape ? size.height : size.width;
    page.paperHeight = page.landscape ? size.width : size.height;
  }
}

void setOrientation(report::ReportPage& page, bool landscape) {
  if (page.landscape == landscape) return;
  page.landscape = landscape;
  std::swap(page.paperWidth, page.paperHeight);
}

}  // namespace qor::designer
