// Template loading, preparation and drawing to PDF on arbitrary bytes: every input must end in
// a ReportError or a prepared report, within the fuzzer's time and memory limits.
#include "fr3_loader.h"
#include "fuzz_common.h"
#include "page_renderer.h"
#include "report_error.h"
#include "report_layout.h"

#include <QBuffer>
#include <QPdfWriter>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace qor::report;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  ReportTemplate report;
  try {
    report = parseTemplate(xml, QStringLiteral("fuzz.fr3"));
  } catch (const ReportError&) {
    return 0;
  }
  const PreparedReport prepared =
      prepareReport(report, &fuzz::sampleDataSets(), QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
  if (prepared.pages.empty()) return 0;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(72);
  // Drawing the first pages covers every kind of item; the rest only repeat them.
  paintPages(writer, prepared, 0, std::min<int>(2, static_cast<int>(prepared.pages.size()) - 1));
  return 0;
}
