#pragma once
// The variables a template defines for its texts (the designer's variable list): each has a name
// and an expression giving its value, such as "'Ведомость'" or "2024". Entries whose names begin
// with a space are the list's categories, not variables. A variable the list names without a
// value is one the program that ran the template used to fill in; it prints empty here.

#include "expression.h"
#include "template_model.h"

#include <QHash>

#include <optional>

namespace qor::report {

class TemplateVariables {
 public:
  explicit TemplateVariables(const ReportTemplate& report);

  bool defines(const QString& name) const;
  // The variable's value, or nothing when the template gives it none. An expression that does
  // not parse or evaluate, or a variable whose value needs itself, throws ReportError.
  std::optional<Value> value(const QString& name, ExpressionContext& context);

 private:
  struct Variable {
    QString expression;
    std::optional<Expression> compiled;
    bool evaluating = false;
  };
  static constexpr int kMaxDepth = 64;
  QHash<QString, Variable> variables_;  // by upper-case name
  int depth_ = 0;                       // variables being evaluated, one inside another
};

}  // namespace qor::report
