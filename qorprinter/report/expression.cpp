/*
 * Turns expression text into a tree of nodes by recursive descent, and each node evaluates itself
 * against an ExpressionContext. There are four precedence levels, from loosest to tightest:
 * relational, additive (with or and xor), multiplicative (with and, div, mod, shl and shr), and
 * unary. Parsing records every aggregate call and whether TotalPages# is used, and hands these to
 * the Expression together with the root node. Two limits stop runaway nesting. The Nesting guard
 * counts recursion in the parser, and each node's depth is checked against kMaxDepth.
 */
#include "expression.h"

#include "expression_functions.h"
#include "report_error.h"

namespace qor::report {

namespace {

using detail::Node;
using NodePtr = std::shared_ptr<const Node>;
using functions::BinaryOp;

// Both the parser's recursion and the depth of the finished tree are capped at this value, so that
// evaluate never recurses deeper than it.
constexpr int kMaxDepth = 256;

// The depth is one more than the deepest child. For example, children of depth 1 and 3 give 4.
int depthOf(std::initializer_list<const NodePtr*> children) {
  int deepest = 0;
  for (const NodePtr* child : children) deepest = std::max(deepest, (*child)->depth);
  return deepest + 1;
}

struct LiteralNode : Node {
  explicit LiteralNode(Value v) : value(std::move(v)) {}
  Value evaluate(ExpressionContext&) const override { return value; }
  Value value;
};

struct FieldNode : Node {
  FieldNode(QString d, QString f) : dataSet(std::move(d)), field(std::move(f)) {}
  Value evaluate(ExpressionContext& context) const override {
    return context.fieldValue(dataSet, field);
  }
  QString dataSet, field;
};

struct VariableNode : Node {
  explicit VariableNode(QString n) : name(std::move(n)) {}
  Value evaluate(ExpressionContext& context) const override { return context.variable(name); }
  QString name;
};

struct UnaryNode : Node {
  UnaryNode(bool isNot, NodePtr o) : logical(isNot), operand(std::move(o)) {
    depth = depthOf({&operand});
  }
  Value evaluate(ExpressionContext& context) const override {
    const Value v = operand->evaluate(context);
    return logical ? functions::logicalNot(v) : functions::negate(v);
  }
  bool logical;
  NodePtr operand;
};

struct BinaryNode : Node {
  BinaryNode(BinaryOp o, NodePtr l, NodePtr r) : op(o), left(std::move(l)), right(std::move(r)) {
    depth = depthOf({&left, &right});
  }
  Value evaluate(ExpressionContext& context) const override {
    // Both sides are evaluated before the operator is applied. So "and" and "or" always evaluate
    // their right side, whatever the left gives.
    return functions::applyBinary(op, left->evaluate(context), right->evaluate(context));
  }
  BinaryOp op;
  NodePtr left, right;
};

struct CallNode : Node {
  CallNode(QString n, std::vector<NodePtr> a) : name(std::move(n)), arguments(std::move(a)) {
    // A call with no arguments keeps the depth it gets from Node.
    for (const NodePtr& argument : arguments) depth = std::max(depth, argument->depth + 1);
  }
  Value evaluate(ExpressionContext& context) const override {
    std::vector<Value> values;
    values.reserve(arguments.size());
    for (const auto& argument : arguments) values.push_back(argument->evaluate(context));
    return *functions::call(name, values);
  }
  QString name;
  std::vector<NodePtr> arguments;
};

// IIF evaluates only the branch it returns, so the other branch may hold an expression that
// would fail for this row (a place that is not a range, a missing grade...).
struct IifNode : Node {
  IifNode(NodePtr c, NodePtr t, NodePtr f)
      : condition(std::move(c)), whenTrue(std::move(t)), whenFalse(std::move(f)) {
    depth = depthOf({&condition, &whenTrue, &whenFalse});
  }
  Value evaluate(ExpressionContext& context) const override {
    return condition->evaluate(context).toBool() ? whenTrue->evaluate(context)
                                                 : whenFalse->evaluate(context);
  }
  NodePtr condition, whenTrue, whenFalse;
};

// [a, b, c]: the list of values Format takes, or a set of flags such as [rfReplaceAll].
struct ListNode : Node {
  explicit ListNode(std::vector<NodePtr> i) : items(std::move(i)) {
    for (const NodePtr& item : items) depth = std::max(depth, item->depth + 1);
  }
  Value evaluate(ExpressionContext& context) const override {
    std::vector<Value> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(item->evaluate(context));
    return Value::array(std::move(values));
  }
  std::vector<NodePtr> items;
};

struct AggregateNode : Node {
  explicit AggregateNode(std::shared_ptr<AggregateCall> c) : call(std::move(c)) {}
  Value evaluate(ExpressionContext& context) const override {
    // The value comes from the context. The same AggregateCall object is also listed in the
    // Expression's aggregates, so this node and whoever fills the totals share one object.
    return context.aggregateValue(*call);
  }
  std::shared_ptr<AggregateCall> call;
};

// Unicode letters count, so Cyrillic names are identifiers.
bool isIdentifierStart(QChar c) {
  return c.isLetter() || c == u'_';
}
bool isIdentifierPart(QChar c) {
  return c.isLetterOrNumber() || c == u'_';
}

}  // namespace

class ExpressionParser {
 public:
  explicit ExpressionParser(const QString& text) : text_(text) {}

