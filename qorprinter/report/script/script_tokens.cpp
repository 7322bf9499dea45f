/*
 * Splits script source into tokens and gives the parsers shared helpers for reading them.
 * Lexer::tokens walks the source once and asks the language's hooks for blanks, numbers, strings
 * and symbols. Where an operand is expected, a '<' or '[' may be taken whole as one Embedded
 * token, which readEmbedded and opensList decide. TokenReader then builds name chains, list
 * literals, embedded expressions, deep copies and binary nodes from that vector, advancing p_.
 */
#include "script_tokens.h"

#include <QRegularExpression>

namespace qor::report::script {

// The scan looks for the matching close, counting nesting and skipping text between double quotes.
// On success i moves past the close and line advances by the newlines inside. '<Page#>' keeps its
// brackets, while '[x + 1]' keeps only 'x + 1'. On false nothing is consumed, and the caller falls
// back to a symbol.
bool readEmbedded(const QString& s, qsizetype& i, int& line, QChar open, QChar close, Token& t) {
  int nesting = 0;
  bool quoted = false;
  for (qsizetype k = i; k < s.size(); ++k) {
    const QChar c = s[k];
    if (c == u'\n' && open == u'<') return false;
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    if (c == open) ++nesting;
    if (c == close && --nesting == 0) {
      const QString inner = s.mid(i + 1, k - i - 1);
      // A '<' field must start with a letter or '_', so '< 5' stays a comparison.
      if (open == u'<' && (inner.isEmpty() || !(inner[0].isLetter() || inner[0] == u'_')))
        return false;
      t.kind = Token::Kind::Embedded;
      t.text = open == u'<' ? s.mid(i, k - i + 1) : inner;
      line += static_cast<int>(inner.count(u'\n'));
      i = k + 1;
      return true;
    }
  }
  return false;
}

// Decides whether bracket text should be lexed as a list literal rather than a field. Empty
// brackets and a top-level comma make a list ('[1, 2]'); commas inside quotes or nested brackets
// do not count. Outside an argument place a single item stays a field, so '[Name]' after ':=' is
// embedded.
bool opensList(const QString& inner, bool argumentPlace) {
  if (inner.trimmed().isEmpty()) return true;
  int depth = 0;
  QChar quote;
  for (const QChar c : inner) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u'(' || c == u'[') {
      ++depth;
    } else if (c == u')' || c == u']') {
      --depth;
    } else if (c == u',' && depth == 0) {
      return true;
    }
  }
  if (!argumentPlace) return false;
  // A field, <Page#> or a total is the texts' own; anything else in an argument's place is a list
  // of the script's values (Format('%d', [i + 1])).
  if (inner.contains(u'<') || inner.contains(u'#')) return false;
  // 'sum(Value)' in an argument place stays a field, while '[i + 1]' after ',' becomes a list.
  static const QRegularExpression total(QStringLiteral("^\\s*(SUM|COUNT|AVG|MIN|MAX)\\s*\\("),
                                        QRegularExpression::CaseInsensitiveOption);
  return !total.match(inner).hasMatch();
}

// A fraction is read only when a digit follows the dot, so '1..10' stops at '1'. An exponent is
// read only when digits follow 'e', so in '2e' the 'e' is left for the next token. Whole numbers
// that fit a qint64 stay integers; larger ones fall back to double, and '2.5' or '1e3' are
// doubles.
bool readNumber(const QString& s, qsizetype& i, Value& value) {
  const qsizetype start = i;
  while (i < s.size() && s[i].isDigit()) ++i;
  bool isFloat = false;
  if (i + 1 < s.size() && s[i] == u'.' && s[i + 1].isDigit()) {
    isFloat = true;
    ++i;
    while (i < s.size() && s[i].isDigit()) ++i;
  }
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype k = i + 1;
    if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) ++k;
    if (k < s.size() && s[k].isDigit()) {
      isFloat = true;
      i = k;
      while (i < s.size() && s[i].isDigit()) ++i;
    }
  }
  const QString text = s.mid(start, i - start);
  bool ok = false;
  if (!isFloat) {
    const qint64 v = text.toLongLong(&ok);
    if (ok) {
      value = v;
      return true;
    }
  }
  const double d = text.toDouble(&ok);
  if (ok) value = d;
  return ok;
}

// The loop ends by pushing one last token with only its line set once the source is used up.
std::vector<Token> Lexer::tokens() {
  std::vector<Token> out;
  for (;;) {
    skipBlanks();
    Token t;
    t.line = line_;
    if (i_ >= s_.size()) {
      out.push_back(t);
      return out;
    }
    const QChar c = s_[i_];
    const qsizetype start = i_;
    // This is computed from the tokens read so far, before the current token is read.
    const bool operand = expectsOperand(out);
    if (c.isLetter() || c == u'_') {
      while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_')) ++i_;
      t.kind = Token::Kind::Name;
      t.text = s_.mid(start, i_ - start);
    } else if (startsNumber()) {
      number(t);
    } else if (startsString()) {
      string(t);
    } else if (operand && c == u'<' && readEmbedded(s_, i_, line_, u'<', u'>', t)) {
    } else if (operand && c == u'[' && readEmbedded(s_, i_, line_, u'[', u']', t)) {
      // For a list, the lexer rewinds to the '[' and its line and emits '[' as a symbol. The items
      // are then lexed as ordinary tokens on the next turns.
      if (opensList(t.text, argumentPlace(out))) {
        // Read as a list: "[" now, its items as code after it.
        i_ = start;
        line_ = t.line;
        t = Token{};
        t.line = line_;
        symbol(t);
      }
    } else {
      symbol(t);
    }
    out.push_back(std::move(t));
  }
}

