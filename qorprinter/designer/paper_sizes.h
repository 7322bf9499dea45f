#pragma once
// Paper sizes offered in the page settings, by their Windows paper codes as templates store them.
// A page keeps its width and height already turned to its orientation.

#include "template_model.h"

#include <QList>
#include <QString>

namespace qor::designer {

struct PaperSize {
  int code;
  QString name;
  double width, height;  // mm, portrait
};

inline constexpr int kCustomPaperSize = 256;

// A4, A3, A5, B5, Letter, Legal and "Другой" (custom, code 256) last.
const QList<PaperSize>& paperSizes();

// Sets a standard paper size in the page's current orientation; the custom size keeps the
// page's width and height.
void setPaperSize(report::ReportPage& page, int code);
// Turns the page; width and height swap when the orientation changes.
void setOrientation(report::ReportPage& page, bool landscape);

}  // namespace qor::designer