  // The whole text must be consumed. For example, "1 2" fails with the extra text " 2".
  Expression parse() {
    Expression expression;
    expression.text_ = text_;
    expression.root_ = parseRelational();
    skipSpace();
    if (pos_ < text_.size()) fail(QStringLiteral("лишний текст «%1»").arg(text_.mid(pos_)));
    expression.aggregates_ = std::move(aggregates_);
    expression.usesTotalPages_ = usesTotalPages_;
    return expression;
  }

 private:
  // The reported position is 1-based.
  [[noreturn]] void fail(const QString& what) const {
    throw ReportError(QStringLiteral("Ошибка в выражении «%1» (позиция %2): %3")
                          .arg(text_)
                          .arg(pos_ + 1)
                          .arg(what));
  }

  // Counts the parser's own recursion (parentheses, calls, signs) while it lasts.
  class Nesting {
   public:
    // The guard lives on the stack. Its destructor undoes the count on every return and on every
    // ReportError thrown through it.
    explicit Nesting(ExpressionParser& parser) : parser_(parser) {
      if (++parser_.nesting_ > kMaxDepth) parser_.tooDeep();
    }
    ~Nesting() { --parser_.nesting_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    ExpressionParser& parser_;
  };

  [[noreturn]] void tooDeep() const {
    fail(QStringLiteral("выражение вложено глубже %1 уровней").arg(kMaxDepth));
  }
  // Chains such as a+b+c+... are built in a loop without recursion, so Nesting never sees them.
  // Their growing left depth is caught here instead.
  NodePtr bounded(NodePtr node) const {
    if (node->depth > kMaxDepth) tooDeep();
    return node;
  }

