#pragma once
// Reads report templates in the designer's XML format (".fr3", designer versions 3 to 2024).

#include "template_model.h"

#include <QByteArray>
#include <QString>

namespace qor::report {

// Parses a template. Malformed XML or a file that is not a report throws ReportError naming
// `sourceName` and the place of the fault; unknown elements and attributes are kept and listed in
// the template's warnings.
ReportTemplate parseTemplate(const QByteArray& xml, const QString& sourceName);

// Reads a template file; an unreadable file throws ReportError.
ReportTemplate loadTemplateFile(const QString& path);

}  // namespace qor::report
