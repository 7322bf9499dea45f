#pragma once
// What the readers of both script languages share: the token, the reading of the templates'
// own fields and bracketed expressions inside code, and the walk over a token list with its
// error messages and its bound on nesting.

#include "script.h"
#include "script_syntax.h"
#include "value.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace qor::report::script {

// Deeper nesting than a person writes is a damaged or hostile file; it would exhaust the stack.
constexpr int kMaxNesting = 200;

struct Token {
  enum class Kind { End, Name, Number, String, Symbol, Embedded };
  Kind kind = Kind::End;
  QString text;  // Name: as written; Symbol: the operator; Embedded: the expression's source
  Value value;   // Number, String
  int line = 1;
};

// <Data."FIELD">, <Page#>, [SUM(<Data."X">)] at s[i]: kept whole for the texts' expression
// language. On success `t` is the Embedded token, `i` is past it and `line` counts the line
// breaks inside; returns false (changing nothing) when s[i] opens no such thing.
bool readEmbedded(const QString& s, qsizetype& i, int& line, QChar open, QChar close, Token& t);

// Whether "[...]" holding `inner` in code is a list of values ([a, b], [], [fsBold, fsItalic])
// rather than a bracketed expression of the texts ([SUM(<Data."X">)]): it is when it holds a
// comma outside parentheses or is empty, and, standing where an argument does
// (`argumentPlace`: after "(" or ","), when it holds no field and no total.
bool opensList(const QString& inner, bool argumentPlace);

// Reads a decimal number (123, 1.5, 2e3) at s[i] into `value`; false when it is malformed.
bool readNumber(const QString& s, qsizetype& i, Value& value);

// Reads a script's text into tokens. The languages differ in their blanks and comments, numbers,
// strings and symbols; the walk over the text, names, and the templates' fields and bracketed
// expressions inside code are read alike.
class Lexer {
 public:
  explicit Lexer(const QString& source) : s_(source) {}
  virtual ~Lexer() = default;

  std::vector<Token> tokens();

 protected:
  // Skips spaces, line breaks and comments at s_[i_], counting the lines.
  virtual void skipBlanks() = 0;
  // Whether a number or a string starts at s_[i_].
  virtual bool startsNumber() const = 0;
  virtual bool startsString() const = 0;
  // Each reads its token at s_[i_] and moves past it.
  virtual void number(Token& t) = 0;
  virtual void string(Token& t) = 0;
  virtual void symbol(Token& t) = 0;
  // Whether a value is expected after this name (a keyword such as "then" or "return").
  virtual bool operandFollows(const QString& name) const = 0;
  // Whether "[" in the place after `out` stands where an argument does (see opensList).
  virtual bool argumentPlace(const std::vector<Token>& out) const = 0;

  [[noreturn]] void fail(const QString& message) const { throw ScriptError(message, line_); }
  // Skips a comment that opens at s_[i_] and ends with `closing`, looked for from `searchFrom`.
  void skipComment(const QString& closing, qsizetype searchFrom);
  // Reads one of the two-character `pairs`, else one of the `singles`.
  void readSymbol(Token& t, const QStringList& pairs, const QString& singles);

  const QString& s_;
  qsizetype i_ = 0;
  int line_ = 1;

 private:
  // After a value, "<" compares and "[" indexes; anywhere else they open a field such as
  // <Data."NAME"> or a bracketed expression of the texts' language.
  bool expectsOperand(const std::vector<Token>& out) const;
};

// A cursor over the tokens of a script with the checks and the parts every parser makes.
class TokenReader {
 public:
  explicit TokenReader(std::vector<Token> tokens) : t_(std::move(tokens)) {}
  virtual ~TokenReader() = default;

 protected:
  virtual ExprPtr expression() = 0;
  virtual bool isKeyword(const QString& word) const = 0;

  QString name();
  // Memo1.Font.Color, Engine.ShowBand(Child1), Copy(s, 1, 2), Report.Variables['X']
  ExprPtr nameExpression();
  // [a, b, c]
  ExprPtr listExpression();
  // The Embedded token at hand as an expression of the templates' texts.
  ExprPtr embeddedExpression();
  // A copy of an expression, for a statement that names its target twice (x += 1) or one
  // initial value given to several variables.
  static ExprPtr clone(const Expr& e);
  static ExprPtr binary(functions::BinaryOp op, ExprPtr left, ExprPtr right, int line);

  const Token& peek(int ahead = 0) const {
    const std::size_t k = std::min(p_ + static_cast<std::size_t>(ahead), t_.size() - 1);
    return t_[k];
  }
  bool at(const char* symbol, int ahead = 0) const {
    return peek(ahead).kind == Token::Kind::Symbol && peek(ahead).text == QLatin1String(symbol);
  }
  // Names, keywords among them, compare without regard to case in both languages.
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

  // Held while a statement or an expression is read: nested ones count the depth.
  struct Nest {
    explicit Nest(TokenReader& r) : r_(r) {
      if (++r_.nesting_ > kMaxNesting)
        r_.fail(QStringLiteral("сценарий вложен глубже %1 уровней").arg(kMaxNesting));
    }
    ~Nest() { --r_.nesting_; }
    TokenReader& r_;
  };

  std::vector<Token> t_;
  std::size_t p_ = 0;

 private:
  int nesting_ = 0;
};

}  // namespace qor::report::script
