/*
 * Compiles each text-bearing object of a template once, keyed by object address, and parses the
 * condition of every group header. compile must run before evaluate, groupValues or accumulate:
 * objects with expressions off keep their raw source in plainTexts_ and print it unchanged. Each
 * total in a band's text is tied to the data band whose rows it counts (aggregatesOfBand_) and to
 * the band holding the text (resetAfter_). accumulate feeds rows into per-call accumulators,
 * resetAggregates drops them, and aggregateValue reads them. Failures go to the shared
 * PreparationMessages, and the failing text prints empty.
 */
#include "report_texts.h"

#include "embedded_content.h"
#include "expression_functions.h"
#include "report_error.h"

namespace qor::report {

QString errorText(const std::exception& e) {
  // A ReportError gives its own message; any other exception gives its what() read as UTF-8.
  if (const auto* report = dynamic_cast<const ReportError*>(&e)) return report->message();
  return QString::fromUtf8(e.what());
}

void PreparationMessages::add(const QString& message) {
  // A message is one line of a log: texts quoted in it may hold line breaks.
  const QString text = message.simplified();
  if (seen_.contains(text)) return;
  seen_.insert(text);
  list_.append(text);
}

void ReportTexts::Accumulator::add(const Value& v, AggregateCall::Function f) {
  // Count counts every row, nulls included; other functions undo the increment on null, so Avg
  // divides by non-null rows only.
  ++count;
  if (f == AggregateCall::Function::Count) return;
  if (v.isNull()) {
    --count;
    return;
  }
  if (f == AggregateCall::Function::Sum || f == AggregateCall::Function::Avg) {
    sum += v.toDouble();
    // Sum stays integral only while every added value is an int: 2 and 3 give integer 5, while 2
    // and 2.5 give double 4.5.
    allIntegers = allIntegers && v.isInt();
  }
  // The first non-null value seeds both min and max.
  if (min.isNull() || functions::compare(v, min) < 0) min = v;
  if (max.isNull() || functions::compare(v, max) > 0) max = v;
}

Value ReportTexts::Accumulator::result(AggregateCall::Function f) const {
  switch (f) {
    case AggregateCall::Function::Sum:
      return allIntegers ? Value(qint64(sum)) : Value(sum);
    case AggregateCall::Function::Count:
      return count;
    case AggregateCall::Function::Min:
      return min;
    case AggregateCall::Function::Max:
      return max;
    case AggregateCall::Function::Avg:
      // With no non-null rows Avg is 0, not a division by zero; a sum of 7 over 2 rows gives 3.5.
      return count ? Value(sum / double(count)) : Value(0);
  }
  return Null{};
}

QString ReportTexts::sourceText(const ReportObject& object) {
  if (object.kind() == ObjectKind::Rich)
    return rtfToPlainText(static_cast<const RichObject&>(object).propData);
  if (object.kind() == ObjectKind::Barcode || object.kind() == ObjectKind::Barcode2D) {
    const auto& barcode = static_cast<const BarcodeObject&>(object);
    // An expression wins over a data field, which wins over the literal text; data set Orders with
    // field Sum gives [Orders."Sum"].
    if (!barcode.expression.trimmed().isEmpty())
      return QStringLiteral("[%1]").arg(barcode.expression);
    if (!barcode.dataField.isEmpty() && !barcode.dataSetName.isEmpty())
      return QStringLiteral("[%1.\"%2\"]").arg(barcode.dataSetName, barcode.dataField);
    return barcode.text;
  }
  if (object.kind() == ObjectKind::CheckBox) {
    const auto& box = static_cast<const CheckBoxObject&>(object);
    if (!box.expression.trimmed().isEmpty()) return QStringLiteral("[%1]").arg(box.expression);
    if (!box.dataField.isEmpty() && !box.dataSetName.isEmpty())
      return QStringLiteral("[%1.\"%2\"]").arg(box.dataSetName, box.dataField);
    return {};
  }
  // Any kind not handled above is read as a MemoObject.
  const auto& memo = static_cast<const MemoObject&>(object);
  if (!memo.dataField.isEmpty() && !memo.dataSetName.isEmpty())
    return QStringLiteral("[%1.\"%2\"]").arg(memo.dataSetName, memo.dataField);
  return memo.text;
}

bool ReportTexts::hasText(const ReportObject& object) {
  switch (object.kind()) {
    case ObjectKind::Memo:
    case ObjectKind::SysMemo:
    case ObjectKind::Rich:
    case ObjectKind::Barcode:
    case ObjectKind::Barcode2D:
    case ObjectKind::CheckBox:
      return true;
    default:
      return false;
  }
}

void ReportTexts::compileText(const ReportPage& page, const PagePlan& plan, const Band* band,
                              const ReportObject& object) {
  if (!hasText(object)) return;
  CompiledText compiled;
  bool expressions = true;
  // Barcode and CheckBox always use these delimiters; Rich takes only its flag from the object.
  QString delimiters = QStringLiteral("[,]");
  if (object.kind() == ObjectKind::Rich) {
    expressions = static_cast<const RichObject&>(object).allowExpressions;
  } else if (object.kind() == ObjectKind::Memo || object.kind() == ObjectKind::SysMemo) {
    expressions = static_cast<const MemoObject&>(object).allowExpressions;
    delimiters = static_cast<const MemoObject&>(object).expressionDelimiters;
  }
  try {
    compiled.text = expressions ? MemoText::compile(sourceText(object), delimiters)
                                : MemoText::compile(QString());
    if (!expressions) plainTexts_[&object] = sourceText(object);
  } catch (const ReportError& e) {
    compiled.error = QStringLiteral("%1: %2").arg(object.name, errorText(e));
  }
  // On a compile error text stays empty; the error is reported only when the object is evaluated.
  if (compiled.text) {
    usesTotalPages_ = usesTotalPages_ || compiled.text->usesTotalPages();
    // Only texts on a band register totals; page-level objects and recompiled ones pass a null
    // band.
    if (band)
      for (const auto& call : compiled.text->aggregates())
        registerAggregate(page, plan, *band, call);
  }
  texts_.emplace(&object, std::move(compiled));
}

void ReportTexts::recompile(const ReportObject& object) {
  texts_.erase(&object);
  plainTexts_.erase(&object);
  // An empty page and plan suffice because the null band stops any aggregate registration.
  static const ReportPage noPage;
  compileText(noPage, PagePlan(), nullptr, object);
}

void ReportTexts::compile(const ReportTemplate& report) {
  for (const ReportPage& page : report.pages) {
    const PagePlan plan = planPage(page);
    for (const Band& band : page.bands)
      for (const auto& object : band.objects) compileText(page, plan, &band, *object);
    for (const auto& object : page.objects) compileText(page, plan, nullptr, *object);
    for (const Band& band : page.bands) {
      if (band.kind != BandKind::GroupHeader || band.condition.isEmpty()) continue;
      QString condition = band.condition.trimmed();
      // A condition written as "[Orders.Id]" is parsed as "Orders.Id". A parse failure leaves the
      // band without an entry.
      if (condition.startsWith(u'[') && condition.endsWith(u']'))
        condition = condition.mid(1, condition.size() - 2);
      try {
        conditions_.emplace(&band, Expression::parse(condition));
      } catch (const ReportError& e) {
        messages_.add(QStringLiteral("%1: %2").arg(band.name, errorText(e)));
      }
    }
  }
}

void ReportTexts::registerAggregate(const ReportPage& page, const PagePlan& plan, const Band& owner,
                                    const std::shared_ptr<AggregateCall>& call) {
  // Maps below key on the raw pointer; holding the shared_ptr here keeps that address valid.
  aggregateCalls_.push_back(call);  // keeps the call alive while it is a map key
  const Band* target = call->bandName.isEmpty() ? nullptr : page.findBand(call->bandName);
  // With no band name, or a name not found on the page, the call counts over the owner's data
  // band; with neither it is never counted or reset.
  if (!target) target = dataBandOf(plan, &owner);
  if (!target) return;
  aggregatesOfBand_[target].push_back(call.get());
  resetAfter_[&owner].push_back(call.get());
}

QString ReportTexts::evaluate(const ReportObject& object, ExpressionContext& context) {
  if (const auto plain = plainTexts_.find(&object); plain != plainTexts_.end())
    return plain->second;
  const auto it = texts_.find(&object);
  if (it == texts_.end()) return {};
  if (!it->second.text) {
    messages_.add(it->second.error);
    return {};
  }
  DisplayFormat format;
  bool hideZeros = false;
  if (object.kind() == ObjectKind::Memo || object.kind() == ObjectKind::SysMemo) {
    const auto& memo = static_cast<const MemoObject&>(object);
    format = memo.displayFormat;
    hideZeros = memo.hideZeros;
  }
  try {
    return it->second.text->evaluate(context, format, hideZeros);
  } catch (const std::exception& e) {
    // The text is quoted on one line and shortened: a message is one line of a log.
    QString quoted = sourceText(object).simplified();
    // A 100-character text becomes 79 characters plus the ellipsis, 80 in all.
    if (quoted.size() > 80) quoted = quoted.left(79) + QStringLiteral("…");
    messages_.add(QStringLiteral("%1, текст «%2»: %3").arg(object.name, quoted, errorText(e)));
    return {};
  }
}

std::vector<Value> ReportTexts::groupValues(const DataNode& node, ExpressionContext& context) {
  std::vector<Value> values;
  for (const Band* group : node.groupHeaders) {
    const auto it = conditions_.find(group);
    // A group with no parsed condition, or one whose evaluation throws, yields a default Value,
    // keeping values aligned with node.groupHeaders.
    Value v;
    if (it != conditions_.end()) {
      try {
        v = it->second.evaluate(context);
      } catch (const std::exception& e) {
        messages_.add(QStringLiteral("%1: %2").arg(group->name, errorText(e)));
      }
    }
    values.push_back(std::move(v));
  }
  return values;
}

void ReportTexts::accumulate(const Band& band, ExpressionContext& context) {
  const auto it = aggregatesOfBand_.find(&band);
  if (it == aggregatesOfBand_.end()) return;
  for (const AggregateCall* call : it->second) {
    try {
      // The accumulator is created on the first row; a failing call is reported while the band's
      // other calls still count.
      accumulators_[call].add(call->evaluateArgument(context), call->function);
    } catch (const std::exception& e) {
      messages_.add(QStringLiteral("%1: %2").arg(band.name, errorText(e)));
    }
  }
}

void ReportTexts::resetAggregates(const Band* owner) {
  const auto it = resetAfter_.find(owner);
  // Totals owned by the report summary are never reset here, so they run over the whole report
  // until clearAggregates.
  if (it == resetAfter_.end() || owner->kind == BandKind::ReportSummary) return;
  for (const AggregateCall* call : it->second) accumulators_.erase(call);
}

Value ReportTexts::aggregateValue(const AggregateCall& call) const {
  const auto it = accumulators_.find(&call);
  // With no accumulator yet, the result is that of an empty one: Count 0, integer Sum 0, Avg 0,
  // and default Min and Max.
  return it == accumulators_.end() ? Accumulator().result(call.function)
                                   : it->second.result(call.function);
}

}  // namespace qor::report
