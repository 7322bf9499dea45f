/*
 * Recognises gzip templates by their two leading bytes and inflates them with zlib into memory,
 * growing the output in chunks up to a limit. A damaged, cut-short or oversized stream becomes a
 * ReportError naming the file.
 */
#include "compressed_template.h"

#include <zlib.h>

#include <QString>

#include <algorithm>

#include "report_error.h"

namespace qor::report {

bool isCompressedTemplate(const QByteArray& bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

QByteArray unpackTemplate(const QByteArray& bytes, const QString& sourceName, qsizetype limit) {
  const auto damaged = [&sourceName] {
    return ReportError(
        QStringLiteral("Шаблон «%1» сжат, но его не удалось распаковать: файл повреждён")
            .arg(sourceName));
  };
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip header and trailer around the deflate data.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw damaged();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  QByteArray out;
  int status = Z_OK;
  while (status == Z_OK) {
    if (out.size() >= limit) break;
    // The output grows by at most 64 KiB a round and never past the limit. A stream still
    // producing at the limit leaves the loop with status Z_OK.
    const qsizetype chunk = std::min<qsizetype>(64 * 1024, limit - out.size());
    const qsizetype before = out.size();
    out.resize(before + chunk);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    stream.avail_out = static_cast<uInt>(chunk);
    status = inflate(&stream, Z_NO_FLUSH);
    // Keeps only the bytes inflate actually wrote this round.
    out.resize(before + chunk - stream.avail_out);
    // No progress with input left over means the stream is cut short.
    if (status == Z_BUF_ERROR) break;
  }
  inflateEnd(&stream);
  // Z_OK at the limit means more output was pending, so the template is too large. The message
  // gives the limit in MiB: 256 for the default.
  if (status == Z_OK && out.size() >= limit)
    throw ReportError(
        QStringLiteral("Шаблон «%1» сжат и распаковывается в слишком большой файл (больше %2 МБ)")
            .arg(sourceName)
            .arg(limit / (1024 * 1024)));
  // Any end other than a complete stream, including a cut-short one, is reported as damage.
  if (status != Z_STREAM_END) throw damaged();
  return out;
}

}  // namespace qor::report
