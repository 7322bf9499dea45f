#pragma once
// The syntax tree of a script, as the parser builds it and the interpreter walks it.

#include "expression.h"
#include "expression_functions.h"
#include "script_arrays.h"
#include "value.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qor::report::script {

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

// One step of a name chain such as Memo1.Font.Color or Engine.ShowBand(Child1).
struct NamePart {
  QString name;
  bool called = false;  // written with parentheses
  std::vector<ExprPtr> arguments;
  // a[i], s[i], m[i, j] or m[i][j]; Report.Variables['Name']
  std::vector<ExprPtr> indices;
};

struct Expr {
  // List: [a, b, c], an array's items or a set of flags; New: an object made by the script
  // (new TfrxMemoView(Page1), TfrxMemoView.Create(Page1)), which it cannot do here.
  enum class Kind { Literal, Name, Unary, Binary, Embedded, Conditional, List, New };
  Kind kind = Kind::Literal;
  int line = 0;
  Value literal;
  std::vector<NamePart> names;  // Name
  // Unary: "not", "!" or "-" on `left`; Binary: `op` on left and right. "and"/"or" on booleans are
  // applied by the interpreter itself so that the right side is not evaluated needlessly.
  QString unary;
  functions::BinaryOp op = functions::BinaryOp::Add;
  // And/Or of the C way (&&, ||): on the truth of any values, never bitwise on numbers.
  bool logical = false;
  // Conditional (c ? a : b): `condition`, then `left` or `right`.
  ExprPtr left, right, condition;
  std::vector<ExprPtr> items;          // List
  std::optional<Expression> embedded;  // a field, <Page#> or [expression] of the templates' texts
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;

struct CaseBranch {
  std::vector<std::pair<ExprPtr, ExprPtr>> labels;  // value, or range first..last
  StmtPtr body;
};

struct Stmt {
  enum class Kind {
    Empty,
    Block,
    Assign,
    Call,
    If,
    Case,
    For,
    While,
    Repeat,
    Exit,
    Break,
    Continue,
    Try,
    Raise,
    With
  };
  Kind kind = Kind::Empty;
  int line = 0;
  ExprPtr target;  // Assign: a Name; Call: the Name called; For: the counter
  ExprPtr value;   // Assign value; If/While/Repeat/Case condition; For start
  ExprPtr limit;   // For end
  bool downto = false;
  std::vector<StmtPtr> body;     // Block, Repeat, Try
  std::vector<StmtPtr> handler;  // Try: except/finally part
  bool finally = false;
  // Try: the name the except part knows the error by (on E: Exception do, catch (e)).
  QString errorName;
  // Raise: `value` the message (Exception.Create('...'), or a text); none raises the error being
  // handled again. With: `value` the object whose properties the body names bare, the body in
  // `then`.
  StmtPtr then, otherwise;  // If; For/While body in `then`; Case else in `otherwise`
  // While: what ends each turn, also one left by `continue` (the step of a C-like for loop).
  StmtPtr step;
  std::vector<CaseBranch> branches;
  // Case as a C-like switch: the branch found runs on into the next ones until a `break`, and
  // the branch without labels is the default.
  bool fallThrough = false;
};

struct VarDecl {
  QString name;  // upper case
  ExprPtr initial;
  QString type;  // upper case, for the default value; of the items for an array
  // An array: the bounds of each dimension (array [1..10] of), or none for a dynamic one
  // (array of) whose length SetLength gives.
  bool isArray = false;
  std::vector<std::pair<ExprPtr, ExprPtr>> bounds;
};

struct Routine {
  QString name;  // as written
  bool isFunction = false;
  struct Param {
    QString name;  // upper case
    bool byReference = false;
  };
  std::vector<Param> params;
  std::vector<VarDecl> locals;
  StmtPtr body;
  int line = 0;
};

struct ProgramData {
  std::vector<VarDecl> globals;
  QHash<QString, std::shared_ptr<Routine>> routines;  // by upper-case name
  StmtPtr main;
  // State of a run; the globals last between the handlers of one report.
  QHash<QString, Value> globalValues;
  QHash<QString, ArrayShape> globalArrays;  // the shape of each global array
  qint64 steps = 0;
  int depth = 0;
  qint64 maxSteps = 0;
  int maxCallDepth = 0;
  qsizetype maxStringLength = 0;
  qsizetype maxArrayLength = 0;
};

// Throw ScriptError.
std::shared_ptr<ProgramData> parseProgram(const QString& source);
std::shared_ptr<ProgramData> parseCppProgram(const QString& source);

// The value a variable of a declared type starts with.
Value defaultValue(const QString& type);

}  // namespace qor::report::script
