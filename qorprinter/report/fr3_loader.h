#pragma once
// Reads report templates in the designer's XML format (".fr3", designer versions 3 to 2024).

#include "template_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace qor::report {

// Parses a template. Malformed XML or a file that is not a report throws ReportError naming
// `sourceName` and the place of the fault; unknown elements and attributes are kept and listed in
// the template's warnings. A template the designer saved compressed (gzip) is unpacked first.
ReportTemplate parseTemplate(const QByteArray& bytes, const QString& sourceName);

// A text kept inside another object (a table's cell, a cross-tab's header or cell), read from
// its attributes like a text object of a band; `parentFont` is the font it takes when it has
// none of its own. Values it cannot read are described in `problems`, named after `owner`.
std::unique_ptr<MemoObject> innerMemo(const QList<Attribute>& attributes, const QString& owner,
                                      const FontSpec& parentFont, QStringList& problems);

// Reads a template file; an unreadable file throws ReportError.
ReportTemplate loadTemplateFile(const QString& path);

}  // namespace qor::report
