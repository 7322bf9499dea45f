// Reading a script: tokens, then statements and expressions by recursive descent.

#include "script.h"
#include "script_syntax.h"
#include "script_tokens.h"

#include <QSet>

namespace qor::report::script {

namespace {

// Upper-case reserved words, shared by the lexer and the parser; callers upper-case the text
// first, so the test ignores case. EXIT, BREAK, CONTINUE, ON, OUT, TRUE and NIL are not in the
// set, so name() accepts them and the parser recognises them with isWord only where it looks for
// them.
const QSet<QString>& keywords() {
  static const QSet<QString> words = {
      "AND",  "ARRAY",     "BEGIN",   "CASE", "CONST",    "DIV",  "DO",  "DOWNTO", "ELSE",
      "END",  "EXCEPT",    "FINALLY", "FOR",  "FUNCTION", "IF",   "MOD", "NOT",    "OF",
      "OR",   "PROCEDURE", "REPEAT",  "SHL",  "SHR",      "THEN", "TO",  "TRY",    "UNTIL",
      "USES", "VAR",       "WHILE",   "XOR",  "WITH",     "RAISE"};
  return words;
}

// Pascal hooks for the shared Lexer: blanks with three comment forms, decimal and $hex numbers,
// quoted strings joined with #codes, and this language's set of symbols.
class PascalLexer : public Lexer {
 public:
  using Lexer::Lexer;

 private:
  static bool isHex(QChar c) { return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c); }

  // After a keyword such as IF or THEN an operand comes next, so a '<' or '[' there may open an
  // embedded field; after any other name it is a comparison or an index.
  bool operandFollows(const QString& name) const override {
    // array [1..10] of: the bounds of an array type, never a field.
    return keywords().contains(name.toUpper()) && name.compare(u"ARRAY", Qt::CaseInsensitive) != 0;
  }

  // True when the last token is '(' or ','. opensList then reads a one-item bracket as a list of
  // script values, as in Format('%d', [i + 1]).
  bool argumentPlace(const std::vector<Token>& out) const override {
    return !out.empty() && out.back().kind == Token::Kind::Symbol &&
           (out.back().text == u"(" || out.back().text == u",");
  }

