// Expressions and template texts on arbitrary input: parsing ends in a ReportError or an
// expression, and evaluating it against a row ends in a ReportError or a value.
#include "expression.h"
#include "fuzz_common.h"
#include "memo_text.h"
#include "report_error.h"

#include <cstddef>
#include <cstdint>

using namespace qor::report;

namespace {

// Fields come from the sample data set; the page variables have fixed values.
class FuzzContext : public ExpressionContext {
 public:
  Value fieldValue(const QString& dataSet, const QString& field) override {
    return fuzz::sampleFieldValue(dataSet, field);
  }
  Value variable(const QString& name) override {
    if (name.compare(u"Page#", Qt::CaseInsensitive) == 0) return qint64(3);
    if (name.compare(u"Date", Qt::CaseInsensitive) == 0)
      return QDateTime(QDate(2025, 3, 1), QTime());
    throw ReportError(QStringLiteral("неизвестная переменная"));
  }
  Value aggregateValue(const AggregateCall&) override { return qint64(7); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the display format; the rest is the text.
  const uint8_t pick = data[0];
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  static const char* const formats[] = {"", "%2.2f", "%g", "dd.mm.yyyy", "#,##0.00", "%d", "%s"};
  DisplayFormat format;
  format.kind = static_cast<DisplayFormat::Kind>(pick % 4);
  format.formatStr = QString::fromLatin1(formats[(pick >> 2) % 7]);
  FuzzContext context;
  try {
    Expression::parse(text).evaluate(context);
  } catch (const ReportError&) {
  }
  try {
    MemoText::compile(text).evaluate(context, format, pick & 0x80);
  } catch (const ReportError&) {
  }
  return 0;
}
