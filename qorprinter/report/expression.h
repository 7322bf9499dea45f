#pragma once
// Expressions inside template texts, such as
//   IIF(Copy(<frxDBDataset1."KEN_CODE">,1,2)='77','Округ','Район (населенный пункт)')
// Fields are written <DataSet."FIELD"> or DataSet."FIELD"; system values as <Page#>, [Page#],
// Date... Operators and their precedence are Pascal's: unary not and minus; * / div mod and;
// + - or xor; comparisons.

#include "value.h"

#include <QString>

#include <memory>
#include <vector>

namespace qor::report {

struct AggregateCall;

// Where an expression gets its data from while a report is prepared.
class ExpressionContext {
 public:
  virtual ~ExpressionContext() = default;
  virtual Value fieldValue(const QString& dataSet, const QString& field) = 0;
  // "Page#", "TotalPages#", "Line#", "Date", "Time"...; an unknown name throws ReportError.
  virtual Value variable(const QString& name) = 0;
  virtual Value aggregateValue(const AggregateCall& call) = 0;
};

namespace detail {
struct Node {
  virtual ~Node() = default;
  virtual Value evaluate(ExpressionContext& context) const = 0;
  // Levels of nodes under and including this one; the parser bounds it, which bounds the stack
  // that evaluating and freeing the tree take.
  int depth = 1;
};
}  // namespace detail

// SUM(expression[, BandName]), COUNT([BandName]), MIN, MAX, AVG: computed over the rows of a
// data band (the band the footer belongs to when no band is named).
struct AggregateCall {
  enum class Function { Sum, Count, Min, Max, Avg };
  Function function = Function::Sum;
  std::shared_ptr<const detail::Node> argument;  // null for COUNT
  QString bandName;
  Value evaluateArgument(ExpressionContext& context) const {
    return argument ? argument->evaluate(context) : Value(1);
  }
};

class Expression {
 public:
  // Throws ReportError with the place of a syntax error, and for expressions nested deeper than
  // a person would write (thousands of parentheses or IIF calls), which a damaged or hostile
  // template may hold.
  static Expression parse(const QString& text);

  Value evaluate(ExpressionContext& context) const { return root_->evaluate(context); }
  const QString& text() const { return text_; }
  const std::vector<std::shared_ptr<AggregateCall>>& aggregates() const { return aggregates_; }
  bool usesTotalPages() const { return usesTotalPages_; }

 private:
  QString text_;
  std::shared_ptr<const detail::Node> root_;
  std::vector<std::shared_ptr<AggregateCall>> aggregates_;
  bool usesTotalPages_ = false;
  friend class ExpressionParser;
};

}  // namespace qor::report
