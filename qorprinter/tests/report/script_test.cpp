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
  // Only Data.KIND exists, and it holds the text "0" rather than a number. Any other field throws
  // ReportError.
  Value fieldValue(const QString& dataSet, const QString& field) override {
    if (dataSet == "Data" && field == "KIND") return QString("0");
    throw ReportError("нет поля " + field);
  }
  // Page is matched case-insensitively and is always 2, whether the script writes <Page> or bare
  // Page. Any other name throws.
  Value variable(const QString& name) override {
    if (name.compare("Page", Qt::CaseInsensitive) == 0) return 2;
    throw ReportError("unknown " + name);
  }
  // Every aggregate returns 15, so [SUM(<Data."KIND">)] + <Page> yields 15 + 2 = 17.
  Value aggregateValue(const AggregateCall&) override { return 15; }
  // Only paths rooted at Memo1 resolve, and the bare object answers with its name. A deeper path
  // such as Memo1.Font.Size is looked up by its upper-cased tail FONT.SIZE and reads as empty text
  // until set, so an unset Memo1.Text prints as nothing.
  std::optional<Value> property(const QStringList& path) override {
    if (path.front().compare("Memo1", Qt::CaseInsensitive) != 0) return std::nullopt;
    if (path.size() == 1) return QString("Memo1");
    return properties.value(path.mid(1).join('.').toUpper(), QString());
  }
  // Writes under Memo1 are stored under the same upper-cased tail the getter reads, e.g.
  // Memo1.Memo.Text under MEMO.TEXT. Writes to any other root return false and are not stored.
  bool setProperty(const QStringList& path, const Value& value) override {
    if (path.front().compare("Memo1", Qt::CaseInsensitive) != 0) return false;
    properties.insert(path.mid(1).join('.').toUpper(), value);
    return true;
  }
  // Two host routines are known. Set(name, value) records a value under the name's text, and
  // Engine.NewPage only counts calls. Any other path returns nullopt.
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

  // Memo1's properties as the script left them, keyed by upper-cased tail.
  QHash<QString, Value> properties;
  // Values recorded by Set; the tests read the one named R.
  QHash<QString, Value> variables;
  // How many times Engine.NewPage was called.
  int newPages = 0;
};

// Runs the main block of `source` and returns what it Set as R.
Value resultOf(const QString& source, Language language = Language::Pascal) {
  // A fresh host for each run, so no values or page counts carry over between cases.
  FakeReport report;
  // compile throws ScriptError for a malformed source, which the error and deep-bracket cases
  // below rely on.
  Program program = Program::compile(source, {}, language);
  // start runs the main begin…end block; errors raised while it runs propagate to the caller.
  program.start(report);
  // QHash::value yields a default Value when the script never called Set('R', …).
  return report.variables.value("R");
}

}  // namespace

