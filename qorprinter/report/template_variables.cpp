/*
 * Reads the variable list from the template's raw "Variables" elements and evaluates a variable's
 * expression only when it is asked for, looking it up by upper-case name. Each expression is
 * parsed on first use and kept. The evaluating flag and the depth counter are set around each
 * evaluation and restored whether it returns or throws, catching variables that need themselves or
 * nest too deeply.
 */
#include "template_variables.h"

#include "report_error.h"

namespace qor::report {

TemplateVariables::TemplateVariables(const ReportTemplate& report) {
  for (const RawElement& element : report.extraElements) {
    if (element.name != u"Variables") continue;
    for (const RawElement& item : element.children) {
      QString name, expression;
      for (const Attribute& attribute : item.attributes) {
        if (attribute.name == u"Name") name = attribute.value;
        if (attribute.name == u"Value") expression = attribute.value;
      }
      // A nameless entry is skipped, and a repeated name replaces the earlier entry.
      if (name.isEmpty() || name.startsWith(u' ')) continue;
      variables_.insert(name.toUpper(), {expression, std::nullopt, false});
    }
  }
}

bool TemplateVariables::defines(const QString& name) const {
  return variables_.contains(name.toUpper());
}

std::optional<Value> TemplateVariables::value(const QString& name, ExpressionContext& context) {
  const auto it = variables_.find(name.toUpper());
  // A blank expression yields nothing rather than an empty value.
  if (it == variables_.end() || it->expression.trimmed().isEmpty()) return std::nullopt;
  Variable& variable = *it;
  if (variable.evaluating)
    throw ReportError(QStringLiteral("значение переменной «%1» ссылается на неё саму").arg(name));
  // Variables whose values name other variables, thousands deep, would exhaust the stack.
  if (depth_ >= kMaxDepth)
    throw ReportError(
        QStringLiteral("значения переменных ссылаются друг на друга глубже %1 уровней")
            .arg(kMaxDepth));
  if (!variable.compiled) variable.compiled = Expression::parse(variable.expression);
  variable.evaluating = true;
  ++depth_;
  try {
    Value result = variable.compiled->evaluate(context);
    variable.evaluating = false;
    --depth_;
    return result;
  } catch (...) {
    variable.evaluating = false;
    --depth_;
    throw;
  }
}

}  // namespace qor::report
