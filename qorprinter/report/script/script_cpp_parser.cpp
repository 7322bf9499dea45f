// Reading a script written the C way ({ ... }, =, ==, &&): the same syntax tree the Pascal-like
// reader builds, so both languages run on one interpreter with the same bounds and messages.
//
// Handlers are functions such as `void Memo1OnBeforePrint(TfrxComponent Sender) { ... }`; the
// block `{ ... }` outside any function is the main block run when the report starts. Variables
// are declared with `var x = 1;` or a type (`int i;`, `string s = "";`). A declaration inside a
// function or the main block is a statement setting the variable where it stands; the variable
// itself belongs to the function (or to the script, for the main block).

#include "script.h"
#include "script_syntax.h"
#include "script_tokens.h"

#include <QSet>

#include <algorithm>

namespace qor::report::script {

namespace {

const QSet<QString>& keywords() {
  static const QSet<QString> words = {"BREAK", "CASE",  "CONTINUE", "DEFAULT", "DO",     "ELSE",
                                      "FOR",   "IF",    "RETURN",   "SWITCH",  "VAR",    "WHILE",
                                      "TRUE",  "FALSE", "NULL",     "NIL",     "DELETE", "NEW",
                                      "TRY",   "CATCH", "FINALLY",  "THROW"};
  return words;
}

class CppLexer : public Lexer {
 public:
  using Lexer::Lexer;

 private:
  bool operandFollows(const QString& name) const override {
    return keywords().contains(name.toUpper());
  }

  // Code written the C way has arrays wherever a value stands: [1, 2], [n].
  bool argumentPlace(const std::vector<Token>&) const override { return true; }

  void skipBlanks() override {
    while (i_ < s_.size()) {
      const QChar c = s_[i_];
      if (c == u'\n') {
        ++line_;
        ++i_;
        lineStart_ = true;
      } else if (c.isSpace()) {
        ++i_;
      } else if (s_.mid(i_, 2) == u"//" || (c == u'#' && lineStart_)) {
        // A comment, or a directive such as #include, which the script has no use for.
        while (i_ < s_.size() && s_[i_] != u'\n') ++i_;
      } else if (s_.mid(i_, 2) == u"/*") {
        skipComment(QStringLiteral("*/"), i_ + 2);
      } else {
        lineStart_ = false;
        return;
      }
    }
  }

  bool startsNumber() const override { return s_[i_].isDigit(); }

  void number(Token& t) override {
    t.kind = Token::Kind::Number;
    const qsizetype start = i_;
    if (s_.mid(i_, 2).compare(u"0x", Qt::CaseInsensitive) == 0) {
      i_ += 2;
      while (i_ < s_.size() && s_[i_].isLetterOrNumber()) ++i_;
      bool ok = false;
      const qint64 v = s_.mid(start + 2, i_ - start - 2).toLongLong(&ok, 16);
      if (!ok) fail(QStringLiteral("неверное число «%1»").arg(s_.mid(start, i_ - start)));
      t.value = v;
      return;
    }
    if (!readNumber(s_, i_, t.value))
      fail(QStringLiteral("неверное число «%1»").arg(s_.mid(start, i_ - start)));
  }

  bool startsString() const override { return s_[i_] == u'"' || s_[i_] == u'\''; }

  // "text" and 'c' with the escapes \n \r \t \\ \" \'; both are strings to the script.
  void string(Token& t) override {
    t.kind = Token::Kind::String;
    const QChar quote = s_[i_++];
    QString text;
    for (;;) {
      if (i_ >= s_.size() || s_[i_] == u'\n') fail(QStringLiteral("строка не закрыта"));
      const QChar c = s_[i_++];
      if (c == quote) break;
      if (c != u'\\') {
        text.append(c);
        continue;
      }
      if (i_ >= s_.size()) fail(QStringLiteral("строка не закрыта"));
      const QChar escaped = s_[i_++];
      switch (escaped.unicode()) {
        case u'n':
          text.append(u'\n');
          break;
        case u'r':
          text.append(u'\r');
          break;
        case u't':
          text.append(u'\t');
          break;
        case u'0':
          text.append(QChar(u'\0'));
          break;
        default:
          text.append(escaped);  // \\, \", \' and any other character as it is
      }
    }
    t.value = text;
  }

  void symbol(Token& t) override {
    static const QStringList pairs = {"==", "!=", "<=", ">=", "&&", "||", "++", "--",
                                      "+=", "-=", "*=", "/=", "%=", "<<", ">>"};
    readSymbol(t, pairs, QStringLiteral("+-*/%=<>!()[]{},;:.?&|^~"));
  }

