// Running a script: the statements walked over the syntax tree, with the variables of each call
// in a frame of their own and the report reached through the host.

#include "script.h"

#include "expression_builtins.h"
#include "script_arrays.h"
#include "script_syntax.h"

#include <algorithm>

namespace qor::report::script {

namespace {

enum class Flow { Normal, Break, Continue, Exit };

// A variable passed to a var parameter: the caller's own storage.
struct Frame {
  QHash<QString, Value> values;
  QHash<QString, Value*> references;
  QHash<QString, ArrayShape> arrays;  // the shape of each array of the frame
  QString sender;  // the object the handler runs for, named by its first parameter
  QString senderParam;
  const Routine* routine = nullptr;
};

class Runner {
 public:
  Runner(ProgramData& program, ScriptHost& host) : p_(program), host_(host) {}

  void start() {
    p_.globalValues.clear();
    p_.globalArrays.clear();
    frames_.push_back({});
    for (const VarDecl& decl : p_.globals)
      p_.globalValues.insert(decl.name, initialValue(decl, p_.globalArrays));
    frames_.clear();
    if (p_.main) runTop(*p_.main);
  }

  void call(const Routine& routine, const QString& sender) {
    Frame frame;
    frame.routine = &routine;
    if (!routine.params.empty()) {
      frame.sender = sender;
      frame.senderParam = routine.params.front().name;
    }
    for (const auto& param : routine.params) frame.values.insert(param.name, Null{});
    enter(routine, std::move(frame));
  }

 private:
  [[noreturn]] static void fail(const QString& message, int line) {
    throw ScriptError(message, line);
  }

  // Errors of the texts' language and of the host, named with the script's line.
  template <typename F>
  static auto guarded(int line, F&& f) {
    try {
      return f();
    } catch (const ScriptError&) {
      throw;
    } catch (const ReportError& e) {
      throw ScriptError(e.message(), line);
    }
  }

  void runTop(const Stmt& body) {
    frames_.push_back({});
    run(body);
    frames_.pop_back();
  }

  // One step of the script, or `weight` more for work that copies many items at once.
  void step(int line, qint64 weight = 0) {
    p_.steps += weight;
    if (++p_.steps > p_.maxSteps)
      fail(QStringLiteral("сценарий выполняется слишком долго (больше %1 шагов)").arg(p_.maxSteps),
           line);
  }

  Value enter(const Routine& routine, Frame frame) {
    if (p_.depth >= p_.maxCallDepth)
      fail(QStringLiteral("вызовы вложены глубже %1 уровней").arg(p_.maxCallDepth), routine.line);
    ++p_.depth;
    frames_.push_back(std::move(frame));
    struct Leave {
      Runner& r;
      ~Leave() {
        r.frames_.pop_back();
        --r.p_.depth;
      }
    } leave{*this};
    if (routine.isFunction) frames_.back().values.insert(QStringLiteral("RESULT"), Null{});
    for (const VarDecl& decl : routine.locals) {
      Value v = initialValue(decl, frames_.back().arrays);
      frames_.back().values.insert(decl.name, std::move(v));
    }
    run(*routine.body);
    return routine.isFunction ? frames_.back().values.value(QStringLiteral("RESULT")) : Value();
  }

  // A declared variable's first value; an array's shape goes to `arrays`.
  Value initialValue(const VarDecl& decl, QHash<QString, ArrayShape>& arrays) {
    if (decl.initial) return evaluate(*decl.initial);
    if (!decl.isArray) return defaultValue(decl.type);
    Bounds bounds;
    ArrayShape shape;
    shape.item = defaultValue(decl.type);
    for (const auto& [low, high] : decl.bounds) {
      bounds.emplace_back(toInteger(evaluate(*low), low->line),
                          toInteger(evaluate(*high), high->line));
      shape.lows.push_back(bounds.back().first);
    }
    const int line = decl.bounds.empty() ? 0 : decl.bounds.front().first->line;
    Value array = guarded(line, [&] { return newArray(bounds, shape.item, p_.maxArrayLength); });
    arrays.insert(decl.name, std::move(shape));
    return array;
  }

