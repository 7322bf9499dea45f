#pragma once
// What a new report starts with in the designer: an A4 portrait page with 10 mm margins on all
// sides and Arial with a 13-pixel character height; templates are saved with the extension "fr3".

#include "template_model.h"

#include <QString>

namespace qor::designer {

inline constexpr int kDefaultPaperSize = 9;    // Windows paper code of A4
inline constexpr double kDefaultMargin = 10;   // mm, on all four sides
inline constexpr int kDefaultFontHeight = 13;  // pixels
inline const QString kDefaultFontName = QStringLiteral("Arial");
inline const QString kTemplateExtension = QStringLiteral("fr3");

report::FontSpec defaultFont();
// A page as a new report has it.
report::ReportPage defaultPage(const QString& name = QStringLiteral("Page1"));
// A report with one empty default page.
report::ReportTemplate defaultReport();

}  // namespace qor::designer
