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
  if (it == variables_.end() || it->expression.trimmed().isEmpty()) return std::nullopt;
  Variable& variable = *it;
  if (variable.evaluating)
    throw ReportError(QStringLiteral("значение переменной «%1» ссылается на неё саму").arg(name));
  if (!variable.compiled) variable.compiled = Expression::parse(variable.expression);
  variable.evaluating = true;
  try {
    Value result = variable.compiled->evaluate(context);
    variable.evaluating = false;
    return result;
  } catch (...) {
    variable.evaluating = false;
    throw;
  }
}

}  // namespace qor::report
