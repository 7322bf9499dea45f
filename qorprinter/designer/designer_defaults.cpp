/*
 * Builds the starting report: one portrait page of 210 by 297 mm with equal margins and the
 * default font, inside a report that holds only that page.
 */
#include "designer_defaults.h"

namespace qor::designer {

report::FontSpec defaultFont() {
  report::FontSpec font;
  font.name = kDefaultFontName;
  font.height = -kDefaultFontHeight;  // templates write the character height negative
  return font;
}

report::ReportPage defaultPage(const QString& name) {
  report::ReportPage page;
  page.name = name;
  // The paper code and the millimetre size are set side by side; nothing here derives one from the
  // other.
  page.paperSize = kDefaultPaperSize;
  page.paperWidth = 210;
  page.paperHeight = 297;
  page.landscape = false;
  page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = kDefaultMargin;
  page.font = defaultFont();
  return page;
}

report::ReportTemplate defaultReport() {
  report::ReportTemplate report;
  report.pages.push_back(defaultPage());
  return report;
}

}  // namespace qor::designer
