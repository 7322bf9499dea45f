// The templates' script language on its own: statements, routines, errors with their lines and
// the bounds that keep a hostile script from hanging or exhausting the program.
#include "script/script.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace qor::report;
using namespace qor::report::script;

namespace {

// A report with one text object, Memo1, and one data set row; records what the script does.
class FakeReport : public ScriptHost {
 public:
  Value fieldValue(const QString& dataSet, const QString& field) override {
    if (dataSet == "Data" && field == "KIND") return QString("0");
    throw ReportError("нет поля " + field);
  }
  Value variable(const QString& name) override {
    if (name.compare("Page", Qt::CaseInsensitive) == 0) return 2;
    throw ReportError("unknown " + name);
  }
  Value aggregateValue(const AggregateCall&) override { return 15; }
  std::optional<Value> property(const QStringList& path) override {
    if (path.front().compare("Memo1", Qt::CaseInsensitive) != 0) return std::nullopt;
    if (path.size() == 1) return QString("Memo1");
    return properties.value(path.mid(1).join('.').toUpper(), QString());
  }
  bool setProperty(const QStringList& path, const Value& value) override {
    if (path.front().compare("Memo1", Qt::CaseInsensitive) != 0) return false;
    properties.insert(path.mid(1).join('.').toUpper(), value);
    return true;
  }
  std::optional<Value> callMethod(const QStringList& path,
                                  const std::vector<Value>& arguments) override {
    if (path.join('.').compare("Set", Qt::CaseInsensitive) == 0) {
      variables.insert(arguments.at(0).toText(), arguments.at(1));
      return Value();
    }
    if (path.join('.').compare("Engine.NewPage", Qt::CaseInsensitive) == 0) {
      ++newPages;
      return Value();
    }
    return std::nullopt;
  }

  QHash<QString, Value> properties;
  QHash<QString, Value> variables;
  int newPages = 0;
};

// Runs the main block of `source` and returns what it Set as R.
Value resultOf(const QString& source, Language language = Language::Pascal) {
  FakeReport report;
  Program program = Program::compile(source, {}, language);
  program.start(report);
  return report.variables.value("R");
}

}  // namespace

