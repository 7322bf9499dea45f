#pragma once
// The text of a template object: printed as written, except the expressions between the
// delimiters ("[" and "]" unless the object says otherwise), which are evaluated and formatted
// by the object's display format, or by one of their own written after them: "[<Date>
// #dd.mm.yyyy]" is a date ("#d") in the format "d.mm.yyyy", "[Sum #n%2.2f]" a number, "[Paid
// #bнет,да]" a yes or no.

#include "expression.h"
#include "template_model.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace qor::report {

class MemoText {
 public:
  // A syntax error in one of the expressions throws ReportError.
  static MemoText compile(const QString& text, const QString& delimiters = QStringLiteral("[,]"));

  QString evaluate(ExpressionContext& context, const DisplayFormat& format = {},
                   bool hideZeros = false) const;
  bool isConstant() const;
  std::vector<std::shared_ptr<AggregateCall>> aggregates() const;
  bool usesTotalPages() const;

 private:
  struct FormattedExpression {
    Expression expression;
    std::optional<DisplayFormat> format;  // its own, written after it
  };
  std::vector<std::variant<QString, FormattedExpression>> parts_;
};

// A value as a text object prints it: numbers and dates by the display format, Null empty,
// zero empty when zeros are hidden.
QString formatValue(const Value& value, const DisplayFormat& format, bool hideZeros);

}  // namespace qor::report