  bool lineStart_ = true;
};

class Parser : TokenReader {
 public:
  explicit Parser(std::vector<Token> tokens) : TokenReader(std::move(tokens)) {}

  std::shared_ptr<ProgramData> program() {
    data_ = std::make_shared<ProgramData>();
    auto main = make(Stmt::Kind::Block);
    while (peek().kind != Token::Kind::End) {
      if (startsRoutine()) {
        auto routine = this->routine();
        data_->routines.insert(routine->name.toUpper(), std::move(routine));
      } else if (startsDeclaration()) {
        // Variables of the whole script, set before the main block runs.
        for (Declared& d : declaration()) {
          VarDecl decl;
          decl.name = d.name.toUpper();
          decl.type = d.type;
          decl.initial = std::move(d.initial);
          data_->globals.push_back(std::move(decl));
        }
      } else {
        // The main block, usually one `{ ... }`; statements outside it run there too.
        main->body.push_back(statement());
      }
    }
    if (!main->body.empty()) data_->main = std::move(main);
    return std::move(data_);
  }

 private:
  bool isKeyword(const QString& word) const override { return keywords().contains(word.toUpper()); }

  bool isPlainName(int ahead = 0) const {
    return peek(ahead).kind == Token::Kind::Name && !isKeyword(peek(ahead).text);
  }

  // int F(...), void Memo1OnBeforePrint(TfrxComponent Sender)
  bool startsRoutine() const { return isPlainName() && isPlainName(1) && at("(", 2); }

  // var x...; int i...; TfrxMemoView m = ...;
  bool startsDeclaration() const {
    if (isWord("VAR")) return true;
    return isPlainName() && isPlainName(1) && (at("=", 2) || at(";", 2) || at(",", 2));
  }

  StmtPtr make(Stmt::Kind kind) {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->line = peek().line;
    return s;
  }

  static ExprPtr variableName(const QString& name, int line) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Name;
    e->line = line;
    NamePart part;
    part.name = name;
    e->names.push_back(std::move(part));
    return e;
  }

  static ExprPtr literal(Value value, int line) {
    auto e = std::make_unique<Expr>();
    e->line = line;
    e->literal = std::move(value);
    return e;
  }

  struct Declared {
    QString name;
    QString type;  // upper case; empty for `var`
    ExprPtr initial;
    int line = 0;
  };

  // "var a = 1, b;" or "int a, b = 0;"
  std::vector<Declared> declaration() {
    QString type;
    if (isWord("VAR"))
      ++p_;
    else
      type = name().toUpper();
    std::vector<Declared> out;
    for (;;) {
      Declared d;
      d.line = peek().line;
      d.name = name();
      if (at("=")) {
        ++p_;
        d.initial = expression();
      }
      d.type = type;
      out.push_back(std::move(d));
      if (!at(",")) break;
      ++p_;
    }
    expect(";");
    return out;
  }

  // A declaration among statements: the variable joins the function's locals (or the script's
  // variables in the main block) and the statement sets its value where it stands, so a loop
  // declaring one starts it afresh each turn.
  StmtPtr localDeclaration() {
    auto block = make(Stmt::Kind::Block);
    for (Declared& d : declaration()) {
      std::vector<VarDecl>& home = routine_ ? routine_->locals : data_->globals;
      VarDecl decl;
      decl.name = d.name.toUpper();
      decl.type = d.type;
      home.push_back(std::move(decl));
      auto assign = make(Stmt::Kind::Assign);
      assign->line = d.line;
      assign->target = variableName(d.name, d.line);
      assign->value = d.initial ? std::move(d.initial) : literal(defaultValue(d.type), d.line);
      block->body.push_back(std::move(assign));
    }
    return block;
  }

  std::shared_ptr<Routine> routine() {
    auto r = std::make_shared<Routine>();
    r->line = peek().line;
    r->isFunction = !isWord("VOID");
    ++p_;
    r->name = name();
    expect("(");
    while (!at(")")) {
      // TfrxComponent Sender, int n, string &s (by reference), or a bare name
      QString paramName = name();
      bool byReference = false;
      if (at("&")) {
        byReference = true;
        ++p_;
      }
      if (isPlainName()) paramName = name();
      r->params.push_back({paramName.toUpper(), byReference});
      if (!at(")")) expect(",");
    }
    expect(")");
    routine_ = r.get();
    r->body = block();
    routine_ = nullptr;
    return r;
  }

