#pragma once
// The designer can save a template compressed: the same XML in a gzip stream. Such a file is read
// like any other; the designer saves it back as plain XML.

#include <QByteArray>

namespace qor::report {

// The largest template unpacked; a stream that unpacks to more is refused as damaged rather than
// filling the memory.
inline constexpr qsizetype kMaxUnpackedTemplateBytes = 256 * 1024 * 1024;

// Whether the bytes begin as a gzip stream does.
bool isCompressedTemplate(const QByteArray& bytes);

// The XML inside a compressed template. Throws ReportError, naming the file, when the stream is
// damaged, cut short or unpacks to more than `limit` bytes.
QByteArray unpackTemplate(const QByteArray& bytes, const QString& sourceName,
                          qsizetype limit = kMaxUnpackedTemplateBytes);

}  // namespace qor::report