TEST(Script, StatementsAndRoutinesComputeAsPascalDoes) {
  const struct {
    const char* source;
    Value expected;
  } cases[] = {
      {"begin Set('R', 2 + 3 * 4 - 10 div 3 mod 2) end.", Value(13)},
      {"begin Set('R', 'a' + #13#10 + 'It''s') end.", Value("a\r\nIt's")},
      {"var i, s: Integer; begin for i := 1 to 10 do if i mod 2 = 0 then s := s + i; "
       "Set('R', s) end.",
       Value(30)},
      {"var i: Integer; s: String; begin for i := 3 downto 1 do s := s + IntToStr(i); "
       "Set('R', s) end.",
       Value("321")},
      {"var i: Integer = 0; begin while True do begin Inc(i); if i < 5 then continue; break; end; "
       "Set('R', i) end.",
       Value(5)},
      {"var i: Integer; begin repeat Inc(i, 2) until i >= 7; Dec(i); Set('R', i) end.", Value(7)},
      {"function F(n: Integer): Integer; begin if n <= 1 then Result := 1 else "
       "Result := n * F(n - 1); end; begin Set('R', F(6)) end.",
       Value(720)},
      {"function Half(x: Real): Real; begin Half := x / 2 end; begin Set('R', Half(5)) end.",
       Value(2.5)},
      {"procedure Twice(var x: Integer); begin x := x * 2; exit; x := 0 end; var v: Integer = 4; "
       "begin Twice(v); Set('R', v) end.",
       Value(8)},
      {"var s: String; n: Integer; begin for n := 0 to 12 do case n of 1: s := s + 'a'; "
       "2, 3: s := s + 'b'; 10..11: s := s + 'c' else s := s + '.' end; Set('R', s) end.",
       Value(".abb......cc.")},
      {"begin try Set('R', StrToInt('x')) except Set('R', 'caught') end end.", Value("caught")},
      {"begin Set('R', Copy(UpperCase('привет'), 1, 3) + IntToStr(Length('abc'))) end.",
       Value("ПРИ3")},
      {"begin Set('R', (1 < 2) and not (3 = 4) or False) end.", Value(true)},
      {"begin Set('R', <Data.\"KIND\"> = '0') end.", Value(true)},
      {"begin Set('R', [SUM(<Data.\"KIND\">)] + <Page>) end.", Value(17)},
      {"begin if Page = 2 then Set('R', 'second page') end.", Value("second page")},
      {"begin Report.Variables['R'] := 6 * 7 end.", Value(42)},
      {"{ comment } (* another *) begin // to the end of line\n Set('R', $1F) end.", Value(31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      EXPECT_EQ(resultOf(c.source), c.expected) << resultOf(c.source).toText().toStdString();
    } catch (const ReportError& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

TEST(Script, HandlersChangeObjectsAndKeepGlobalsBetweenCalls) {
  FakeReport report;
  Program program = Program::compile(
      "var count: Integer = 10;\n"
      "procedure Memo1OnBeforePrint(Sender: TfrxComponent);\n"
      "begin\n"
      "  count := count + 1;\n"
      "  Memo1.Memo.Text := 'row ' + IntToStr(count);\n"
      "  Sender.Font.Style := 1;\n"
      "  if count = 12 then Engine.NewPage;\n"
      "end;\n"
      "begin end.");
  program.start(report);
  EXPECT_TRUE(program.hasRoutine("memo1onbeforeprint"));
  program.call("Memo1OnBeforePrint", "Memo1", report);
  program.call("Memo1OnBeforePrint", "Memo1", report);
  EXPECT_EQ(report.properties.value("MEMO.TEXT"), Value("row 12"));
  EXPECT_EQ(report.newPages, 1);
  EXPECT_EQ(report.properties.value("FONT.STYLE"), Value(1));
}

TEST(Script, ErrorsNameTheirLine) {
  const struct {
    const char* source;
    int line;
    const char* reason;
  } cases[] = {
      {"begin\n  x := 1\nend.", 2, "x"},
      {"begin\n  if 1 = 1\n  Set('R', 1)\nend.", 3, "then"},
      {"var s: String;\nbegin\n  s := 'open\nend.", 3, "не закрыта"},
      {"begin\n  Set('R', StrToInt('abc'))\nend.", 2, "abc"},
      {"procedure P(a: Integer); begin end;\nbegin\n  P(1, 2)\nend.", 3, "параметров"},
      {"begin\n  Memo1.Text := Nope.Height\nend.", 2, "Nope"},
      {"begin end.\nextra", 2, "лишний"},
      {"var a: Integer;\nbegin\n  a[1] := 2\nend.", 3, "массивы"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      resultOf(c.source);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
    }
  }
}

TEST(Script, HostileScriptsStopWithinTheirBounds) {
  const char* sources[] = {
      "begin while True do ; end.",
      "procedure P; begin P end; begin P end.",
      "var s: String = 'x'; begin while True do s := s + s end.",
      "var i: Integer; begin try while True do Inc(i) except end end.",
  };
  for (const char* source : sources) {
    SCOPED_TRACE(source);
    EXPECT_THROW(resultOf(source), ScriptError);
  }
  QString deep = "begin Set('R', ";
  for (int i = 0; i < 5000; ++i) deep += "(";
  EXPECT_THROW(Program::compile(deep), ScriptError);
}

TEST(CppScript, StatementsAndFunctionsComputeAsCDoes) {
  const struct {
    const char* source;
    Value expected;
  } cases[] = {
      {"{ Set(\"R\", 2 + 3 * 4 - 10 % 3); }", Value(13)},
      {"{ Set(\"R\", \"a\\tb\\n\" + 'c' + \"\\\"q\\\"\"); }", Value("a\tb\nc\"q\"")},
      // precedence: && binds tighter than ||, comparisons tighter than both
      {"{ Set(\"R\", 1 == 2 && 1 == 1 || 2 != 3); }", Value(true)},
      {"{ Set(\"R\", !(1 < 2) || !true); }", Value(false)},
      // && and || ask for truth, not bits (2 and 1 share none); only the branch taken is computed
      {"{ Set(\"R\", 2 && 1); }", Value(true)},
      {"{ Set(\"R\", 0 || 3 || StrToInt(\"x\")); }", Value(true)},
      {"{ Set(\"R\", 1 && 0 && StrToInt(\"x\")); }", Value(false)},
      {"{ Set(\"R\", 1 > 2 ? StrToInt(\"x\") : 2 > 1 ? \"b\" : \"c\"); }", Value("b")},
      {"{ Set(\"R\", 0x1F + -(2)); }", Value(29)},
      {"{ Set(\"R\", 7 / 2); }", Value(3.5)},
      {"{ int s = 0; for (int i = 1; i <= 10; i++) if (i % 2 == 0) s += i; Set(\"R\", s); }",
       Value(30)},
      // continue in a for loop still runs the step
      {"{ var s = \"\"; for (var i = 0; i < 6; ++i) { if (i == 2) continue; if (i == 4) break; "
       "s = s + IntToStr(i); } Set(\"R\", s); }",
       Value("013")},
      {"{ int i = 10; while (i > 3) i -= 3; Set(\"R\", i); }", Value(1)},
      {"{ int i = 0; do { i++; } while (i < 0); Set(\"R\", i); }", Value(1)},
      {"{ int i = 0; do i += 2; while (i < 7); Set(\"R\", i); }", Value(8)},
      // a declaration in a loop starts afresh each turn
      {"{ int n = 0; for (int i = 0; i < 3; i++) { int k; k++; n += k; } Set(\"R\", n); }",
       Value(3)},
      // switch: stacked labels, fall-through until break, default wherever it stands
      {"{ string s; for (int n = 0; n < 6; n++) switch (n) { case 1: case 2: s += \"b\"; break; "
       "default: s += \".\"; case 4: s += \"f\"; break; case 5: s += \"e\"; } Set(\"R\", s); }",
       Value(".fbb.ffe")},
      {"{ switch (\"x\") { case \"y\": Set(\"R\", 1); } Set(\"R\", 2); }", Value(2)},
      {"int F(int n) { if (n <= 1) return 1; return n * F(n - 1); } { Set(\"R\", F(6)); }",
       Value(720)},
      {"void Twice(int &x) { x = x * 2; return; x = 0; } var v = 4; { Twice(v); Set(\"R\", v); }",
       Value(8)},
      {"var count = 5; string title = \"N\"; { Set(\"R\", title + IntToStr(count)); }",
       Value("N5")},
      {"{ Set(\"R\", Copy(UpperCase(\"привет\"), 1, 3) + IntToStr(Length(\"abc\"))); }",
       Value("ПРИ3")},
      {"{ if (<Data.\"KIND\"> == \"0\") Set(\"R\", [SUM(<Data.\"KIND\">)] + <Page>); }", Value(17)},
      {"{ Report.Variables[\"R\"] = 6 * 7; }", Value(42)},
      {"{ if (null == null && Page == 2) Set(\"R\", \"p\"); else Set(\"R\", \"q\"); }", Value("p")},
      {"#include \"lib.cpp\"\n/* block\n comment */ { // to the end of line\n Set(\"R\", 1); }",
       Value(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      const Value result = resultOf(c.source, Language::Cpp);
      EXPECT_EQ(result, c.expected) << result.toText().toStdString();
    } catch (const ReportError& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

TEST(CppScript, HandlersChangeObjectsThroughTheirSender) {
  FakeReport report;
  Program program = Program::compile(
      "int count = 10;\n"
      "void Memo1OnBeforePrint(TfrxComponent Sender)\n"
      "{\n"
      "  count++;\n"
      "  Memo1.Memo.Text = \"row \" + IntToStr(count);\n"
      "  Sender.Font.Style = 1;\n"
      "  TfrxMemoView(Sender).Visible = count != 11;\n"
      "  if (count == 12) Engine.NewPage();\n"
      "}\n"
      "{ }",
      {}, Language::Cpp);
  program.start(report);
  EXPECT_TRUE(program.hasRoutine("memo1onbeforeprint"));
  program.call("Memo1OnBeforePrint", "Memo1", report);
  EXPECT_EQ(report.properties.value("VISIBLE"), Value(false));
  program.call("Memo1OnBeforePrint", "Memo1", report);
  EXPECT_EQ(report.properties.value("MEMO.TEXT"), Value("row 12"));
  EXPECT_EQ(report.properties.value("VISIBLE"), Value(true));
  EXPECT_EQ(report.newPages, 1);
  EXPECT_EQ(report.properties.value("FONT.STYLE"), Value(1));
}

TEST(CppScript, ErrorsNameTheirLine) {
  const struct {
    const char* source;
    int line;
    const char* reason;
  } cases[] = {
      {"{\n  x = 1;\n}", 2, "x"},
      {"{\n  if (1 == 1\n  Set(\"R\", 1);\n}", 3, ")"},
      {"{\n  Set(\"R\", 1)\n}", 3, ";"},
      {"{\n  string s = \"open;\n}", 2, "не закрыта"},
      {"{\n /* open\n\n", 2, "комментарий"},
      {"void P(int a) { }\n{\n  P(1, 2);\n}", 3, "параметров"},
      {"{\n  Memo1.Text = Nope.Height;\n}", 2, "Nope"},
      {"void P() {\n  return 1;\n}", 2, "return"},
      {"{ switch (1) {\n default: ;\n default: ; } }", 3, "default"},
      {"{\n  int i = 1 @ 2;\n}", 2, "@"},
      {"{\n\n  Set(\"R\", 1);", 3, "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      resultOf(c.source, Language::Cpp);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
    }
  }
}

TEST(CppScript, HostileScriptsStopWithinTheirBounds) {
  const struct {
    const char* source;
    const char* bound;
  } cases[] = {
      {"{ for (;;) ; }", "слишком долго"},
      {"{ while (true) { continue; } }", "слишком долго"},
      {"{ int i = 0; do { i++; continue; } while (i > 0); }", "слишком долго"},
      {"void P() { P(); } { P(); }", "глубже"},
      {"{ string s = \"x\"; do s += s; while (true); }", "длиннее"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      resultOf(c.source, Language::Cpp);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.bound))) << e.message().toStdString();
    }
  }
  QString deep = "{ Set(\"R\", ";
  for (int i = 0; i < 5000; ++i) deep += "(";
  EXPECT_THROW(Program::compile(deep, {}, Language::Cpp), ScriptError);
  QString blocks;
  for (int i = 0; i < 5000; ++i) blocks += "{";
  EXPECT_THROW(Program::compile(blocks, {}, Language::Cpp), ScriptError);
}