  // { ... }
  StmtPtr block() {
    auto s = make(Stmt::Kind::Block);
    expect("{");
    while (!at("}")) {
      if (peek().kind == Token::Kind::End) expect("}");
      s->body.push_back(statement());
    }
    expect("}");
    return s;
  }

  // ( condition )
  ExprPtr condition() {
    expect("(");
    ExprPtr e = expression();
    expect(")");
    return e;
  }

  StmtPtr statement() {
    Nest nest(*this);
    if (at(";")) {
      auto s = make(Stmt::Kind::Empty);
      ++p_;
      return s;
    }
    if (at("{")) return block();
    if (isWord("IF")) {
      auto s = make(Stmt::Kind::If);
      ++p_;
      s->value = condition();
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
      s->value = condition();
      s->then = statement();
      return s;
    }
    if (isWord("DO")) {
      // do body while (c); runs until the condition fails, as repeat ... until not c.
      auto s = make(Stmt::Kind::Repeat);
      ++p_;
      s->body.push_back(statement());
      expectWord("WHILE");
      const int line = peek().line;
      s->value = negation(condition(), line);
      expect(";");
      return s;
    }
    if (isWord("FOR")) return forStatement();
    if (isWord("TRY")) return tryStatement();
    if (isWord("THROW")) {
      auto s = make(Stmt::Kind::Raise);
      ++p_;
      if (!at(";")) s->value = expression();
      expect(";");
      return s;
    }
    if (isWord("DELETE")) {
      // Freeing an object: the script made none, so there is nothing to free.
      auto s = make(Stmt::Kind::Empty);
      ++p_;
      expression();
      expect(";");
      return s;
    }
    if (isWord("SWITCH")) return switchStatement();
    if (isWord("RETURN")) return returnStatement();
    for (const auto& [word, kind] :
         {std::pair{"BREAK", Stmt::Kind::Break}, std::pair{"CONTINUE", Stmt::Kind::Continue}}) {
      if (isWord(word)) {
        auto s = make(kind);
        ++p_;
        expect(";");
        return s;
      }
    }
    if (startsDeclaration()) return localDeclaration();
    StmtPtr s = simpleStatement();
    expect(";");
    return s;
  }

  // try { } catch (e) { } finally { }, with either part or both.
  StmtPtr tryStatement() {
    auto s = make(Stmt::Kind::Try);
    ++p_;
    s->body.push_back(block());
    const bool caught = isWord("CATCH");
    if (caught) {
      ++p_;
      if (at("(")) {
        ++p_;
        // catch (e), catch (Exception e), catch (...)
        while (!at(")")) {
          if (peek().kind == Token::Kind::End) expect(")");
          if (peek().kind == Token::Kind::Name) s->errorName = peek().text.toUpper();
          ++p_;
        }
        expect(")");
      }
      s->handler.push_back(block());
    }
    if (!isWord("FINALLY")) {
      if (!caught) expectWord("CATCH");
      return s;
    }
    ++p_;
    if (!caught) {
      s->finally = true;
      s->handler.push_back(block());
      return s;
    }
    auto outer = make(Stmt::Kind::Try);
    outer->finally = true;
    outer->body.push_back(std::move(s));
    outer->handler.push_back(block());
    return outer;
  }

  static ExprPtr negation(ExprPtr e, int line) {
    auto n = std::make_unique<Expr>();
    n->kind = Expr::Kind::Unary;
    n->line = line;
    n->unary = QStringLiteral("!");
    n->left = std::move(e);
    return n;
  }

  // for (init; condition; step) body: the init, then a while loop whose turns end with the step.
  StmtPtr forStatement() {
    auto outer = make(Stmt::Kind::Block);
    auto loop = make(Stmt::Kind::While);
    ++p_;
    expect("(");
    if (startsDeclaration())
      outer->body.push_back(localDeclaration());
    else {
      if (!at(";")) outer->body.push_back(simpleStatements());
      expect(";");
    }
    loop->value = at(";") ? literal(true, peek().line) : expression();
    expect(";");
    if (!at(")")) loop->step = simpleStatements();
    expect(")");
    loop->then = statement();
    outer->body.push_back(std::move(loop));
    return outer;
  }