// After a value, ')', ']', '++' or '--' an operator comes next, so '<' and '[' there are
// comparisons or indexing. At the start, after other symbols, and after names the hook accepts, an
// operand is due.
bool Lexer::expectsOperand(const std::vector<Token>& out) const {
  if (out.empty()) return true;
  const Token& last = out.back();
  switch (last.kind) {
    case Token::Kind::Number:
    case Token::Kind::String:
    case Token::Kind::Embedded:
      return false;
    case Token::Kind::Name:
      return operandFollows(last.text);
    case Token::Kind::Symbol:
      return last.text != u")" && last.text != u"]" && last.text != u"++" && last.text != u"--";
    case Token::Kind::End:
      return true;
  }
  return true;
}

// i_ still points at the opener, so the newline count covers the whole comment before i_ jumps
// past the closing text. A missing close fails.
void Lexer::skipComment(const QString& closing, qsizetype searchFrom) {
  const qsizetype end = s_.indexOf(closing, searchFrom);
  if (end < 0) fail(QStringLiteral("комментарий не закрыт"));
  line_ += static_cast<int>(QStringView(s_).mid(i_, end - i_).count(u'\n'));
  i_ = end + closing.size();
}

void Lexer::readSymbol(Token& t, const QStringList& pairs, const QString& singles) {
  t.kind = Token::Kind::Symbol;
  for (const QString& p : pairs) {
    if (QStringView(s_).mid(i_, 2) == p) {
      t.text = p;
      i_ += 2;
      return;
    }
  }
  const QChar c = s_[i_];
  if (!singles.contains(c)) fail(QStringLiteral("непонятный знак «%1»").arg(c));
  t.text = QString(c);
  ++i_;
}

// The text is returned as written; callers upper-case it where needed.
QString TokenReader::name() {
  if (peek().kind != Token::Kind::Name || isKeyword(peek().text))
    fail(QStringLiteral("ожидалось имя, а стоит %1").arg(describe()));
  return t_[p_++].text;
}

// A dotted chain is read part by part. Each part may carry an argument list, possibly empty, and
// any number of bracket groups, so 'm[i][j]' and 'm[i, j]' both give two indices.
ExprPtr TokenReader::nameExpression() {
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::Name;
  e->line = peek().line;
  for (;;) {
    NamePart part;
    part.name = name();
    if (at("(")) {
      ++p_;
      part.called = true;
      while (!at(")")) {
        part.arguments.push_back(expression());
        if (!at(")")) expect(",");
      }
      expect(")");
    }
    while (at("[")) {
      ++p_;
      part.indices.push_back(expression());
      while (at(",")) {
        ++p_;
        part.indices.push_back(expression());
      }
      expect("]");
    }
    // TfrxMemoView(Sender).Memo: a type cast names the object itself.
    if (e->names.empty() && part.called && part.arguments.size() == 1 &&
        part.name.startsWith(QLatin1String("Tfrx"), Qt::CaseInsensitive) &&
        part.arguments.front()->kind == Expr::Kind::Name)
      e->names = std::move(part.arguments.front()->names);
    else
      e->names.push_back(std::move(part));
    if (!at(".")) return e;
    ++p_;
  }
}

// '[]' gives an empty list, and a comma just before ']' is accepted.
ExprPtr TokenReader::listExpression() {
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::List;
  e->line = peek().line;
  expect("[");
  while (!at("]")) {
    e->items.push_back(expression());
    if (!at("]")) expect(",");
  }
  expect("]");
  return e;
}

// The token text goes to the template expression parser, and its ReportError is passed on through
// fail with the same message. The token is consumed only on success.
ExprPtr TokenReader::embeddedExpression() {
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::Embedded;
  e->line = peek().line;
  try {
    e->embedded = Expression::parse(peek().text);
  } catch (const ReportError& error) {
    fail(error.message());
  }
  ++p_;
  return e;
}

// A deep copy: child expressions are cloned recursively, while the literal and the embedded
// expression are assigned. declarations uses it to give each declared name its own tree.
ExprPtr TokenReader::clone(const Expr& e) {
  auto copy = std::make_unique<Expr>();
  copy->kind = e.kind;
  copy->line = e.line;
  copy->literal = e.literal;
  for (const NamePart& part : e.names) {
    NamePart p;
    p.name = part.name;
    p.called = part.called;
    for (const auto& a : part.arguments) p.arguments.push_back(clone(*a));
    for (const auto& i : part.indices) p.indices.push_back(clone(*i));
    copy->names.push_back(std::move(p));
  }
  copy->unary = e.unary;
  copy->op = e.op;
  copy->logical = e.logical;
  if (e.left) copy->left = clone(*e.left);
  if (e.right) copy->right = clone(*e.right);
  if (e.condition) copy->condition = clone(*e.condition);
  for (const auto& item : e.items) copy->items.push_back(clone(*item));
  copy->embedded = e.embedded;
  return copy;
}

// Callers pass the line they took at the operator before consuming it.
ExprPtr TokenReader::binary(functions::BinaryOp op, ExprPtr left, ExprPtr right, int line) {
  auto e = std::make_unique<Expr>();
  e->kind = Expr::Kind::Binary;
  e->line = line;
  e->op = op;
  e->left = std::move(left);
  e->right = std::move(right);
  return e;
}

}  // namespace qor::report::script
