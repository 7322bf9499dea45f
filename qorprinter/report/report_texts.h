#pragma once
// The texts of a template made ready to print: every text object's expressions compiled once,
// the conditions of the group headers, and the totals (SUM, COUNT...) counted over the rows of
// the data bands they belong to. A text that does not compile, or fails while a row prints, is
// left empty and said in the report's messages; the rest of the report still prints.

#include "band_plan.h"
#include "expression.h"
#include "memo_text.h"
#include "report_error.h"
#include "template_model.h"

#include <QSet>
#include <QStringList>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qor::report {

// Data sets of the program may fail with their own errors (a lost connection...); the report
// shows their message like its own.
QString errorText(const std::exception& e);

// What a preparation has to tell its user, each message once, in the order they came.
class PreparationMessages {
 public:
  void add(const QString& message);
  const QStringList& list() const { return list_; }

 private:
  QStringList list_;
  QSet<QString> seen_;
};

class ReportTexts {
 public:
  explicit ReportTexts(PreparationMessages& messages) : messages_(messages) {}

  void compile(const ReportTemplate& report);
  // An object's text changed while the report prints (by the template's script); totals in the
  // new text count nothing.
  void recompile(const ReportObject& object);
  // Some text prints the number of pages, so the report is made twice to know it.
  bool usesTotalPages() const { return usesTotalPages_; }

  // The text an object prints: its field, its text with the expressions evaluated, or its text
  // as it is when expressions are off.
  QString evaluate(const ReportObject& object, ExpressionContext& context);
  // The text as the template holds it (a field written as an expression).
  static QString sourceText(const ReportObject& object);

  // The values of a data band's group conditions for the current row, outermost first.
  std::vector<Value> groupValues(const DataNode& node, ExpressionContext& context);

  // Totals: a printed row of `band` counts in every total over it; a footer resets the totals
  // it printed once it has printed (the summary's run over the whole report).
  void accumulate(const Band& band, ExpressionContext& context);
  void resetAggregates(const Band* owner);
  void clearAggregates() { accumulators_.clear(); }
  Value aggregateValue(const AggregateCall& call) const;

 private:
  struct CompiledText {
    std::optional<MemoText> text;
    QString error;
  };

  struct Accumulator {
    double sum = 0;
    bool allIntegers = true;
    qint64 count = 0;
    Value min, max;
    void add(const Value& v, AggregateCall::Function f);
    Value result(AggregateCall::Function f) const;
  };

  static bool hasText(const ReportObject& object);
  void compileText(const ReportPage& page, const PagePlan& plan, const Band* band,
                   const ReportObject& object);
  void registerAggregate(const ReportPage& page, const PagePlan& plan, const Band& owner,
                         const std::shared_ptr<AggregateCall>& call);

  PreparationMessages& messages_;
  std::map<const ReportObject*, CompiledText> texts_;
  std::map<const ReportObject*, QString> plainTexts_;
  std::map<const Band*, Expression> conditions_;
  std::vector<std::shared_ptr<AggregateCall>> aggregateCalls_;
  std::map<const Band*, std::vector<const AggregateCall*>> aggregatesOfBand_;
  std::map<const Band*, std::vector<const AggregateCall*>> resetAfter_;
  std::map<const AggregateCall*, Accumulator> accumulators_;
  bool usesTotalPages_ = false;
};

}  // namespace qor::report