  // i = 0, j = 1 in the head of a for loop
  StmtPtr simpleStatements() {
    auto block = make(Stmt::Kind::Block);
    block->body.push_back(simpleStatement());
    while (at(",")) {
      ++p_;
      block->body.push_back(simpleStatement());
    }
    return block;
  }

  // switch (v) { case 1: case 2: ...; break; default: ... }
  StmtPtr switchStatement() {
    auto s = make(Stmt::Kind::Case);
    s->fallThrough = true;
    ++p_;
    s->value = condition();
    expect("{");
    bool hasDefault = false;
    while (!at("}")) {
      CaseBranch branch;
      if (isWord("DEFAULT")) {
        if (hasDefault) fail(QStringLiteral("второй «default» в одном «switch»"));
        hasDefault = true;
        ++p_;
        expect(":");
      } else {
        expectWord("CASE");
        branch.labels.emplace_back(expression(), nullptr);
        expect(":");
        // Labels stacked on one another share the statements under the last.
        while (isWord("CASE")) {
          ++p_;
          branch.labels.emplace_back(expression(), nullptr);
          expect(":");
        }
      }
      auto body = make(Stmt::Kind::Block);
      while (!at("}") && !isWord("CASE") && !isWord("DEFAULT")) {
        if (peek().kind == Token::Kind::End) expect("}");
        body->body.push_back(statement());
      }
      branch.body = std::move(body);
      s->branches.push_back(std::move(branch));
    }
    expect("}");
    return s;
  }

  // return; or return value; (the function's result)
  StmtPtr returnStatement() {
    auto exit = make(Stmt::Kind::Exit);
    ++p_;
    if (at(";")) {
      ++p_;
      return exit;
    }
    if (!routine_ || !routine_->isFunction)
      fail(QStringLiteral("«return» со значением вне функции, возвращающей значение"));
    auto block = make(Stmt::Kind::Block);
    auto assign = make(Stmt::Kind::Assign);
    assign->target = variableName(QStringLiteral("Result"), assign->line);
    assign->value = expression();
    expect(";");
    block->body.push_back(std::move(assign));
    block->body.push_back(std::move(exit));
    return block;
  }

  // Assignments (x = 1, x += 2, i++, --i) and calls.
  StmtPtr simpleStatement() {
    using Op = functions::BinaryOp;
    const int line = peek().line;
    if (at("++") || at("--")) {
      const Op op = at("++") ? Op::Add : Op::Subtract;
      ++p_;
      return update(nameExpression(), op, literal(qint64(1), line), line);
    }
    ExprPtr target = nameExpression();
    if (at("=")) {
      ++p_;
      auto s = make(Stmt::Kind::Assign);
      s->line = line;
      s->target = std::move(target);
      s->value = expression();
      return s;
    }
    static const QList<std::pair<const char*, Op>> compound = {{"+=", Op::Add},
                                                               {"-=", Op::Subtract},
                                                               {"*=", Op::Multiply},
                                                               {"/=", Op::Divide},
                                                               {"%=", Op::Mod}};
    for (const auto& [symbol, op] : compound) {
      if (at(symbol)) {
        ++p_;
        return update(std::move(target), op, expression(), line);
      }
    }
    if (at("++") || at("--")) {
      const Op op = at("++") ? Op::Add : Op::Subtract;
      ++p_;
      return update(std::move(target), op, literal(qint64(1), line), line);
    }
    auto s = make(Stmt::Kind::Call);
    s->line = line;
    s->target = std::move(target);
    return s;
  }

  // target op= value, as target = target op value.
  StmtPtr update(ExprPtr target, functions::BinaryOp op, ExprPtr value, int line) {
    auto s = make(Stmt::Kind::Assign);
    s->line = line;
    s->value = binary(op, clone(*target), std::move(value), line);
    s->target = std::move(target);
    return s;
  }

  // --- expressions, from the loosest binding to the tightest ---------------------------------

  using Level = ExprPtr (Parser::*)();
  ExprPtr binaryLevel(Level next,
                      std::initializer_list<std::pair<const char*, functions::BinaryOp>> ops) {
    ExprPtr left = (this->*next)();
    for (;;) {
      const auto found =
          std::find_if(ops.begin(), ops.end(), [&](const auto& o) { return at(o.first); });
      if (found == ops.end()) return left;
      const int line = peek().line;
      ++p_;
      left = binary(found->second, std::move(left), (this->*next)(), line);
      // && and || work on truth values, never bitwise on numbers; & | ^ are bitwise.
      left->logical = QLatin1String(found->first) == u"&&" || QLatin1String(found->first) == u"||";
    }
  }

