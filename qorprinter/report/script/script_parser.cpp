// Reading a script: tokens, then statements and expressions by recursive descent.

#include "script.h"
#include "script_syntax.h"

#include <QSet>

namespace qor::report::script {

namespace {

// Deeper nesting than a person writes is a damaged or hostile file; it would exhaust the stack.
constexpr int kMaxNesting = 200;

struct Token {
  enum class Kind { End, Name, Number, String, Symbol, Embedded };
  Kind kind = Kind::End;
  QString text;  // Name: as written; Symbol: the operator; Embedded: the expression's source
  Value value;   // Number, String
  int line = 1;
};

const QSet<QString>& keywords() {
  static const QSet<QString> words = {
      "AND",  "ARRAY", "BEGIN",  "CASE",      "CONST",  "DIV",      "DO",  "DOWNTO",
      "ELSE", "END",   "EXCEPT", "FINALLY",   "FOR",    "FUNCTION", "IF",  "MOD",
      "NOT",  "OF",    "OR",     "PROCEDURE", "REPEAT", "SHL",      "SHR", "THEN",
      "TO",   "TRY",   "UNTIL",  "USES",      "VAR",    "WHILE",    "XOR"};
  return words;
}

class Lexer {
 public:
  explicit Lexer(const QString& source) : s_(source) {}

  std::vector<Token> tokens() {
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
      const bool operand = expectsOperand(out);
      if (c.isLetter() || c == u'_') {
        const qsizetype start = i_;
        while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_')) ++i_;
        t.kind = Token::Kind::Name;
        t.text = s_.mid(start, i_ - start);
      } else if (c.isDigit() || (c == u'$' && i_ + 1 < s_.size() && isHex(s_[i_ + 1]))) {
        number(t);
      } else if (c == u'\'' || c == u'#') {
        string(t);
      } else if (operand && c == u'<' && embedded(t, u'<', u'>')) {
      } else if (operand && c == u'[' && embedded(t, u'[', u']')) {
      } else {
        symbol(t);
      }
      out.push_back(std::move(t));
    }
  }

 private:
  [[noreturn]] void fail(const QString& message) const { throw ScriptError(message, line_); }

  static bool isHex(QChar c) { return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c); }

  // After a value, "<" compares and "[" indexes; anywhere else they open a field such as
  // <Data."NAME"> or a bracketed expression of the texts' language.
  static bool expectsOperand(const std::vector<Token>& out) {
    if (out.empty()) return true;
    const Token& last = out.back();
    switch (last.kind) {
      case Token::Kind::Number:
      case Token::Kind::String:
      case Token::Kind::Embedded:
        return false;
      case Token::Kind::Name:
        return keywords().contains(last.text.toUpper());
      case Token::Kind::Symbol:
        return last.text != u")" && last.text != u"]";
      case Token::Kind::End:
        return true;
    }
    return true;
  }

  void skipBlanks() {
    while (i_ < s_.size()) {
      const QChar c = s_[i_];
      if (c == u'\n') {
        ++line_;
        ++i_;
      } else if (c.isSpace()) {
        ++i_;
      } else if (s_.mid(i_, 2) == u"//") {
        while (i_ < s_.size() && s_[i_] != u'\n') ++i_;
      } else if (c == u'{') {
        skipUntil(QStringLiteral("}"));
      } else if (s_.mid(i_, 2) == u"(*") {
        skipUntil(QStringLiteral("*)"));
      } else {
        return;
      }
    }
  }

  void skipUntil(const QString& closing) {
    const qsizetype end = s_.indexOf(closing, i_ + 1);
    if (end < 0) fail(QStringLiteral("комментарий не закрыт"));
    line_ += static_cast<int>(QStringView(s_).mid(i_, end - i_).count(u'\n'));
    i_ = end + closing.size();
  }