  void skipSpace() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
  }
  bool atEnd() {
    skipSpace();
    return pos_ >= text_.size();
  }
  // The match is literal and case-sensitive. Longer symbols must be tried first: if "<" were tried
  // before "<>", it would match and leave ">" behind.
  bool accept(QStringView symbol) {
    skipSpace();
    if (text_.mid(pos_, symbol.size()) != symbol) return false;
    pos_ += symbol.size();
    return true;
  }
  // A keyword operator such as "div" must stand as a whole word.
  bool acceptWord(QStringView word) {
    skipSpace();
    // For example, at "ordinal", "or" matches these two letters, but the 'd' that follows makes
    // the word fail.
    if (text_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
    const qsizetype end = pos_ + word.size();
    if (end < text_.size() && isIdentifierPart(text_[end])) return false;
    pos_ = end;
    return true;
  }
  void expect(QStringView symbol) {
    if (!accept(symbol)) fail(QStringLiteral("ожидается «%1»").arg(symbol));
  }

  // Relational operators chain from the left. "a < b = c" is (a < b) = c.
  NodePtr parseRelational() {
    NodePtr left = parseAdditive();
    for (;;) {
      BinaryOp op;
      if (accept(u"<>"))
        op = BinaryOp::NotEqual;
      else if (accept(u"<="))
        op = BinaryOp::LessEqual;
      else if (accept(u">="))
        op = BinaryOp::GreaterEqual;
      else if (accept(u"="))
        op = BinaryOp::Equal;
      else if (accept(u"<"))
        op = BinaryOp::Less;
      else if (accept(u">"))
        op = BinaryOp::Greater;
      else
        return left;
      left = bounded(std::make_shared<BinaryNode>(op, left, parseAdditive()));
    }
  }

  // "or" binds tighter than "=". So "a = 1 or b = 2" parses as (a = (1 or b)) = 2, and conditions
  // need parentheses.
  NodePtr parseAdditive() {
    NodePtr left = parseMultiplicative();
    for (;;) {
      BinaryOp op;
      if (accept(u"+"))
        op = BinaryOp::Add;
      else if (accept(u"-"))
        op = BinaryOp::Subtract;
      else if (acceptWord(u"or"))
        op = BinaryOp::Or;
      else if (acceptWord(u"xor"))
        op = BinaryOp::Xor;
      else
        return left;
      left = bounded(std::make_shared<BinaryNode>(op, left, parseMultiplicative()));
    }
  }

  NodePtr parseMultiplicative() {
    NodePtr left = parseUnary();
    for (;;) {
      BinaryOp op;
      if (accept(u"*"))
        op = BinaryOp::Multiply;
      else if (accept(u"/"))
        op = BinaryOp::Divide;
      else if (acceptWord(u"div"))
        op = BinaryOp::Div;
      else if (acceptWord(u"mod"))
        op = BinaryOp::Mod;
      else if (acceptWord(u"and"))
        op = BinaryOp::And;
      else if (acceptWord(u"shl"))
        op = BinaryOp::Shl;
      else if (acceptWord(u"shr"))
        op = BinaryOp::Shr;
      else
        return left;
      left = bounded(std::make_shared<BinaryNode>(op, left, parseUnary()));
    }
  }

  NodePtr parseUnary() {
    // Parentheses, signs and "not" all recurse through here, so this guard counts each of them.
    const Nesting nesting(*this);
    if (acceptWord(u"not")) return std::make_shared<UnaryNode>(true, parseUnary());
    // "-5" becomes a negation of the literal 5, not a negative literal.
    if (accept(u"-")) return std::make_shared<UnaryNode>(false, parseUnary());
    // A unary plus adds no node.
    if (accept(u"+")) return parseUnary();
    return parsePrimary();
  }

  NodePtr parsePrimary() {
    if (atEnd()) fail(QStringLiteral("выражение оборвано"));
    const QChar c = text_[pos_];
    if (accept(u"(")) {
      NodePtr inner = parseRelational();
      expect(u")");
      return inner;
    }
    // A string starts with either a quote or a # character code.
    if (c == u'\'' || c == u'#') return std::make_shared<LiteralNode>(parseString());
    if (c == u'"') return std::make_shared<LiteralNode>(parseDoubleQuotedString());
    if (c.isDigit() || c == u'$') return std::make_shared<LiteralNode>(parseNumber());
    // In operand position, '<' opens a reference. Between operands it is already taken as a
    // comparison.
    if (c == u'<') return parseAngleReference();
    if (isIdentifierStart(c)) return parseIdentifier();
    if (accept(u"[")) {
      std::vector<NodePtr> items;
      if (!accept(u"]")) {
        do items.push_back(parseRelational());
        while (accept(u","));
        expect(u"]");
      }
      return bounded(std::make_shared<ListNode>(std::move(items)));
    }
    fail(QStringLiteral("непонятный символ «%1»").arg(c));
  }

  // "text" as templates with C-like scripts write their strings, with \" for a quote and \\ for
  // a backslash (fields, DataSet."FIELD", are read with their data set's name).
  QString parseDoubleQuotedString() {
    QString result;
    for (++pos_;; ++pos_) {
      if (pos_ >= text_.size()) fail(QStringLiteral("строка не закрыта"));
      const QChar c = text_[pos_];
      if (c == u'"') {
        ++pos_;
        return result;
      }
      // \n and \t become control characters. Any other escaped character stands for itself.
      if (c == u'\\' && pos_ + 1 < text_.size()) {
        const QChar next = text_[++pos_];
        result += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
      } else {
        result += c;
      }
    }
  }

  // 'text' with '' for a quote, joined with #13-style character codes: 'a'#13#10'b'.
  QString parseString() {
    QString result;
    for (;;) {
      // Pieces must follow each other with no spaces between them; the first character that is
      // neither ' nor # ends the string. For example, 'a'#13#10'b' gives a, CR, LF, b.
      if (pos_ < text_.size() && text_[pos_] == u'\'') {
        ++pos_;
        for (;;) {
          if (pos_ >= text_.size()) fail(QStringLiteral("строка не закрыта"));
          if (text_[pos_] == u'\'') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') {
              result += u'\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          result += text_[pos_++];
        }
      } else if (pos_ < text_.size() && text_[pos_] == u'#') {
        ++pos_;
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_].isDigit()) ++pos_;
        bool ok = false;
        const uint code = text_.mid(start, pos_ - start).toUInt(&ok);
        // A bare "#" with no digits fails here, because the empty text does not convert.
        if (!ok || code > 0xFFFF) fail(QStringLiteral("неверный код символа"));
        result += QChar(char16_t(code));
      } else {
        return result;
      }
    }
  }

