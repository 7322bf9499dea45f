// Template scripts in either language on arbitrary input: compiling ends in a ScriptError or a
// program, and running its main block and a handler ends in a ScriptError or returns, within the
// script's bounds.
#include "fuzz_common.h"
#include "report_error.h"
#include "script/script.h"

#include <cstddef>
#include <cstdint>

using namespace qor::report;

namespace {

// One text object, Memo1, whose properties the script may read and set; fields come from the
// sample data set.
class FuzzReport : public script::ScriptHost {
 public:
  Value fieldValue(const QString& dataSet, const QString& field) override {
    return fuzz::sampleFieldValue(dataSet, field);
  }
  Value variable(const QString& name) override {
    if (name.compare(u"Page", Qt::CaseInsensitive) == 0) return qint64(3);
    throw ReportError(QStringLiteral("неизвестная переменная"));
  }
  Value aggregateValue(const AggregateCall&) override { return qint64(7); }
  std::optional<Value> property(const QStringList& path) override {
    if (path.front().compare(u"Memo1", Qt::CaseInsensitive) != 0) return std::nullopt;
    return properties_.value(path.join(u'.').toUpper(), Value(QStringLiteral("Memo1")));
  }
  bool setProperty(const QStringList& path, const Value& value) override {
    if (path.front().compare(u"Memo1", Qt::CaseInsensitive) != 0) return false;
    if (properties_.size() < 100) properties_.insert(path.join(u'.').toUpper(), value);
    return true;
  }
  std::optional<Value> callMethod(const QStringList& path,
                                  const std::vector<Value>& arguments) override {
    if (path.join(u'.').compare(u"Engine.NewPage", Qt::CaseInsensitive) == 0) return Value();
    if (path.join(u'.').compare(u"Set", Qt::CaseInsensitive) == 0 && arguments.size() == 2)
      return Value();
    return std::nullopt;
  }

 private:
  QHash<QString, Value> properties_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString source =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Small bounds keep each input fast; the bounds themselves are what is under test.
  script::Limits limits;
  limits.maxSteps = 20000;
  limits.maxStringLength = 100000;
  limits.maxArrayLength = 10000;
  // Each input is read as both languages: a seed of one is a near miss for the other's reader.
  for (const auto language : {script::Language::Pascal, script::Language::Cpp}) {
    FuzzReport report;
    try {
      script::Program program = script::Program::compile(source, limits, language);
      program.start(report);
      program.call(QStringLiteral("Memo1OnBeforePrint"), QStringLiteral("Memo1"), report);
    } catch (const ReportError&) {
    }
  }
  return 0;
}