  // Each newline is counted into line_, so later tokens carry their source line. A // comment
  // stops before its newline, so that newline is still counted. Comments in braces and in (* *) go
  // through skipComment, which counts the newlines inside them.
  void skipBlanks() override {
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
        skipComment(QStringLiteral("}"), i_ + 1);
      } else if (s_.mid(i_, 2) == u"(*") {
        skipComment(QStringLiteral("*)"), i_ + 1);
      } else {
        return;
      }
    }
  }

  // A '$' counts only when a hex digit follows it; a lone '$' falls through to symbol(), which
  // fails because '$' is not among the singles.
  bool startsNumber() const override {
    return s_[i_].isDigit() || (s_[i_] == u'$' && i_ + 1 < s_.size() && isHex(s_[i_ + 1]));
  }

  // $FF is read as hex into a qint64 and gives 255. Hex text too long for qint64, such as
  // seventeen digits, leaves ok false and fails. Decimal text goes to readNumber, and on failure
  // the message quotes the text that was read.
  void number(Token& t) override {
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
    if (!readNumber(s_, i_, t.value))
      fail(QStringLiteral("неверное число «%1»").arg(s_.mid(start, i_ - start)));
  }

  bool startsString() const override { return s_[i_] == u'\'' || s_[i_] == u'#'; }

  // 'It''s', #13#10 and their runs: 'a'#13'b' is one string.
  void string(Token& t) override {
    t.kind = Token::Kind::String;
    QString text;
    // Adjacent pieces are joined into one text as long as no blank stands between them. A quote
    // starts a quoted piece and '#' starts a character code.
    while (i_ < s_.size() && (s_[i_] == u'\'' || s_[i_] == u'#')) {
      if (s_[i_] == u'#') {
        ++i_;
        const qsizetype start = i_;
        // #$41 is read in hex and #65 in decimal. A '#' with no digits leaves an empty number,
        // which toUInt rejects.
        const bool hex = i_ < s_.size() && s_[i_] == u'$';
        if (hex) ++i_;
        while (i_ < s_.size() && (hex ? isHex(s_[i_]) : s_[i_].isDigit())) ++i_;
        bool ok = false;
        const uint code =
            s_.mid(start + (hex ? 1 : 0), i_ - start - (hex ? 1 : 0)).toUInt(&ok, hex ? 16 : 10);
        // A code above 0xFFFF is refused because one QChar holds a single UTF-16 unit.
        if (!ok || code > 0xFFFF) fail(QStringLiteral("неверный код символа"));
        text.append(QChar(char16_t(code)));
        continue;
      }
      ++i_;
      for (;;) {
        // A quoted piece may not run past the end of its line or the end of the source.
        if (i_ >= s_.size() || s_[i_] == u'\n') fail(QStringLiteral("строка не закрыта"));
        if (s_[i_] == u'\'') {
          // Two quotes in a row stand for one quote in the text: 'It''s' gives It's.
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

  // readSymbol tries the two-character symbols first, so ':=' is not split into ':' and '=', and
  // '..' is not split into two dots.
  void symbol(Token& t) override {
    static const QStringList pairs = {":=", "<>", "<=", ">=", ".."};
    readSymbol(t, pairs, QStringLiteral("+-*/=<>()[],;:.^@"));
  }
};

// More dimensions than any table has are a damaged or hostile file.
constexpr std::size_t kMaxDimensions = 8;

// Recursive-descent parser over the token vector, reading from position p_ inherited from
// TokenReader. Each method consumes exactly its construct and leaves p_ on the next token.
// Expression precedence runs from expression (comparison) through additive and term to unary and
// primary.
class Parser : TokenReader {
 public:
  explicit Parser(std::vector<Token> tokens) : TokenReader(std::move(tokens)) {}

  // The script is read in this order: an optional uses clause, any mix of var, const and routine
  // sections, an optional begin...end main block (main stays null without one), an optional final
  // dot, and then the end token. Routines are keyed by upper-case name, so a second routine with
  // the same name replaces the first in the hash.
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
  // name() calls this hook, so a reserved word cannot be used as an identifier.
  bool isKeyword(const QString& word) const override { return keywords().contains(word.toUpper()); }

  // A type: Integer, String, array [1..10] of Real, array of String... into `decl`.
  void type(VarDecl& decl) {
    // A non-array type is kept as a bare upper-cased name. defaultValue gives Null for any name it
    // does not list.
    if (!isWord("ARRAY")) {
      decl.type = name().toUpper();
      return;
    }
    ++p_;
    decl.isArray = true;
    // Without '[' the array is dynamic and bounds stays empty.
    if (at("[")) {
      ++p_;
      for (;;) {
        ExprPtr low = expression();
        expect("..");
        // Each dimension is kept as a pair of expressions, not numbers: [1..N, 0..M-1] gives two
        // pairs.
        decl.bounds.emplace_back(std::move(low), expression());
        // The check runs after each push, so the ninth dimension fails.
        if (decl.bounds.size() > kMaxDimensions)
          fail(QStringLiteral("у массива больше %1 измерений").arg(kMaxDimensions));
        if (!at(",")) break;
        ++p_;
      }
      expect("]");
    }
    expectWord("OF");
    VarDecl item;
    type(item);
    // Only one level of array is allowed: 'array of array of X' fails, and several dimensions are
    // written with commas instead.
    if (item.isArray)
      fail(QStringLiteral("массивы массивов не поддерживаются: пишите array [a..b, c..d]"));
    decl.type = item.type;
  }

  // Parameter and return types are parsed here and then discarded, because Routine does not record
  // them.
  void skipType() {
    VarDecl ignored;
    type(ignored);
  }

  // "a, b: Integer = 0;" lines of a var or const section.
  void declarations(std::vector<VarDecl>& out, bool isVar) {
    // The loop runs until a token that is not a plain name, such as BEGIN, PROCEDURE or the end
    // token, so one VAR or CONST covers any number of lines. Entries from const and var sections
    // go into the same vector without a flag that tells them apart.
    while (peek().kind == Token::Kind::Name && !keywords().contains(peek().text.toUpper())) {
      QStringList names{name()};
      while (at(",")) {
        ++p_;
        names << name();
      }
      VarDecl typed;
      // In a const section the type is optional ('N = 10;'); in a var section a missing ':' fails
      // in expect.
      if (at(":")) {
        ++p_;
        type(typed);
      } else if (isVar) {
        expect(":");
      }
      ExprPtr initial;
      if (at("=")) {
        ++p_;
        initial = expression();
      }
      expect(";");
      // The tree owns its nodes through unique_ptr, so each name gets its own clones. 'a, b:
      // array[1..N] of Integer' yields two VarDecls, each with its own 1..N pair.
      for (const QString& n : names) {
        VarDecl decl;
        decl.name = n.toUpper();
        decl.type = typed.type;
        decl.isArray = typed.isArray;
        for (const auto& [low, high] : typed.bounds)
          decl.bounds.emplace_back(clone(*low), clone(*high));
        if (initial) decl.initial = clone(*initial);
        out.push_back(std::move(decl));
      }
    }
  }

  // Only the parameter names (upper-cased) and whether VAR or OUT marked them by reference are
  // kept. CONST parameters are by value. Reading ends at the semicolon after the body's END.
  std::shared_ptr<Routine> routine() {
    auto r = std::make_shared<Routine>();
    // The line is taken from the PROCEDURE or FUNCTION word itself.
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
          skipType();
        }
        for (const QString& n : names) r->params.push_back({n.toUpper(), byReference});
        // Groups are separated by ';' and the last is followed by ')': 'a, b: Integer; var c:
        // Real' gives A and B by value and C by reference.
        if (!at(")")) expect(";");
      }
      expect(")");
    }
    if (at(":")) {
      ++p_;
      skipType();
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

  // Stamps the current token's line. Assignments and calls overwrite it with the line saved before
  // their target was read, because by then the token has moved on.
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

  // Statements separated by ';' are collected until endWord or otherEnd is next; that word is not
  // consumed, and the caller expects it. Testing both before and after each statement accepts an
  // empty list and a trailing ';': 'begin a; end' gives one statement.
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
    // An empty statement leaves its terminator unread, so ';;' and 'if c then else x' both parse.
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
      // An inner IF's statement() meets ELSE first, so ELSE belongs to the nearest IF.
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
    if (isWord("TRY")) return tryStatement();
    if (isWord("WITH")) return withStatement();
    if (isWord("RAISE")) {
      auto s = make(Stmt::Kind::Raise);
      ++p_;
      // A value is read only when the next token does not end the statement, so 'raise;' carries
      // none.
      if (!at(";") && !isWord("END") && !isWord("ELSE") && !isWord("EXCEPT") &&
          !isWord("FINALLY") && !isWord("UNTIL") && peek().kind != Token::Kind::End)
        s->value = expression();
      return s;
    }
    for (const auto& [word, kind] :
         {std::pair{"EXIT", Stmt::Kind::Exit}, std::pair{"BREAK", Stmt::Kind::Break},
          std::pair{"CONTINUE", Stmt::Kind::Continue}}) {
      // These words are not reserved. Followed by ':=' they fall through and become an assignment
      // to a variable of that name, as in 'Exit := 1'.
      if (isWord(word) && !(peek(1).kind == Token::Kind::Symbol && peek(1).text == u":=")) {
        auto s = make(kind);
        ++p_;
        return s;
      }
    }
    // Anything else starts with a name chain. Followed by ':=' it is an assignment; otherwise the
    // chain is a call statement, with or without parentheses, such as 'Close' or 'Memo1.Clear()'.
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

  // try ... except ... end, try ... finally ... end; the except part may name the error:
  // except on E: Exception do Memo1.Text := E.Message; end
  StmtPtr tryStatement() {
    auto s = make(Stmt::Kind::Try);
    ++p_;
    // The body ends at whichever of EXCEPT or FINALLY comes first, and the following ++p_ steps
    // over that word.
    s->body = statements("EXCEPT", "FINALLY");
    s->finally = isWord("FINALLY");
    ++p_;
    // Only one 'on Name: Type do statement' handler is read. Its name is upper-cased, and the type
    // after ':' is read and not stored.
    if (!s->finally && isWord("ON")) {
      ++p_;
      s->errorName = name().toUpper();
      if (at(":")) {
        ++p_;
        name();
      }
      expectWord("DO");
      s->handler.push_back(statement());
      if (at(";")) ++p_;
      if (isWord("ON")) fail(QStringLiteral("понятен только один обработчик «on» в «except»"));
      // The statements after ELSE are appended to the same handler list as the on statement.
      if (isWord("ELSE")) {
        ++p_;
        for (StmtPtr& rest : statements("END")) s->handler.push_back(std::move(rest));
      }
    } else {
      s->handler = statements("END");
    }
    expectWord("END");
    return s;
  }

  // with Memo1, Memo1.Font do ...: names in the body that are none of the script's are looked
  // for among the properties of the objects named, the last one first.
  StmtPtr withStatement() {
    ++p_;
    std::vector<ExprPtr> objects;
    objects.push_back(nameExpression());
    while (at(",")) {
      ++p_;
      objects.push_back(nameExpression());
    }
    expectWord("DO");
    StmtPtr body = statement();
    // One With node is built per object, with the last object innermost: 'with A, B do S' becomes
    // With A around With B around S.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      auto s = make(Stmt::Kind::With);
      s->line = (*it)->line;
      s->value = std::move(*it);
      s->then = std::move(body);
      body = std::move(s);
    }
    return body;
  }

  // A branch may have several labels separated by commas, each a single value or a range: '1,
  // 3..5: x' gives the pairs (1, null) and (3, 5). The ';' after the last branch is optional
  // before END or ELSE, and the ELSE part is a Block of the statements up to END.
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

  // At most one comparison joins two additive operands, so 'a < b < c' stops after 'a < b' and
  // leaves '<' to the caller. '<=' and '>=' arrive from the lexer as single tokens, so testing '<'
  // first cannot split them.
  ExprPtr expression() override {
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

  // Operators at this level are left-associative: 'a - b - c' builds Binary(Binary(a, b), c). OR
  // and XOR sit here and AND sits in term, so 'a or b and c' is a or (b and c). Comparisons joined
  // by AND need their own parentheses.
  ExprPtr additive() {
    using Op = functions::BinaryOp;
    ExprPtr left = term();
    for (;;) {
      // The line is taken before the operator is consumed, so the node carries the operator's
      // line.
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

  // '-' and NOT build a Unary node with the operator lower-cased; a leading '+' is dropped and its
  // operand returned. Signs stack through recursion, and '-a * b' is (-a) * b.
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

  // Numbers and strings keep the token's value, TRUE and FALSE become booleans, and NIL and NULL
  // leave a default-constructed literal. A bracket the lexer read as a field arrives as an
  // Embedded token, not as '['.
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
        return embeddedExpression();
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
        if (at("[")) return listExpression();
        if (at("(")) {
          ++p_;
          ExprPtr inner = expression();
          expect(")");
          // The inner node is returned itself, so no node marks the parentheses.
          return inner;
        }
        break;
      case Token::Kind::End:
        break;
    }
    // Any other token, the end token included, fails with a description of what stands there.
    fail(QStringLiteral("ожидалось значение, а стоит %1").arg(describe()));
  }
};

}  // namespace

std::shared_ptr<ProgramData> parseProgram(const QString& source) {
  // The whole source is tokenised before parsing begins, so a lexical error anywhere stops the run
  // before any statement is read.
  return Parser(PascalLexer(source).tokens()).program();
}

// The name is expected upper-cased, as the parser stores it; 'Integer' in mixed case matches
// nothing and gives Null. Integer types start as qint64 0, real types as 0.0, BOOLEAN and BOOL as
// false, and text types as an empty QString.
Value defaultValue(const QString& type) {
  // Type names of both languages: Integer and int, Real and double, Boolean and bool...
  static const QSet<QString> integers = {"INTEGER",  "LONGINT", "BYTE",     "WORD",
                                         "CARDINAL", "INT64",   "SMALLINT", "SHORTINT",
                                         "LONGWORD", "INT",     "LONG",     "SHORT"};
  static const QSet<QString> reals = {"REAL", "DOUBLE", "EXTENDED", "SINGLE", "CURRENCY", "FLOAT"};
  static const QSet<QString> texts = {"STRING", "CHAR", "WIDESTRING", "ANSISTRING"};
  if (integers.contains(type)) return qint64(0);
  if (reals.contains(type)) return 0.0;
  if (type == u"BOOLEAN" || type == u"BOOL") return false;
  if (texts.contains(type)) return QString();
  return Null{};
}

}  // namespace qor::report::script
