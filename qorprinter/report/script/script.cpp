// Running a script: the statements walked over the syntax tree, with the variables of each call
// in a frame of their own and the report reached through the host.

#include "script.h"

#include "script_syntax.h"

#include <algorithm>

namespace qor::report::script {

namespace {

enum class Flow { Normal, Break, Continue, Exit };

// A variable passed to a var parameter: the caller's own storage.
struct Frame {
  QHash<QString, Value> values;
  QHash<QString, Value*> references;
  QString sender;  // the object the handler runs for, named by its first parameter
  QString senderParam;
  const Routine* routine = nullptr;
};

class Runner {
 public:
  Runner(ProgramData& program, ScriptHost& host) : p_(program), host_(host) {}

  void start() {
    p_.globalValues.clear();
    frames_.push_back({});
    for (const VarDecl& decl : p_.globals)
      p_.globalValues.insert(decl.name,
                             decl.initial ? evaluate(*decl.initial) : defaultValue(decl.type));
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

  void runTop(const Stmt& body) {
    frames_.push_back({});
    run(body);
    frames_.pop_back();
  }

  void step(int line) {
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
      Value v = decl.initial ? evaluate(*decl.initial) : defaultValue(decl.type);
      frames_.back().values.insert(decl.name, std::move(v));
    }
    run(*routine.body);
    return routine.isFunction ? frames_.back().values.value(QStringLiteral("RESULT")) : Value();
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
    try {
      return runAll(s.body);
    } catch (const ScriptError&) {
      // The bounds on time and depth are not the script's to catch.
      if (outOfBounds()) throw;
      return runAll(s.handler);
    }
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
    }
    return {};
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

  std::vector<Value> arguments(const NamePart& part) {
    std::vector<Value> values;
    for (const auto& a : part.arguments) values.push_back(evaluate(*a));
    return values;
  }

  // Report.Variables['Name'] (also Report.Variables.Variables[...]) is the report variable Name;
  // other indexed names would be arrays, which scripts here do not have.
  std::optional<Value> variableIndex(const Expr& e) {
    const NamePart& last = e.names.back();
    if (!last.index) return std::nullopt;
    if (last.name.compare(u"Variables", Qt::CaseInsensitive) != 0)
      fail(QStringLiteral("массивы не поддерживаются"), e.line);
    return evaluate(*last.index);
  }

  Value evaluateName(const Expr& e, bool asStatement) {
    if (const auto name = variableIndex(e)) {
      const auto value =
          guarded(e.line, [&] { return host_.callMethod({QStringLiteral("Get")}, {*name}); });
      return value.value_or(Value());
    }
    const NamePart& head = e.names.front();
    const QString upper = head.name.toUpper();
    if (e.names.size() == 1) {
      if (!head.called)
        if (Value* v = variable(upper)) return *v;
      if (const auto it = p_.routines.find(upper); it != p_.routines.end())
        return callRoutine(*it.value(), head, e.line);
      if (upper == u"INC" || upper == u"DEC") {
        incrementVariable(head, upper == u"INC" ? 1 : -1, e.line);
        return {};
      }
      if (functions::exists(head.name)) {
        const std::vector<Value> values = arguments(head);
        return guarded(e.line, [&] { return *functions::call(head.name, values); });
      }
    } else if (Value* v = variable(upper); v && upper != frames_.back().senderParam) {
      fail(QStringLiteral("у переменной «%1» нет свойства «%2»").arg(head.name, e.names[1].name),
           e.line);
    }
    const QStringList path = hostPath(e);
    const NamePart& last = e.names.back();
    if (last.called || asStatement) {
      const std::vector<Value> values = arguments(last);
      // A bare name as a statement may be a method written without parentheses (Engine.NewPage).
      const auto result = guarded(e.line, [&] { return host_.callMethod(path, values); });
      if (result) return *result;
    }
    if (!last.called) {
      const auto value = guarded(e.line, [&] { return host_.property(path); });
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

  void incrementVariable(const NamePart& call, int sign, int line) {
    if (call.arguments.empty() || call.arguments.size() > 2 ||
        call.arguments.front()->kind != Expr::Kind::Name ||
        call.arguments.front()->names.size() != 1)
      fail(QStringLiteral("Inc и Dec меняют одну переменную"), line);
    const QString name = call.arguments.front()->names.front().name.toUpper();
    Value* v = variable(name);
    if (!v) fail(QStringLiteral("неизвестная переменная «%1»").arg(name), line);
    const Value by = call.arguments.size() == 2 ? evaluate(*call.arguments[1]) : Value(1);
    *v = guarded(line, [&] {
      return functions::applyBinary(functions::BinaryOp::Add, *v,
                                    sign > 0 ? by : functions::negate(by));
    });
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
        Value* target = argument.kind == Expr::Kind::Name && argument.names.size() == 1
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
    if (const auto name = variableIndex(target)) {
      guarded(line, [&] { return host_.callMethod({QStringLiteral("Set")}, {*name, value}); });
      return;
    }
    const QString upper = target.names.front().name.toUpper();
    if (target.names.size() == 1 && !target.names.front().called) {
      if (Value* v = variable(upper)) {
        *v = std::move(value);
        return;
      }
    }
    const QStringList path = hostPath(target);
    const bool done = guarded(line, [&] { return host_.setProperty(path, value); });
    if (!done) fail(QStringLiteral("неизвестное имя «%1»").arg(path.join(u'.')), line);
  }

  ProgramData& p_;
  ScriptHost& host_;
  std::vector<Frame> frames_;
};

}  // namespace

Program Program::compile(const QString& source, Limits limits, Language language) {
  Program program;
  program.data_ = language == Language::Cpp ? parseCppProgram(source) : parseProgram(source);
  program.data_->maxSteps = limits.maxSteps;
  program.data_->maxCallDepth = limits.maxCallDepth;
  program.data_->maxStringLength = limits.maxStringLength;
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
