#pragma once
// Writes report templates in the designer's XML format, so that a template edited here loads in
// the organisers' designer and back here unchanged.

#include "template_model.h"

#include <QByteArray>
#include <QString>

namespace qor::report {

QByteArray serializeTemplate(const ReportTemplate& report);

// Writes the template to `path` (replacing the file only once everything is written); a failure
// throws ReportError.
void saveTemplateFile(const ReportTemplate& report, const QString& path);

}  // namespace qor::report