// Worked checks: 10 div 3 mod 2 is 3 mod 2 = 1, so 2 + 12 − 1 = 13, and the even sum is 2 + 4 + 6
// + 8 + 10 = 30. The repeat loop steps i through 2, 4, 6, 8, stops at 8 ≥ 7, and Dec leaves 7. The
// case over 0..12 maps 1 to a, 2–3 to b, 10–11 to c and the rest to '.'.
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
      // On a mismatch the script is run a second time, only to print what it produced.
      EXPECT_EQ(resultOf(c.source), c.expected) << resultOf(c.source).toText().toStdString();
    } catch (const ReportError& e) {
      // A ReportError from compiling or running fails just this case, and the loop goes on to the
      // next.
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

// count starts at 10, so the first call makes it 11 and the second 12. Only 12 triggers
// Engine.NewPage, and the properties end with the second call's text.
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
  // start runs the main block, giving the global count its declared 10 before any handler is
  // called.
  program.start(report);
  // The routine is found under a lower-case spelling of its name, so lookup ignores case.
  EXPECT_TRUE(program.hasRoutine("memo1onbeforeprint"));
  // The second argument names the sender, so Sender.Font.Style is stored as Memo1's FONT.STYLE.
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
      {"var a: Integer;\nbegin\n  a[1] := 2\nend.", 3, "не массив"},
      {"var a: array[1..3] of Integer;\nbegin\n  a[4] := 1\nend.", 3, "индекс 4 вне границ 1..3"},
      {"var s: String = 'ab';\nbegin\n\n  Set('R', s[0])\nend.", 4, "индекс 0 вне границ 1..2"},
      {"var a: array[1..200000] of Integer;\nbegin end.", 1, "больше 100000"},
      {"var a: array of Integer;\nbegin\n  a[0] := a\nend.", 3, "не может быть массив"},
      {"begin\n  raise Exception.Create('своя ошибка')\nend.", 2, "своя ошибка"},
      {"begin\n  try\n    raise Exception.Create('внутри');\n  finally\n  end\nend.", 3, "внутри"},
      {"begin\n  raise\nend.", 2, "raise"},
      {"begin\n\n  Memo1 := TfrxMemoView.Create(Page1)\nend.", 3, "создавать объекты"},
      {"begin\n  Set('R', Format('%d %d', [1]))\nend.", 2, "знаков больше, чем значений"},
      {"begin\n  Set('R', Format('%d', [1.5]))\nend.", 2, "целое"},
      {"var a: array[0..0, 0..0, 0..0, 0..0, 0..0, 0..0, 0..0, 0..0, 0..0] of Integer;\nbegin end.",
       1, "больше 8 измерений"},
      {"var s: String;\nbegin\n  s := StringOfChar('x', 2000);\n  s := StringReplace(s, 'x', s, "
       "[rfReplaceAll])\nend.",
       4, "длиннее 1000000"},
      {"var s: String;\nbegin\n  Delete('abc', 1, 1)\nend.", 3, "меняет переменную"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      // Every case must throw, so finishing without an exception is a failure. This handler
      // catches only ScriptError.
      resultOf(c.source);
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << e.message().toStdString();
      // Fragments are converted from UTF-8 because many of them are Russian text.
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
    }
  }
}