  // c ? a : b
  ExprPtr expression() override {
    Nest nest(*this);
    ExprPtr e = disjunction();
    if (!at("?")) return e;
    auto conditional = std::make_unique<Expr>();
    conditional->kind = Expr::Kind::Conditional;
    conditional->line = peek().line;
    ++p_;
    conditional->condition = std::move(e);
    conditional->left = expression();
    expect(":");
    conditional->right = expression();
    return conditional;
  }
  ExprPtr disjunction() {
    return binaryLevel(&Parser::conjunction, {{"||", functions::BinaryOp::Or}});
  }
  ExprPtr conjunction() { return binaryLevel(&Parser::bitOr, {{"&&", functions::BinaryOp::And}}); }
  ExprPtr bitOr() { return binaryLevel(&Parser::bitXor, {{"|", functions::BinaryOp::Or}}); }
  ExprPtr bitXor() { return binaryLevel(&Parser::bitAnd, {{"^", functions::BinaryOp::Xor}}); }
  ExprPtr bitAnd() { return binaryLevel(&Parser::equality, {{"&", functions::BinaryOp::And}}); }
  ExprPtr equality() {
    using Op = functions::BinaryOp;
    return binaryLevel(&Parser::relation, {{"==", Op::Equal}, {"!=", Op::NotEqual}});
  }
  ExprPtr relation() {
    using Op = functions::BinaryOp;
    return binaryLevel(
        &Parser::shift,
        {{"<", Op::Less}, {">", Op::Greater}, {"<=", Op::LessEqual}, {">=", Op::GreaterEqual}});
  }
  ExprPtr shift() {
    using Op = functions::BinaryOp;
    return binaryLevel(&Parser::additive, {{"<<", Op::Shl}, {">>", Op::Shr}});
  }
  ExprPtr additive() {
    using Op = functions::BinaryOp;
    return binaryLevel(&Parser::term, {{"+", Op::Add}, {"-", Op::Subtract}});
  }
  ExprPtr term() {
    using Op = functions::BinaryOp;
    return binaryLevel(&Parser::unary, {{"*", Op::Multiply}, {"/", Op::Divide}, {"%", Op::Mod}});
  }

  ExprPtr unary() {
    Nest nest(*this);
    if (at("!") || at("-") || at("+") || at("~")) {
      auto e = std::make_unique<Expr>();
      e->kind = Expr::Kind::Unary;
      e->line = peek().line;
      // ~ is bitwise on numbers, as "not" of the Pascal way.
      e->unary = at("~") ? QStringLiteral("not") : peek().text;
      ++p_;
      e->left = unary();
      if (e->unary == u"+") return std::move(e->left);
      return e;
    }
    return primary();
  }

  ExprPtr primary() {
    const Token& t = peek();
    switch (t.kind) {
      case Token::Kind::Number:
      case Token::Kind::String: {
        ExprPtr e = literal(t.value, t.line);
        ++p_;
        return e;
      }
      case Token::Kind::Embedded:
        return embeddedExpression();
      case Token::Kind::Name:
        if (isWord("TRUE") || isWord("FALSE")) {
          ExprPtr e = literal(isWord("TRUE"), t.line);
          ++p_;
          return e;
        }
        if (isWord("NEW")) {
          // new TfrxMemoView(Page1): read whole, refused when it runs.
          auto e = std::make_unique<Expr>();
          e->kind = Expr::Kind::New;
          e->line = t.line;
          ++p_;
          e->names = std::move(nameExpression()->names);
          return e;
        }
        if (isWord("NULL") || isWord("NIL")) {
          ExprPtr e = literal(Value(), t.line);
          ++p_;
          return e;
        }
        return nameExpression();
      case Token::Kind::Symbol:
        if (at("[")) return listExpression();
        if (at("(")) {
          ++p_;
          // (TfrxMemoView)Sender: a cast names the object itself.
          if (peek().kind == Token::Kind::Name &&
              peek().text.startsWith(QLatin1String("Tfrx"), Qt::CaseInsensitive) && at(")", 1)) {
            p_ += 2;
            return unary();
          }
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

  std::shared_ptr<ProgramData> data_;
  Routine* routine_ = nullptr;  // the function being read
};

}  // namespace

std::shared_ptr<ProgramData> parseCppProgram(const QString& source) {
  return Parser(CppLexer(source).tokens()).program();
}

}  // namespace qor::report::script