  Value parseNumber() {
    const qsizetype start = pos_;
    if (text_[pos_] == u'$') {
      ++pos_;
      while (pos_ < text_.size() && isxdigit(text_[pos_].toLatin1())) ++pos_;
      bool ok = false;
      const qint64 v = text_.mid(start + 1, pos_ - start - 1).toLongLong(&ok, 16);
      if (!ok) fail(QStringLiteral("неверное число"));
      return v;
    }
    bool isFloat = false;
    while (pos_ < text_.size() && text_[pos_].isDigit()) ++pos_;
    // "12." leaves its dot unread, and "2e" leaves its e. A dot or exponent counts only if digits
    // follow it.
    if (pos_ + 1 < text_.size() && text_[pos_] == u'.' && text_[pos_ + 1].isDigit()) {
      isFloat = true;
      ++pos_;
      while (pos_ < text_.size() && text_[pos_].isDigit()) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
      qsizetype p = pos_ + 1;
      if (p < text_.size() && (text_[p] == u'+' || text_[p] == u'-')) ++p;
      if (p < text_.size() && text_[p].isDigit()) {
        isFloat = true;
        pos_ = p;
        while (pos_ < text_.size() && text_[pos_].isDigit()) ++pos_;
      }
    }
    const QString digits = text_.mid(start, pos_ - start);
    bool ok = false;
    if (!isFloat) {
      const qint64 v = digits.toLongLong(&ok);
      if (ok) return v;
    }
    // An integer too large for qint64 falls back to a double.
    const double d = digits.toDouble(&ok);
    if (!ok) fail(QStringLiteral("неверное число"));
    return d;
  }

  // <DataSet."FIELD"> or <Page#>.
  NodePtr parseAngleReference() {
    ++pos_;  // '<'
    const qsizetype start = pos_;
    bool inQuotes = false;
    // Quotes let a field name contain '>', as in <T."A>B">.
    while (pos_ < text_.size() && (inQuotes || text_[pos_] != u'>')) {
      if (text_[pos_] == u'"') inQuotes = !inQuotes;
      ++pos_;
    }
    if (pos_ >= text_.size()) fail(QStringLiteral("ссылка не закрыта знаком «>»"));
    const QString inner = text_.mid(start, pos_ - start).trimmed();
    ++pos_;  // '>'
    const qsizetype dot = inner.indexOf(QStringLiteral(".\""));
    // For example, with inner = Orders."QTY" (12 characters), dot is 6 and the field is mid(8, 12
    // − 6 − 3 = 3), which is QTY. A leading ." (dot 0) is not a field.
    if (dot > 0 && inner.endsWith(u'"'))
      return std::make_shared<FieldNode>(inner.left(dot).trimmed(),
                                         inner.mid(dot + 2, inner.size() - dot - 3));
    if (inner.isEmpty()) fail(QStringLiteral("пустая ссылка"));
    return variable(inner);
  }

