#pragma once
// The templates' script language: the Pascal-like procedures a template keeps beside its pages
// and hangs on its objects' events (a text set before it prints, a band hidden for some rows, a
// running total kept in a variable). What real templates use is understood: variables and
// constants, arrays, procedures and functions with value and var parameters, if, case, for,
// while, repeat, with, exit/break/continue, try/except/finally and raise, the expression
// language's operators and functions, fields
// (<Data."FIELD">), bracketed expressions ([SUM(...)]), object properties (Memo1.Text, Band.Height,
// Memo1.Font.Color) and the engine's procedures (Engine.NewPage, Set, Get).
//
// A script is hostile input like the template holding it: its running time, call depth and
// string sizes are bounded, and every failure is a ScriptError naming the line.

#include "expression.h"
#include "report_error.h"
#include "value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qor::report::script {

class ScriptError : public ReportError {
 public:
  ScriptError(const QString& message, int line)
      : ReportError(QStringLiteral("строка %1: %2").arg(line).arg(message)),
        line_(line),
        reason_(message) {}
  int line() const { return line_; }
  const QString& reason() const { return reason_; }

 private:
  int line_;
  QString reason_;
};

struct Limits {
  qint64 maxSteps = 2'000'000;  // statements and loop turns of one run
  int maxCallDepth = 64;
  qsizetype maxStringLength = 1'000'000;
  qsizetype maxArrayLength = 100'000;  // items of one array, all its dimensions together
};

// What a script reaches beyond its own variables: the report's fields and variables (as an
// expression context) and its objects.
class ScriptHost : public ExpressionContext {
 public:
  // A property of a report object, as {"Memo1", "Font", "Size"}; nothing when there is no such
  // object (then the name is unknown to the script). An unknown property of a known object
  // throws ReportError.
  virtual std::optional<Value> property(const QStringList& path) = 0;
  // Returns false when there is no such object.
  virtual bool setProperty(const QStringList& path, const Value& value) = 0;
  // Methods of objects and of the report ({"Engine", "NewPage"}, {"Set"}); nothing when unknown.
  virtual std::optional<Value> callMethod(const QStringList& path,
                                          const std::vector<Value>& arguments) = 0;
};

struct ProgramData;

// The languages a template names in its ScriptLanguage: the same statements written the Pascal
// way (begin ... end, :=) or the C way ({ ... }, =, ==).
enum class Language { Pascal, Cpp };

class Program {
 public:
  // Throws ScriptError at the first syntax error.
  static Program compile(const QString& source, Limits limits = {},
                         Language language = Language::Pascal);

  bool hasRoutine(const QString& name) const;
  // Sets the global variables to their initial values and runs the main block (begin ... end.).
  void start(ScriptHost& host);
  // Runs an event handler; `sender` is the object the event happened to, which the handler's
  // first parameter names.
  void call(const QString& routine, const QString& sender, ScriptHost& host);
  // The last run stopped at the bound on its statements.
  bool ranOutOfTime() const;

 private:
  std::shared_ptr<ProgramData> data_;
};

}  // namespace qor::report::script