// Worked checks: the squares 1..5 sum to 55. In the bitwise case, 5 xor 3 = 6, 1 shl 4 = 16, 256
// shr 4 = 16, not 0 = −1, 7 and 2 = 2 and 8 or 1 = 9, totalling 48. "aXcc97AB" is s after s[2] :=
// 'X', then s[3], Ord('a') = 97, Chr(65) and #$42. Format prints 2.5 as "2,50", with a comma.
TEST(Script, ArraysTextsAndErrorsOfTheScriptsOwn) {
  // Length([]) + Length([1, 'a', [2, 3]]) is 0 + 3, because the nested list counts as one element.
  // [n] and [Page] given to IntToStr act as their values 4 and 2, making "42".
  const struct {
    const char* source;
    Value expected;
  } cases[] = {
      {"var a: array[1..5] of Integer; i, s: Integer; begin for i := 1 to 5 do a[i] := i * i; "
       "for i := Low(a) to High(a) do s := s + a[i]; Set('R', s) end.",
       Value(55)},
      {"var m: array[0..2, 1..2] of String; begin m[2, 2] := 'x'; m[0][1] := 'y'; "
       "Set('R', m[0, 1] + m[2][2] + m[1, 1] + IntToStr(Length(m))) end.",
       Value("yx3")},
      {"const N = 2; var a: array of String; begin SetLength(a, N); a[1] := 'b'; SetLength(a, 3); "
       "Set('R', IntToStr(Length(a)) + a[1] + a[2]) end.",
       Value("3b")},
      {"var v: Variant; begin v := VarArrayCreate([0, 2], varVariant); v[2] := 'z'; "
       "Set('R', v[2] + IntToStr(High(v))) end.",
       Value("z2")},
      // arrays are values: changing a copy leaves the original
      {"var a, b: array[0..1] of Integer; begin a[0] := 1; b := a; b[0] := 2; "
       "Set('R', a[0] * 10 + b[0]) end.",
       Value(12)},
      {"procedure Fill(var x: array of Integer); begin x[0] := 7 end; "
       "var a: array[0..0] of Integer; begin Fill(a); Set('R', a[0]) end.",
       Value(7)},
      {"var s: String; begin s := 'abc'; s[2] := 'X'; "
       "Set('R', s + s[3] + IntToStr(Ord(s[1])) + Chr(65) + #$42) end.",
       Value("aXcc97AB")},
      {"var s: String = 'Hello world'; begin Delete(s, 1, 6); Insert('big ', s, 1); "
       "Set('R', s) end.",
       Value("big world")},
      {"var y, m, d: Integer; begin DecodeDate(EncodeDate(2026, 12, 13), y, m, d); "
       "Set('R', y * 10000 + m * 100 + d) end.",
       Value(20261213)},
      {"begin Set('R', (5 xor 3) + (1 shl 4) + (256 shr 4) + (not 0) + (7 and 2) + (8 or 1)) end.",
       Value(48)},
      // lists: Format's arguments, sets of flags; brackets of the texts stay expressions
      {"var i: Integer = 3; begin Set('R', Format('%s: %d шт., %.2f', ['Итого', i, 2.5])) end.",
       Value("Итого: 3 шт., 2,50")},
      {"var i: Integer = 4; begin Set('R', Format('%d', [i + 1]) + Format('[%s]', ['a, b'])) end.",
       Value("5[a, b]")},
      {"begin Set('R', StringReplace('a-b-B', '-b', '+', [rfReplaceAll, rfIgnoreCase])) end.",
       Value("a++")},
      {"begin Set('R', Format('%d', [<Data.\"KIND\">]) + Format('%d', [SUM(<Data.\"KIND\">)])) "
       "end.",
       Value("015")},
      {"begin Set('R', Length([]) + Length([1, 'a', [2, 3]])) end.", Value(3)},
      // a list of one given to a function is its value, as the texts' brackets were
      {"var n: Integer = 4; begin Set('R', IntToStr([n]) + IntToStr([Page])) end.", Value("42")},
      // errors of the script's own, caught by name, raised again, run through finally
      {"begin try raise Exception.Create('нет данных'); except on E: Exception do "
       "Set('R', 'поймано: ' + E.Message); end end.",
       Value("поймано: нет данных")},
      {"var s: String; begin try try s := 'a'; raise Exception.Create('x'); finally s := s + 'f'; "
       "end; except s := s + ExceptionMessage; end; Set('R', s) end.",
       Value("afx")},
      {"begin try try StrToInt('q') except raise end except Set('R', ExceptionMessage) end end.",
       Value("«q» не является целым числом")},
      {"begin with Memo1 do begin Text := 'w'; Font.Size := 12 end; "
       "Set('R', Memo1.Text + IntToStr(Memo1.Font.Size)) end.",
       Value("w12")},
      // the script's own variables come before the object's properties
      {"var Text: String; begin with Memo1 do Text := 'w'; Set('R', Text + '|' + Memo1.Text) end.",
       Value("w|")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      // The result is taken once and reused in the failure message.
      const Value result = resultOf(c.source);
      EXPECT_EQ(result, c.expected) << result.toText().toStdString();
    } catch (const ReportError& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

// Each endless or ever-growing script must end in ScriptError. The sources cover bare loops,
// unbounded recursion, doubling strings, loops inside a try whose exceptions are swallowed,
// growing or repeatedly copied arrays, and a list wrapped in itself without end.
TEST(Script, HostileScriptsStopWithinTheirBounds) {
  const char* sources[] = {
      "begin while True do ; end.",
      "procedure P; begin P end; begin P end.",
      "var s: String = 'x'; begin while True do s := s + s end.",
      "var i: Integer; begin try while True do Inc(i) except end end.",
      "var a: array of Integer; begin while True do SetLength(a, Length(a) + 1000) end.",
      // copying a large array over and over counts as the work it is
      "var a, b: array[1..100000] of Integer; begin while True do begin b := a; b[1] := 1 end "
      "end.",
      "var a: Variant; begin while True do a := VarArrayCreate([0, 99999], varInteger) end.",
      "var s: String; begin while True do s := StringOfChar('x', 1000000) end.",
      "var a: Variant; begin a := [1]; while True do a := [a] end.",
  };
  for (const char* source : sources) {
    SCOPED_TRACE(source);
    EXPECT_THROW(resultOf(source), ScriptError);
  }
  // 5000 open brackets must already be rejected by compile, before anything runs.
  QString deep = "begin Set('R', ";
  for (int i = 0; i < 5000; ++i) deep += "(";
  EXPECT_THROW(Program::compile(deep), ScriptError);
}

// Unlike C, / divides to a fraction, so 7 / 2 is 3.5. Other checks: 2 + 3*4 − 10 % 3 = 13, 0x1F +
// −2 = 29, and the bitwise sum 2 + 13 + 4 + 16 + 16 − 1 = 50. With C precedence, 1 | 6 & 3 ^ 8 is
// 1 | (2 ^ 8) = 11 and 1 << 2 + 1 is 1 << 3 = 8.
TEST(CppScript, StatementsAndFunctionsComputeAsCDoes) {
  // Switch trace: n = 0 hits default and falls into case 4, giving ".f"; 1 and 2 give "b"; 3 gives
  // ".f"; 4 gives "f"; 5 gives "e". The uninitialised int k starts at 0 each turn, so three turns
  // add 1 each. The try/finally loop last sets R at i = 3, where break leaves through finally.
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
      {"{ Set(\"R\", (6 & 3) + (5 | 8) + (5 ^ 1) + (1 << 4) + (256 >> 4) + ~0); }", Value(50)},
      // bitwise operators bind as in C: & before ^ before |, shifts after + and -
      {"{ Set(\"R\", 1 | 6 & 3 ^ 8); }", Value(11)},
      {"{ Set(\"R\", 1 << 2 + 1); }", Value(8)},
      {"{ var a = [1, 2, 3]; a[0] = 10; Set(\"R\", a[0] + a[2] + Length(a)); }", Value(16)},
      {"{ Set(\"R\", Format(\"%d-%s\", [7, \"x\"]) + Format(\"%5.1f|\", 2.26)); }",
       Value("7-x  2,3|")},
      {"{ int s = 0; try { throw \"x\"; } catch (e) { s = 1; } finally { s += 10; } "
       "Set(\"R\", s); }",
       Value(11)},
      {"{ try { StrToInt(\"q\"); } catch (Exception e) { Set(\"R\", e.Message); } }",
       Value("«q» не является целым числом")},
      {"{ string s = \"\"; try { s = \"a\"; } finally { s += \"f\"; } Set(\"R\", s); }",
       Value("af")},
      {"{ for (int i = 0; i < 5; i++) { try { if (i == 1) continue; if (i == 3) break; } "
       "finally { Set(\"R\", i); } } }",
       Value(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      // Each case runs as C-like script against the same fake host.
      const Value result = resultOf(c.source, Language::Cpp);
      EXPECT_EQ(result, c.expected) << result.toText().toStdString();
    } catch (const ReportError& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

// The cast TfrxMemoView(Sender) writes VISIBLE through the sender. It is false after the first
// call, when count is 11, and true after the second, when count is 12.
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
      {"{\n  TfrxMemoView m = new TfrxMemoView(Page1);\n}", 2, "создавать объекты"},
      {"{\n  try { }\n  Set(\"R\", 1);\n}", 3, "catch"},
      {"{\n  throw \"своя ошибка\";\n}", 2, "своя ошибка"},
      {"{\n  var a = [1];\n  a[1] = 2;\n}", 3, "индекс 1 вне границ 0..0"},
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

// Each case must fail with a message naming its bound: running time for endless loops, including
// loops that only continue, call depth for recursion, and text length for a doubling string.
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
  // 5000 nested brackets, and separately 5000 nested blocks, must each be rejected by compile.
  QString deep = "{ Set(\"R\", ";
  for (int i = 0; i < 5000; ++i) deep += "(";
  EXPECT_THROW(Program::compile(deep, {}, Language::Cpp), ScriptError);
  QString blocks;
  for (int i = 0; i < 5000; ++i) blocks += "{";
  EXPECT_THROW(Program::compile(blocks, {}, Language::Cpp), ScriptError);
}