  NodePtr variable(const QString& name) {
    // The flag is set however the name is reached: with angle brackets, bare, or with "()".
    if (name.compare(u"TotalPages#", Qt::CaseInsensitive) == 0) usesTotalPages_ = true;
    return std::make_shared<VariableNode>(name);
  }

  QString readIdentifier() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && isIdentifierPart(text_[pos_])) ++pos_;
    // Only one '#' is taken, and only at the end.
    if (pos_ < text_.size() && text_[pos_] == u'#') ++pos_;  // Page#, Line#
    return text_.mid(start, pos_ - start);
  }

  // The end of a data set's name that holds spaces ("Order Lines."QTY"), or a line break at its
  // end as some designers save it, when the identifier at `pos_` starts one; -1 otherwise.
  qsizetype spacedDataSetNameEnd() const {
    qsizetype end = pos_;
    bool spaced = false;
    // Line breaks count as spaces, so a name saved with a trailing line break before ."FIELD" is
    // still found.
    while (end < text_.size() && (isIdentifierPart(text_[end]) || text_[end].isSpace())) {
      spaced = spaced || text_[end].isSpace();
      ++end;
    }
    if (!spaced || end + 1 >= text_.size() || text_[end] != u'.' || text_[end + 1] != u'"')
      return -1;
    // Words of the language are not names: "a and Lines."QTY"" is an expression.
    static const QStringList keywords = {
        QStringLiteral("and"), QStringLiteral("or"),  QStringLiteral("not"), QStringLiteral("xor"),
        QStringLiteral("div"), QStringLiteral("mod"), QStringLiteral("shl"), QStringLiteral("shr")};
    for (const QString& word : text_.mid(pos_, end - pos_).simplified().split(u' '))
      if (keywords.contains(word, Qt::CaseInsensitive)) return -1;
    return end;
  }

  NodePtr parseIdentifier() {
    const qsizetype spacedEnd = spacedDataSetNameEnd();
    const QString name =
        spacedEnd < 0 ? readIdentifier() : text_.mid(pos_, spacedEnd - pos_).trimmed();
    // The position jumps to the '.' in front of the quoted field name.
    if (spacedEnd >= 0) pos_ = spacedEnd;
    // DataSet."FIELD"
    if (pos_ + 1 < text_.size() && text_[pos_] == u'.' && text_[pos_ + 1] == u'"') {
      pos_ += 2;
      // A field name runs to the next quote, with no escape for quotes inside it.
      const qsizetype end = text_.indexOf(u'"', pos_);
      if (end < 0) fail(QStringLiteral("имя поля не закрыто кавычкой"));
      const QString field = text_.mid(pos_, end - pos_);
      pos_ = end + 1;
      return std::make_shared<FieldNode>(name, field);
    }
    // The field check comes first, so a data set named True can still be used.
    if (name.compare(u"True", Qt::CaseInsensitive) == 0) return std::make_shared<LiteralNode>(true);
    if (name.compare(u"False", Qt::CaseInsensitive) == 0)
      return std::make_shared<LiteralNode>(false);
    if (name.compare(u"Null", Qt::CaseInsensitive) == 0)
      return std::make_shared<LiteralNode>(Null{});
    // Without parentheses, a name is tried as a fixed context value, then as a function with no
    // arguments, and otherwise becomes a variable to be looked up.
    if (!accept(u"(")) {
      if (isContextVariable(name)) return variable(name);
      if (functions::exists(name)) return std::make_shared<CallNode>(name, std::vector<NodePtr>{});
      return variable(name);
    }
    // Date(), Now(): the same fixed values as without parentheses.
    if (isContextVariable(name) && accept(u")")) return variable(name);
    // Two-value Min and Max are not aggregates, so they fall through to an ordinary call.
    if (auto aggregate = aggregateFunction(name); aggregate && !isTwoValueMinMax(*aggregate))
      return parseAggregate(*aggregate);
    std::vector<NodePtr> arguments;
    if (!accept(u")")) {
      do arguments.push_back(parseRelational());
      while (accept(u","));
      expect(u")");
    }
    // The arguments are parsed like any others. Only IifNode's evaluation makes the two branches
    // lazy.
    if (name.compare(u"IIF", Qt::CaseInsensitive) == 0) {
      if (arguments.size() != 3) fail(QStringLiteral("IIF требует трёх аргументов"));
      return bounded(std::make_shared<IifNode>(arguments[0], arguments[1], arguments[2]));
    }
    // An unknown function fails while parsing, not when a row is printed.
    if (!functions::exists(name)) fail(QStringLiteral("неизвестная функция %1").arg(name));
    return bounded(std::make_shared<CallNode>(name, std::move(arguments)));
  }

  // Values that the report fixes once per preparation, so that a report printed twice is the same.
  static bool isContextVariable(const QString& name) {
    for (const char* v : {"Date", "Time", "Now"})
      if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0) return true;
    return false;
  }

  static std::optional<AggregateCall::Function> aggregateFunction(const QString& name) {
    using F = AggregateCall::Function;
    const std::pair<const char*, F> names[] = {
        {"SUM", F::Sum}, {"COUNT", F::Count}, {"MIN", F::Min}, {"MAX", F::Max}, {"AVG", F::Avg}};
    for (const auto& [n, f] : names)
      if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return f;
    return std::nullopt;
  }

  // Min(a, b) and Max(a, b) of two values, told from the totals Min(<x>, Band) by their second
  // argument: a total names a band there, or nothing.
  bool isTwoValueMinMax(AggregateCall::Function function) {
    if (function != AggregateCall::Function::Min && function != AggregateCall::Function::Max)
      return false;
    const qsizetype start = pos_;
    const std::size_t aggregates = aggregates_.size();
    const int nesting = nesting_;
    bool twoValues = false;
    try {
      parseRelational();
      if (accept(u",")) {
        skipSpace();
        const bool bandName = pos_ < text_.size() && isIdentifierStart(text_[pos_]) &&
                              (readIdentifier(), skipSpace(), accept(u",") || accept(u")"));
        twoValues = !bandName;
      }
    } catch (const ReportError&) {
    }
    pos_ = start;
    // Aggregates met in the trial are dropped, or the real parse would list them twice.
    aggregates_.resize(aggregates);
    nesting_ = nesting;
    return twoValues;
  }

  NodePtr parseAggregate(AggregateCall::Function function) {
    auto call = std::make_shared<AggregateCall>();
    call->function = function;
    // Count takes only an optional band name. Count() has neither an argument nor a band.
    if (function != AggregateCall::Function::Count) {
      call->argument = parseRelational();
      if (accept(u",")) call->bandName = parseBandName();
    } else if (!accept(u")")) {
      call->bandName = parseBandName();
    } else {
      aggregates_.push_back(call);
      return std::make_shared<AggregateNode>(call);
    }
    while (accept(u",")) parseRelational();  // options this engine does not need
    expect(u")");
    // An aggregate nested in the argument was pushed while the argument was parsed, so inner calls
    // come before outer ones.
    aggregates_.push_back(call);
    return std::make_shared<AggregateNode>(call);
  }

  QString parseBandName() {
    skipSpace();
    if (pos_ >= text_.size() || !isIdentifierStart(text_[pos_]))
      fail(QStringLiteral("ожидается имя бэнда"));
    return readIdentifier();
  }

  // This is a reference, so the parser must not outlive the text it was given. Expression::parse
  // uses the parser only within its own call.
  const QString& text_;
  qsizetype pos_ = 0;
  std::vector<std::shared_ptr<AggregateCall>> aggregates_;
  bool usesTotalPages_ = false;
  int nesting_ = 0;
};

// Each call gets a fresh parser, so no state carries over between expressions. Errors are thrown
// as ReportError.
Expression Expression::parse(const QString& text) {
  return ExpressionParser(text).parse();
}

}  // namespace qor::report