  // --- statements ---------------------------------------------------------------------------

  Flow runAll(const std::vector<StmtPtr>& list) {
    for (const auto& s : list) {
      const Flow flow = run(*s);
      if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
  }

  Flow run(const Stmt& s) {
    step(s.line);
    switch (s.kind) {
      case Stmt::Kind::Empty:
        return Flow::Normal;
      case Stmt::Kind::Block:
        return runAll(s.body);
      case Stmt::Kind::Assign:
        assign(*s.target, evaluate(*s.value), s.line);
        return Flow::Normal;
      case Stmt::Kind::Call:
        evaluateName(*s.target, /*asStatement=*/true);
        return Flow::Normal;
      case Stmt::Kind::If:
        if (truth(*s.value)) return s.then ? run(*s.then) : Flow::Normal;
        return s.otherwise ? run(*s.otherwise) : Flow::Normal;
      case Stmt::Kind::Case:
        return runCase(s);
      case Stmt::Kind::For:
        return runFor(s);
      case Stmt::Kind::While:
        while (truth(*s.value)) {
          step(s.line);
          const Flow flow = run(*s.then);
          if (flow == Flow::Break) break;
          if (flow == Flow::Exit) return flow;
          if (s.step) run(*s.step);
        }
        return Flow::Normal;
      case Stmt::Kind::Repeat:
        for (;;) {
          step(s.line);
          const Flow flow = runAll(s.body);
          if (flow == Flow::Break) break;
          if (flow == Flow::Exit) return flow;
          if (truth(*s.value)) break;
        }
        return Flow::Normal;
      case Stmt::Kind::Exit:
        return Flow::Exit;
      case Stmt::Kind::Break:
        return Flow::Break;
      case Stmt::Kind::Continue:
        return Flow::Continue;
      case Stmt::Kind::Try:
        return runTry(s);
      case Stmt::Kind::Raise:
        raise(s);
      case Stmt::Kind::With:
        return runWith(s);
    }
    return Flow::Normal;
  }

  Flow runTry(const Stmt& s) {
    if (s.finally) {
      Flow flow = Flow::Normal;
      try {
        flow = runAll(s.body);
      } catch (const ScriptError&) {
        if (!outOfBounds()) runAll(s.handler);
        throw;
      }
      const Flow after = runAll(s.handler);
      return after != Flow::Normal ? after : flow;
    }
    std::optional<ScriptError> caught;
    try {
      return runAll(s.body);
    } catch (const ScriptError& e) {
      // The bounds on time and depth are not the script's to catch.
      if (outOfBounds()) throw;
      caught = e;
    }
    // The except part knows the error by its name (E.Message) and may raise it again.
    if (!s.errorName.isEmpty()) frames_.back().values.insert(s.errorName, caught->reason());
    errors_.push_back(*caught);
    struct Handled {
      std::vector<ScriptError>& errors;
      ~Handled() { errors.pop_back(); }
    } handled{errors_};
    return runAll(s.handler);
  }

  // raise Exception.Create('...'): an error of the script's own, for an except part to catch or
  // for the report's messages; a bare raise in an except part raises the error handled there.
  [[noreturn]] void raise(const Stmt& s) {
    if (!s.value) {
      if (errors_.empty())
        fail(QStringLiteral("«raise» без ошибки вне обработчика ошибок"), s.line);
      throw errors_.back();
    }
    const Value message = evaluate(*s.value);
    fail(guarded(s.line, [&] { return message.toText(); }), s.line);
  }

  Flow runWith(const Stmt& s) {
    if (s.value->kind != Expr::Kind::Name) fail(QStringLiteral("«with» называет объект"), s.line);
    withs_.push_back(hostPath(*s.value));
    struct Leave {
      std::vector<QStringList>& withs;
      ~Leave() { withs.pop_back(); }
    } leave{withs_};
    return run(*s.then);
  }

  bool outOfBounds() const { return p_.steps > p_.maxSteps || p_.depth >= p_.maxCallDepth; }

  Flow runCase(const Stmt& s) {
    const Value v = evaluate(*s.value);
    std::size_t found = s.branches.size();
    for (std::size_t k = 0; k < s.branches.size() && found == s.branches.size(); ++k) {
      for (const auto& [first, last] : s.branches[k].labels) {
        const Value low = evaluate(*first);
        const bool match =
            last ? compare(v, low, s.line) >= 0 && compare(v, evaluate(*last), s.line) <= 0
                 : compare(v, low, s.line) == 0;
        if (match) {
          found = k;
          break;
        }
      }
    }
    if (!s.fallThrough) {
      if (found < s.branches.size()) return run(*s.branches[found].body);
      return s.otherwise ? run(*s.otherwise) : Flow::Normal;
    }
    if (found == s.branches.size())
      found = std::find_if(s.branches.begin(), s.branches.end(),
                           [](const CaseBranch& b) { return b.labels.empty(); }) -
              s.branches.begin();
    for (std::size_t k = found; k < s.branches.size(); ++k) {
      const Flow flow = run(*s.branches[k].body);
      if (flow == Flow::Break) return Flow::Normal;
      if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
  }

  Flow runFor(const Stmt& s) {
    const qint64 from = toInteger(evaluate(*s.value), s.line);
    const qint64 to = toInteger(evaluate(*s.limit), s.line);
    for (qint64 i = from; s.downto ? i >= to : i <= to; s.downto ? --i : ++i) {
      step(s.line);
      assign(*s.target, i, s.line);
      const Flow flow = run(*s.then);
      if (flow == Flow::Break) break;
      if (flow == Flow::Exit) return flow;
    }
    return Flow::Normal;
  }

  // --- values -------------------------------------------------------------------------------

  qint64 toInteger(const Value& v, int line) {
    return guarded(line, [&] { return v.toInteger(); });
  }
  int compare(const Value& a, const Value& b, int line) {
    return guarded(line, [&] { return functions::compare(a, b); });
  }
  bool truth(const Expr& e) {
    const Value v = evaluate(e);
    return guarded(e.line, [&] { return v.toBool(); });
  }

  Value evaluate(const Expr& e) {
    switch (e.kind) {
      case Expr::Kind::Literal:
        return e.literal;
      case Expr::Kind::Embedded:
        return guarded(e.line, [&] { return e.embedded->evaluate(host_); });
      case Expr::Kind::Name:
        return evaluateName(e, false);
      case Expr::Kind::Unary: {
        const Value v = evaluate(*e.left);
        return guarded(e.line, [&] {
          // "not" of the Pascal way is bitwise on numbers; "!" of the C way asks for truth.
          if (e.unary == u"!") return Value(!v.toBool());
          return e.unary == u"not" ? functions::logicalNot(v) : functions::negate(v);
        });
      }
      case Expr::Kind::Binary:
        return evaluateBinary(e);
      case Expr::Kind::Conditional:
        return evaluate(truth(*e.condition) ? *e.left : *e.right);
      case Expr::Kind::List: {
        std::vector<Value> items;
        for (const auto& item : e.items) {
          items.push_back(evaluate(*item));
          // Lists nest two deep at most ([[1, 2], [3]]): a list that took itself in, turn after
          // turn (a := [a]), would nest deeper than the stack can follow.
          if (items.back().isArray())
            for (const Value& inner : items.back().asArray())
              if (inner.isArray())
                fail(QStringLiteral("списки вложены глубже двух уровней"), e.line);
        }
        return Value::array(std::move(items));
      }
      case Expr::Kind::New:
        cannotCreate(e.names.front().name, e.line);
    }
    return {};
  }

  [[noreturn]] static void cannotCreate(const QString& type, int line) {
    fail(QStringLiteral("сценарий не может создавать объекты (%1): добавьте объект в шаблон и "
                        "показывайте или прячьте его")
             .arg(type),
         line);
  }

  Value evaluateBinary(const Expr& e) {
    using Op = functions::BinaryOp;
    if (e.logical) {
      const bool left = truth(*e.left);
      if (e.op == Op::And ? !left : left) return left;
      return truth(*e.right);
    }
    const Value left = evaluate(*e.left);
    // Booleans short-circuit as the language's scripts expect ("(i < n) and (s[i] = ...)").
    if (left.isBool() && e.op == Op::And && !left.asBool()) return false;
    if (left.isBool() && e.op == Op::Or && left.asBool()) return true;
    const Value right = evaluate(*e.right);
    Value result = guarded(e.line, [&] { return functions::applyBinary(e.op, left, right); });
    if (result.isString() && result.asString().size() > p_.maxStringLength)
      fail(QStringLiteral("строка длиннее %1 знаков").arg(p_.maxStringLength), e.line);
    return result;
  }

  Value* variable(const QString& upper) {
    if (!frames_.empty()) {
      Frame& frame = frames_.back();
      if (const auto ref = frame.references.find(upper); ref != frame.references.end())
        return ref.value();
      if (const auto it = frame.values.find(upper); it != frame.values.end()) return &it.value();
      // Inside a function its own name stands for its result.
      if (frame.routine && frame.routine->isFunction && frame.routine->name.toUpper() == upper)
        return &frame.values[QStringLiteral("RESULT")];
    }
    if (const auto it = p_.globalValues.find(upper); it != p_.globalValues.end())
      return &it.value();
    return nullptr;
  }

  // The path the host knows an object by: the handler's Sender parameter stands for the object.
  QStringList hostPath(const Expr& e) {
    QStringList path;
    for (const NamePart& part : e.names) path << part.name;
    if (!frames_.empty() && !frames_.back().sender.isEmpty() &&
        path.front().toUpper() == frames_.back().senderParam)
      path.front() = frames_.back().sender;
    return path;
  }

  // The arguments of a built-in function or of a method of the report. A list of one, [x], is
  // its value: code written for the texts' brackets (IntToStr([Line]), Set('A', [Total])) and
  // Format('%d', [n]) read alike.
  std::vector<Value> arguments(const NamePart& part) {
    std::vector<Value> values;
    for (const auto& a : part.arguments)
      values.push_back(a->kind == Expr::Kind::List && a->items.size() == 1
                           ? evaluate(*a->items.front())
                           : evaluate(*a));
    return values;
  }

  // Report.Variables['Name'] (also Report.Variables.Variables[...]) is the report variable Name.
  std::optional<Value> reportVariableName(const Expr& e) {
    const NamePart& last = e.names.back();
    if (last.indices.size() != 1 || last.name.compare(u"Variables", Qt::CaseInsensitive) != 0)
      return std::nullopt;
    return evaluate(*last.indices.front());
  }

  std::vector<qint64> indices(const NamePart& part) {
    std::vector<qint64> values;
    for (const auto& index : part.indices)
      values.push_back(toInteger(evaluate(*index), index->line));
    return values;
  }

  // The shape of the array variable `upper`, as declared; an undeclared one starts at 0.
  ArrayShape shapeOf(const QString& upper) const {
    if (!frames_.empty()) {
      const Frame& frame = frames_.back();
      if (frame.references.contains(upper)) return {};
      if (const auto it = frame.arrays.find(upper); it != frame.arrays.end()) return it.value();
      if (frame.values.contains(upper)) return {};
    }
    return p_.globalArrays.value(upper);
  }

  [[noreturn]] static void notAnArrayName(const Expr& e) {
    fail(QStringLiteral("«%1» не массив: у него нет элементов").arg(e.names.back().name), e.line);
  }

  // A name's value by the host's path, looked for first among the properties of the objects of
  // the `with` statements around (the innermost first), then as it stands.
  template <typename F>
  auto throughWith(const QStringList& path, F&& find) {
    for (auto it = withs_.rbegin(); it != withs_.rend(); ++it) {
      try {
        if (auto found = find(*it + path)) return found;
      } catch (const ReportError&) {
        // Not a property of that object: perhaps of an outer one, or a name of its own.
      }
    }
    return find(path);
  }

  Value evaluateName(const Expr& e, bool asStatement) {
    const NamePart& head = e.names.front();
    const QString upper = head.name.toUpper();
    Value* own = head.called ? nullptr : variable(upper);
    if (!own) {
      if (const auto name = reportVariableName(e)) {
        const auto value =
            guarded(e.line, [&] { return host_.callMethod({QStringLiteral("Get")}, {*name}); });
        return value.value_or(Value());
      }
    }
    for (std::size_t k = 1; k < e.names.size(); ++k)
      if (!e.names[k].indices.empty()) notAnArrayName(e);
    if (e.names.size() == 1) {
      if (own) {
        if (head.indices.empty()) return *own;
        const auto at = indices(head);
        return guarded(e.line, [&] { return itemAt(*own, at, shapeOf(upper).lows); });
      }
      if (!head.indices.empty()) notAnArrayName(e);
      if (const auto it = p_.routines.find(upper); it != p_.routines.end())
        return callRoutine(*it.value(), head, e.line);
      if (const auto result = intrinsic(head, upper, e.line)) return *result;
      if (functions::exists(head.name)) {
        const std::vector<Value> values = arguments(head);
        Value result = guarded(e.line, [&] { return *functions::call(head.name, values); });
        // A long text or a large array made in one call counts as the work it is.
        if (result.isArray()) step(e.line, qint64(result.asArray().size()) / 8);
        if (result.isString()) step(e.line, result.asString().size() / 256);
        return result;
      }
    } else if (own && upper != frames_.back().senderParam) {
      // An error caught by name: E.Message is its text.
      if (e.names.size() == 2 && e.names[1].name.compare(u"Message", Qt::CaseInsensitive) == 0)
        return *own;
      fail(QStringLiteral("у переменной «%1» нет свойства «%2»").arg(head.name, e.names[1].name),
           e.line);
    } else if (!head.indices.empty()) {
      notAnArrayName(e);
    }
    if (e.names.size() == 2 && e.names[1].name.compare(u"Create", Qt::CaseInsensitive) == 0) {
      // Exception.Create('text') is the error raise raises; other types are objects to make.
      if (upper == u"EXCEPTION") {
        const std::vector<Value> values = arguments(e.names[1]);
        return values.empty() ? Value() : values.front();
      }
      if (upper.startsWith(u"TFRX")) cannotCreate(head.name, e.line);
    }
    const QStringList path = hostPath(e);
    const NamePart& last = e.names.back();
    if (last.called || asStatement) {
      const std::vector<Value> values = arguments(last);
      // A bare name as a statement may be a method written without parentheses (Engine.NewPage).
      const auto result = guarded(e.line, [&] {
        return throughWith(path, [&](const QStringList& p) { return host_.callMethod(p, values); });
      });
      if (result) return *result;
    }
    if (!last.called) {
      const auto value = guarded(e.line, [&] {
        return throughWith(path, [&](const QStringList& p) { return host_.property(p); });
      });
      if (value) return *value;
      if (e.names.size() == 1) {
        // The texts' system values (Page, Line, Date...) are names in scripts too.
        try {
          return host_.variable(head.name);
        } catch (const ReportError&) {
        }
      }
    }
    fail(QStringLiteral("неизвестное имя «%1»").arg(path.join(u'.')), e.line);
  }

  // The argument `i` of `call` as the variable it names (Inc(i), Delete(s, 1, 2)).
  Value* variableArgument(const NamePart& call, std::size_t i, int line) {
    const QString routine = call.name;
    if (i >= call.arguments.size())
      fail(QStringLiteral("«%1»: не хватает параметров").arg(routine), line);
    const Expr& argument = *call.arguments[i];
    Value* v = argument.kind == Expr::Kind::Name && argument.names.size() == 1 &&
                       argument.names.front().indices.empty() && !argument.names.front().called
                   ? variable(argument.names.front().name.toUpper())
                   : nullptr;
    if (!v) fail(QStringLiteral("«%1» меняет переменную, а передано другое").arg(routine), line);
    return v;
  }

  Value argumentValue(const NamePart& call, std::size_t i, int line) {
    if (i >= call.arguments.size())
      fail(QStringLiteral("«%1»: не хватает параметров").arg(call.name), line);
    return evaluate(*call.arguments[i]);
  }

  // The routines that change the variables passed to them, or ask about them, and so cannot be
  // functions of the texts' language; nothing when `upper` is none of them.
  std::optional<Value> intrinsic(const NamePart& call, const QString& upper, int line) {
    const std::size_t n = call.arguments.size();
    const auto counted = [&](std::size_t least, std::size_t most) {
      if (n < least || n > most)
        fail(QStringLiteral("Неверное число аргументов функции %1").arg(call.name), line);
    };
    if (upper == u"INC" || upper == u"DEC") {
      counted(1, 2);
      Value* v = variableArgument(call, 0, line);
      const Value by = n == 2 ? evaluate(*call.arguments[1]) : Value(1);
      *v = guarded(line, [&] {
        return functions::applyBinary(functions::BinaryOp::Add, *v,
                                      upper == u"INC" ? by : functions::negate(by));
      });
      return Value();
    }
    if (upper == u"DATE" || upper == u"TIME" || upper == u"NOW") {
      // The date of the whole preparation, as the texts print it, also when called as Now().
      counted(0, 0);
      return guarded(line, [&] { return host_.variable(call.name); });
    }
    if (upper == u"EXCEPTIONMESSAGE") {
      counted(0, 0);
      return errors_.empty() ? QString() : errors_.back().reason();
    }
    if (upper == u"LOW" || upper == u"HIGH") {
      counted(1, 1);
      const Expr& argument = *call.arguments[0];
      const Value v = evaluate(argument);
      qint64 low = 0;
      if (argument.kind == Expr::Kind::Name && argument.names.size() == 1) {
        const auto lows = shapeOf(argument.names.front().name.toUpper()).lows;
        if (!lows.empty()) low = lows.front();
      }
      if (v.isString()) low = 1;
      const qint64 count = guarded(line, [&] {
        if (v.isArray()) return qint64(v.asArray().size());
        if (v.isString()) return qint64(v.asString().size());
        throw ReportError(QStringLiteral("%1: нужен массив или строка").arg(call.name));
      });
      return upper == u"LOW" ? low : low + count - 1;
    }
    if (upper == u"SETLENGTH") {
      counted(2, 2);
      Value* v = variableArgument(call, 0, line);
      const qint64 length = toInteger(argumentValue(call, 1, line), line);
      step(line, length / 8);
      const Value item = v->isString()
                             ? Value(QString())
                             : shapeOf(call.arguments[0]->names.front().name.toUpper()).item;
      guarded(line, [&] {
        setLength(*v, length, item, p_.maxArrayLength);
        return 0;
      });
      return Value();
    }
    if (upper == u"DELETE") {
      // Delete(S, Index, Count): removes Count characters from the 1-based Index.
      counted(3, 3);
      Value* v = variableArgument(call, 0, line);
      const qint64 index = toInteger(argumentValue(call, 1, line), line);
      const qint64 count = toInteger(argumentValue(call, 2, line), line);
      QString s = guarded(line, [&] { return v->toText(); });
      if (index >= 1 && index <= s.size() && count > 0) s.remove(index - 1, count);
      *v = s;
      return Value();
    }
    if (upper == u"INSERT") {
      // Insert(Source, S, Index): Source put into S before its Index-th character.
      counted(3, 3);
      const QString source = guarded(line, [&] { return argumentValue(call, 0, line).toText(); });
      Value* v = variableArgument(call, 1, line);
      const qint64 index = toInteger(argumentValue(call, 2, line), line);
      QString s = guarded(line, [&] { return v->toText(); });
      s.insert(std::clamp<qint64>(index - 1, 0, s.size()), source);
      if (s.size() > p_.maxStringLength)
        fail(QStringLiteral("строка длиннее %1 знаков").arg(p_.maxStringLength), line);
      *v = s;
      return Value();
    }
    if (upper == u"DECODEDATE" || upper == u"DECODETIME") {
      // DecodeDate(D, Year, Month, Day), DecodeTime(T, Hour, Min, Sec, MSec)
      const bool date = upper == u"DECODEDATE";
      counted(date ? 4 : 5, date ? 4 : 5);
      const Value when = argumentValue(call, 0, line);
      const QDateTime dt = guarded(line, [&] { return functions::dateTimeOf(when); });
      const int parts[] = {date ? dt.date().year() : dt.time().hour(),
                           date ? dt.date().month() : dt.time().minute(),
                           date ? dt.date().day() : dt.time().second(), dt.time().msec()};
      for (std::size_t i = 1; i < n; ++i) *variableArgument(call, i, line) = qint64(parts[i - 1]);
      return Value();
    }
    return std::nullopt;
  }

  Value callRoutine(const Routine& routine, const NamePart& call, int line) {
    if (call.arguments.size() != routine.params.size())
      fail(QStringLiteral("«%1» ждёт %2 параметров, а передано %3")
               .arg(routine.name)
               .arg(routine.params.size())
               .arg(call.arguments.size()),
           line);
    Frame frame;
    frame.routine = &routine;
    for (std::size_t i = 0; i < routine.params.size(); ++i) {
      const auto& param = routine.params[i];
      const Expr& argument = *call.arguments[i];
      if (param.byReference) {
        Value* target = argument.kind == Expr::Kind::Name && argument.names.size() == 1 &&
                                argument.names.front().indices.empty()
                            ? variable(argument.names.front().name.toUpper())
                            : nullptr;
        if (!target) fail(QStringLiteral("параметру «%1» нужна переменная").arg(param.name), line);
        frame.references.insert(param.name, target);
      } else {
        frame.values.insert(param.name, evaluate(argument));
      }
    }
    return enter(routine, std::move(frame));
  }

  void assign(const Expr& target, Value value, int line) {
    if (value.isString() && value.asString().size() > p_.maxStringLength)
      fail(QStringLiteral("строка длиннее %1 знаков").arg(p_.maxStringLength), line);
    const NamePart& head = target.names.front();
    const QString upper = head.name.toUpper();
    Value* own = head.called ? nullptr : variable(upper);
    if (target.names.size() == 1 && own) {
      if (head.indices.empty()) {
        *own = std::move(value);
        return;
      }
      const auto at = indices(head);
      qint64 copied = 0;
      guarded(line, [&] {
        setItem(*own, at, shapeOf(upper).lows, value, copied);
        return 0;
      });
      step(line, copied / 8);
      return;
    }
    if (!own) {
      if (const auto name = reportVariableName(target)) {
        guarded(line, [&] { return host_.callMethod({QStringLiteral("Set")}, {*name, value}); });
        return;
      }
    }
    for (const NamePart& part : target.names)
      if (!part.indices.empty()) notAnArrayName(target);
    const QStringList path = hostPath(target);
    const bool done = guarded(line, [&] {
      return throughWith(path, [&](const QStringList& p) { return host_.setProperty(p, value); });
    });
    if (!done) fail(QStringLiteral("неизвестное имя «%1»").arg(path.join(u'.')), line);
  }

  ProgramData& p_;
  ScriptHost& host_;
  std::vector<Frame> frames_;
  std::vector<QStringList> withs_;   // the objects of the with statements being run
  std::vector<ScriptError> errors_;  // the errors being handled, the innermost last
};

}  // namespace

Program Program::compile(const QString& source, Limits limits, Language language) {
  Program program;
  program.data_ = language == Language::Cpp ? parseCppProgram(source) : parseProgram(source);
  program.data_->maxSteps = limits.maxSteps;
  program.data_->maxCallDepth = limits.maxCallDepth;
  program.data_->maxStringLength = limits.maxStringLength;
  program.data_->maxArrayLength = limits.maxArrayLength;
  return program;
}

bool Program::ranOutOfTime() const {
  return data_ && data_->steps > data_->maxSteps;
}

bool Program::hasRoutine(const QString& name) const {
  return data_ && data_->routines.contains(name.toUpper());
}

void Program::start(ScriptHost& host) {
  data_->steps = 0;
  data_->depth = 0;
  Runner(*data_, host).start();
}

void Program::call(const QString& routine, const QString& sender, ScriptHost& host) {
  const auto it = data_->routines.find(routine.toUpper());
  if (it == data_->routines.end()) return;
  data_->steps = 0;
  data_->depth = 0;
  Runner(*data_, host).call(*it.value(), sender);
}

}  // namespace qor::report::script