  void number(Token& t) {
    t.kind = Token::Kind::Number;
    const qsizetype start = i_;
    if (s_[i_] == u'$') {
      ++i_;
      while (i_ < s_.size() && isHex(s_[i_])) ++i_;
      bool ok = false;
      const qint64 v = s_.mid(start + 1, i_ - start - 1).toLongLong(&ok, 16);
      if (!ok) fail(QStringLiteral("неверное число"));
      t.value = v;
      return;
    }
    while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
    bool isFloat = false;
    if (i_ + 1 < s_.size() && s_[i_] == u'.' && s_[i_ + 1].isDigit()) {
      isFloat = true;
      ++i_;
      while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
    }
    if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
      qsizetype k = i_ + 1;
      if (k < s_.size() && (s_[k] == u'+' || s_[k] == u'-')) ++k;
      if (k < s_.size() && s_[k].isDigit()) {
        isFloat = true;
        i_ = k;
        while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
      }
    }
    const QString text = s_.mid(start, i_ - start);
    bool ok = false;
    if (!isFloat) {
      const qint64 v = text.toLongLong(&ok);
      if (ok) {
        t.value = v;
        return;
      }
    }
    const double d = text.toDouble(&ok);
    if (!ok) fail(QStringLiteral("неверное число «%1»").arg(text));
    t.value = d;
  }

  // 'It''s', #13#10 and their runs: 'a'#13'b' is one string.
  void string(Token& t) {
    t.kind = Token::Kind::String;
    QString text;
    while (i_ < s_.size() && (s_[i_] == u'\'' || s_[i_] == u'#')) {
      if (s_[i_] == u'#') {
        ++i_;
        const qsizetype start = i_;
        const bool hex = i_ < s_.size() && s_[i_] == u'$';
        if (hex) ++i_;
        while (i_ < s_.size() && (hex ? isHex(s_[i_]) : s_[i_].isDigit())) ++i_;
        bool ok = false;
        const uint code =
            s_.mid(start + (hex ? 1 : 0), i_ - start - (hex ? 1 : 0)).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code > 0xFFFF) fail(QStringLiteral("неверный код символа"));
        text.append(QChar(char16_t(code)));
        continue;
      }
      ++i_;
      for (;;) {
        if (i_ >= s_.size() || s_[i_] == u'\n') fail(QStringLiteral("строка не закрыта"));
        if (s_[i_] == u'\'') {
          if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
            text.append(u'\'');
            i_ += 2;
            continue;
          }
          ++i_;
          break;
        }
        text.append(s_[i_++]);
      }
    }
    t.value = text;
  }

  // <Data."FIELD">, <Page#>, [SUM(<Data."X">)]: kept whole for the texts' expression language.
  bool embedded(Token& t, QChar open, QChar close) {
    int nesting = 0;
    bool quoted = false;
    for (qsizetype k = i_; k < s_.size(); ++k) {
      const QChar c = s_[k];
      if (c == u'\n' && open == u'<') return false;
      if (c == u'"') quoted = !quoted;
      if (quoted) continue;
      if (c == open) ++nesting;
      if (c == close && --nesting == 0) {
        const QString inner = s_.mid(i_ + 1, k - i_ - 1);
        if (open == u'<' && (inner.isEmpty() || !(inner[0].isLetter() || inner[0] == u'_')))
          return false;
        t.kind = Token::Kind::Embedded;
        t.text = open == u'<' ? s_.mid(i_, k - i_ + 1) : inner;
        line_ += static_cast<int>(inner.count(u'\n'));
        i_ = k + 1;
        return true;
      }
    }
    return false;
  }

  void symbol(Token& t) {
    static const QStringList pairs = {":=", "<>", "<=", ">=", ".."};
    t.kind = Token::Kind::Symbol;
    for (const QString& p : pairs) {
      if (QStringView(s_).mid(i_, 2) == p) {
        t.text = p;
        i_ += 2;
        return;
      }
    }
    const QChar c = s_[i_];
    if (!QStringLiteral("+-*/=<>()[],;:.^@").contains(c))
      fail(QStringLiteral("непонятный знак «%1»").arg(c));
    t.text = QString(c);
    ++i_;
  }

  const QString& s_;
  qsizetype i_ = 0;
  int line_ = 1;
};

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  std::shared_ptr<ProgramData> program() {
    auto data = std::make_shared<ProgramData>();
    if (isWord("USES")) {
      while (!at(";") && peek().kind != Token::Kind::End) ++p_;
      expect(";");
    }
    for (;;) {
      if (isWord("VAR")) {
        ++p_;
        declarations(data->globals, true);
      } else if (isWord("CONST")) {
        ++p_;
        declarations(data->globals, false);
      } else if (isWord("PROCEDURE") || isWord("FUNCTION")) {
        auto routine = this->routine();
        data->routines.insert(routine->name.toUpper(), std::move(routine));
      } else {
        break;
      }
    }
    if (isWord("BEGIN")) data->main = block();
    if (at(".")) ++p_;
    if (peek().kind != Token::Kind::End) fail(QStringLiteral("лишний текст после конца сценария"));
    return data;
  }

 private:
  const Token& peek(int ahead = 0) const {
    const std::size_t k = std::min(p_ + static_cast<std::size_t>(ahead), t_.size() - 1);
    return t_[k];
  }
  bool at(const char* symbol) const {
    return peek().kind == Token::Kind::Symbol && peek().text == QLatin1String(symbol);
  }
  bool isWord(const char* word, int ahead = 0) const {
    return peek(ahead).kind == Token::Kind::Name &&
           peek(ahead).text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }
  [[noreturn]] void fail(const QString& message) const { throw ScriptError(message, peek().line); }
  QString describe() const {
    const Token& t = peek();
    if (t.kind == Token::Kind::End) return QStringLiteral("конец сценария");
    if (t.kind == Token::Kind::String) return QStringLiteral("строка");
    if (t.kind == Token::Kind::Number) return QStringLiteral("число");
    return QStringLiteral("«%1»").arg(t.text);
  }
  void expect(const char* symbol) {
    if (!at(symbol)) fail(QStringLiteral("ожидалось «%1», а стоит %2").arg(symbol, describe()));
    ++p_;
  }
  void expectWord(const char* word) {
    if (!isWord(word))
      fail(QStringLiteral("ожидалось «%1», а стоит %2")
               .arg(QLatin1String(word).toString().toLower(), describe()));
    ++p_;
  }
  QString name() {
    if (peek().kind != Token::Kind::Name || keywords().contains(peek().text.toUpper()))
      fail(QStringLiteral("ожидалось имя, а стоит %1").arg(describe()));
    return t_[p_++].text;
  }

  struct Nest {
    explicit Nest(Parser& p) : p_(p) {
      if (++p_.nesting_ > kMaxNesting)
        p_.fail(QStringLiteral("сценарий вложен глубже %1 уровней").arg(kMaxNesting));
    }
    ~Nest() { --p_.nesting_; }
    Parser& p_;
  };

  // Skips a type: Integer, String, array [1..10] of Real...
  QString type() {
    if (isWord("ARRAY")) fail(QStringLiteral("массивы не поддерживаются"));
    return name().toUpper();
  }

  // "a, b: Integer = 0;" lines of a var or const section.
  void declarations(std::vector<VarDecl>& out, bool isVar) {
    while (peek().kind == Token::Kind::Name && !keywords().contains(peek().text.toUpper())) {
      QStringList names{name()};
      while (at(",")) {
        ++p_;
        names << name();
      }
      QString typeName;
      if (at(":")) {
        ++p_;
        typeName = type();
      } else if (isVar) {
        expect(":");
      }
      ExprPtr initial;
      if (at("=")) {
        ++p_;
        initial = expression();
      }
      expect(";");
      for (const QString& n : names) {
        VarDecl decl;
        decl.name = n.toUpper();
        decl.type = typeName;
        if (initial) decl.initial = cloneLiteral(*initial);
        out.push_back(std::move(decl));
      }
      if (!initial) continue;
      out.back().initial = std::move(initial);
    }
  }

  // Initial values in a shared declaration ("a, b: Integer = 0") are repeated for each name;
  // they are constant expressions, so a copy of a literal is enough and anything else is
  // evaluated for the last name only.
  static ExprPtr cloneLiteral(const Expr& e) {
    if (e.kind != Expr::Kind::Literal) return nullptr;
    auto copy = std::make_unique<Expr>();
    copy->kind = Expr::Kind::Literal;
    copy->line = e.line;
    copy->literal = e.literal;
    return copy;
  }

  std::shared_ptr<Routine> routine() {
    auto r = std::make_shared<Routine>();
    r->line = peek().line;
    r->isFunction = isWord("FUNCTION");
    ++p_;
    r->name = name();
    if (at("(")) {
      ++p_;
      while (!at(")")) {
        bool byReference = false;
        if (isWord("VAR") || isWord("OUT")) {
          byReference = true;
          ++p_;
        } else if (isWord("CONST")) {
          ++p_;
        }
        QStringList names{name()};
        while (at(",")) {
          ++p_;
          names << name();
        }
        if (at(":")) {
          ++p_;
          type();
        }
        for (const QString& n : names) r->params.push_back({n.toUpper(), byReference});
        if (!at(")")) expect(";");
      }
      expect(")");
    }
    if (at(":")) {
      ++p_;
      type();
    }
    expect(";");
    for (;;) {
      if (isWord("VAR")) {
        ++p_;
        declarations(r->locals, true);
      } else if (isWord("CONST")) {
        ++p_;
        declarations(r->locals, false);
      } else {
        break;
      }
    }
    r->body = block();
    expect(";");
    return r;
  }

  StmtPtr make(Stmt::Kind kind) {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->line = peek().line;
    return s;
  }

  // begin ... end
  StmtPtr block() {
    auto s = make(Stmt::Kind::Block);
    expectWord("BEGIN");
    s->body = statements("END");
    expectWord("END");
    return s;
  }

  std::vector<StmtPtr> statements(const char* endWord, const char* otherEnd = nullptr) {
    std::vector<StmtPtr> list;
    for (;;) {
      if (isWord(endWord) || (otherEnd && isWord(otherEnd))) return list;
      list.push_back(statement());
      if (isWord(endWord) || (otherEnd && isWord(otherEnd))) return list;
      expect(";");
    }
  }

  StmtPtr statement() {
    Nest nest(*this);
    if (at(";") || isWord("END") || isWord("UNTIL") || isWord("ELSE") || isWord("EXCEPT") ||
        isWord("FINALLY"))
      return make(Stmt::Kind::Empty);
    if (isWord("BEGIN")) return block();
    if (isWord("IF")) {
      auto s = make(Stmt::Kind::If);
      ++p_;
      s->value = expression();
      expectWord("THEN");
      s->then = statement();
      if (isWord("ELSE")) {
        ++p_;
        s->otherwise = statement();
      }
      return s;
    }
    if (isWord("WHILE")) {
      auto s = make(Stmt::Kind::While);
      ++p_;
      s->value = expression();
      expectWord("DO");
      s->then = statement();
      return s;
    }
    if (isWord("REPEAT")) {
      auto s = make(Stmt::Kind::Repeat);
      ++p_;
      s->body = statements("UNTIL");
      expectWord("UNTIL");
      s->value = expression();
      return s;
    }
    if (isWord("FOR")) {
      auto s = make(Stmt::Kind::For);
      ++p_;
      s->target = nameExpression();
      expect(":=");
      s->value = expression();
      if (isWord("DOWNTO")) {
        s->downto = true;
        ++p_;
      } else {
        expectWord("TO");
      }
      s->limit = expression();
      expectWord("DO");
      s->then = statement();
      return s;
    }
    if (isWord("CASE")) return caseStatement();
    if (isWord("TRY")) {
      auto s = make(Stmt::Kind::Try);
      ++p_;
      s->body = statements("EXCEPT", "FINALLY");
      s->finally = isWord("FINALLY");
      ++p_;
      s->handler = statements("END");
      expectWord("END");
      return s;
    }
    for (const auto& [word, kind] :
         {std::pair{"EXIT", Stmt::Kind::Exit}, std::pair{"BREAK", Stmt::Kind::Break},
          std::pair{"CONTINUE", Stmt::Kind::Continue}}) {
      if (isWord(word) && !(peek(1).kind == Token::Kind::Symbol && peek(1).text == u":=")) {
        auto s = make(kind);
        ++p_;
        return s;
      }
    }
    const int line = peek().line;
    ExprPtr target = nameExpression();
    if (at(":=")) {
      ++p_;
      auto s = make(Stmt::Kind::Assign);
      s->line = line;
      s->target = std::move(target);
      s->value = expression();
      return s;
    }
    auto s = make(Stmt::Kind::Call);
    s->line = line;
    s->target = std::move(target);
    return s;
  }

  StmtPtr caseStatement() {
    auto s = make(Stmt::Kind::Case);
    ++p_;
    s->value = expression();
    expectWord("OF");
    while (!isWord("END") && !isWord("ELSE")) {
      CaseBranch branch;
      for (;;) {
        ExprPtr first = expression();
        ExprPtr last;
        if (at("..")) {
          ++p_;
          last = expression();
        }
        branch.labels.emplace_back(std::move(first), std::move(last));
        if (!at(",")) break;
        ++p_;
      }
      expect(":");
      branch.body = statement();
      s->branches.push_back(std::move(branch));
      if (!isWord("END") && !isWord("ELSE")) expect(";");
    }
    if (isWord("ELSE")) {
      ++p_;
      auto otherwise = make(Stmt::Kind::Block);
      otherwise->body = statements("END");
      s->otherwise = std::move(otherwise);
    }
    expectWord("END");
    return s;
  }

  // Memo1.Font.Color, Engine.ShowBand(Child1), Copy(s, 1, 2)
  ExprPtr nameExpression() {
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
      if (at("[")) {
        ++p_;
        part.index = expression();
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

  static ExprPtr binary(functions::BinaryOp op, ExprPtr left, ExprPtr right, int line) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Binary;
    e->line = line;
    e->op = op;
    e->left = std::move(left);
    e->right = std::move(right);
    return e;
  }

  ExprPtr expression() {
    Nest nest(*this);
    using Op = functions::BinaryOp;
    static const QList<std::pair<const char*, Op>> ops = {
        {"=", Op::Equal},   {"<>", Op::NotEqual},  {"<", Op::Less},
        {">", Op::Greater}, {"<=", Op::LessEqual}, {">=", Op::GreaterEqual}};
    ExprPtr left = additive();
    for (const auto& [symbol, op] : ops) {
      if (at(symbol)) {
        const int line = peek().line;
        ++p_;
        return binary(op, std::move(left), additive(), line);
      }
    }
    return left;
  }

  ExprPtr additive() {
    using Op = functions::BinaryOp;
    ExprPtr left = term();
    for (;;) {
      const int line = peek().line;
      Op op;
      if (at("+"))
        op = Op::Add;
      else if (at("-"))
        op = Op::Subtract;
      else if (isWord("OR"))
        op = Op::Or;
      else if (isWord("XOR"))
        op = Op::Xor;
      else
        return left;
      ++p_;
      left = binary(op, std::move(left), term(), line);
    }
  }

  ExprPtr term() {
    using Op = functions::BinaryOp;
    ExprPtr left = unary();
    for (;;) {
      const int line = peek().line;
      Op op;
      if (at("*"))
        op = Op::Multiply;
      else if (at("/"))
        op = Op::Divide;
      else if (isWord("DIV"))
        op = Op::Div;
      else if (isWord("MOD"))
        op = Op::Mod;
      else if (isWord("AND"))
        op = Op::And;
      else if (isWord("SHL"))
        op = Op::Shl;
      else if (isWord("SHR"))
        op = Op::Shr;
      else
        return left;
      ++p_;
      left = binary(op, std::move(left), unary(), line);
    }
  }

  ExprPtr unary() {
    Nest nest(*this);
    if (isWord("NOT") || at("-") || at("+")) {
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::Unary;
      e->line = peek().line;
      e->unary = peek().text.toLower();
      ++p_;
      e->left = unary();
      if (e->unary == u"+") return std::move(e->left);
      return e;
    }
    return primary();
  }

  ExprPtr primary() {
    const Token& t = peek();
    auto e = std::make_unique<Expr>();
    e->line = t.line;
    switch (t.kind) {
      case Token::Kind::Number:
      case Token::Kind::String:
        e->literal = t.value;
        ++p_;
        return e;
      case Token::Kind::Embedded:
        e->kind = Expr::Kind::Embedded;
        try {
          e->embedded = Expression::parse(t.text);
        } catch (const ReportError& error) {
          fail(error.message());
        }
        ++p_;
        return e;
      case Token::Kind::Name:
        if (isWord("TRUE") || isWord("FALSE")) {
          e->literal = isWord("TRUE");
          ++p_;
          return e;
        }
        if (isWord("NIL") || isWord("NULL")) {
          ++p_;
          return e;
        }
        return nameExpression();
      case Token::Kind::Symbol:
        if (at("(")) {
          ++p_;
          ExprPtr inner = expression();
          expect(")");
          return inner;
        }
        break;
      case Token::Kind::End:
        break;
    }
    fail(QStringLiteral("ожидалось значение, а стоит %1").arg(describe()));
  }

  std::vector<Token> t_;
  std::size_t p_ = 0;
  int nesting_ = 0;
};

}  // namespace

std::shared_ptr<ProgramData> parseProgram(const QString& source) {
  return Parser(Lexer(source).tokens()).program();
}

Value defaultValue(const QString& type) {
  static const QSet<QString> numbers = {"INTEGER",  "LONGINT",  "BYTE",     "WORD",    "CARDINAL",
                                        "INT64",    "SMALLINT", "SHORTINT", "REAL",    "DOUBLE",
                                        "EXTENDED", "SINGLE",   "CURRENCY", "LONGWORD"};
  if (numbers.contains(type))
    return type == u"REAL" || type == u"DOUBLE" || type == u"EXTENDED" || type == u"SINGLE" ||
                   type == u"CURRENCY"
               ? Value(0.0)
               : Value(qint64(0));
  if (type == u"BOOLEAN") return false;
  if (type == u"STRING" || type == u"CHAR" || type == u"WIDESTRING" || type == u"ANSISTRING")
    return QString();
  return Null{};
}

}  // namespace qor::report::script
