// The expression language on the texts the program and its templates use.
#include "memo_text.h"
#include "report_dataset.h"
#include "report_error.h"

#include <gtest/gtest.h>

using namespace qor::report;

namespace {

// Rows of the data sets the certificate, diploma and statement texts read.
class SampleRows : public ExpressionContext {
 public:
  // The grade fills CLASS of the one participant row, and an int or a string changes how the
  // templates compare it. The counts row holds only the grade 3 and grade 10 columns, so texts for
  // other grades depend on unchosen IIF branches not being read.
  explicit SampleRows(const QVariant& grade, const QVariant& russiaPlace = "100-120")
      : participant("frxDBDatasetRP",
                    {"CLASS", "PLACEINSCHOOL", "PLACEINUNITEDREGION", "PLACEINRUSSIA"},
                    {{grade, "3-5", "12", russiaPlace}}),
        counts("frxDBDataset3", {"SCHOOL3", "SCHOOL10", "REGION10", "RUSSIA10"},
               {{7, 25, 300, 5000}}),
        statement("frxDBDataset1", {"KEN_CODE", "BETTERTHANINRUSSIA"}, {{"77001", "0.855"}}) {
    // The registry keeps the addresses of these members, so lookups see the rows the members hold
    // when a text is evaluated; a later setRows on statement changes what the next print reads.
    for (auto* d : {&participant, &counts, &statement}) registry.add(d);
  }
  // An unknown data set name throws, as the frxMissing error case expects; an unknown field throws
  // from the data set's own value lookup.
  Value fieldValue(const QString& dataSet, const QString& field) override {
    ReportDataSet* d = registry.find(dataSet);
    if (!d) throw ReportError("no data set " + dataSet);
    return Value::fromVariant(d->value(field));
  }
  // Only Page# and Date are known: Page# is 3 and Date is a fixed day at midnight, which the date
  // cases expect. Any other name throws, as for Unknown#.
  Value variable(const QString& name) override {
    if (name == "Page#") return 3;
    if (name == "Date") return QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    throw ReportError("unknown " + name);
  }
  // No totals are computed here: every aggregate evaluates to null, so a MAX over a band prints as
  // an empty text.
  Value aggregateValue(const AggregateCall&) override { return Null{}; }

  // Public so tests can add data sets to the registry or replace the statement's rows.
  MemoryDataSet participant, counts, statement;
  DataSetRegistry registry;
};

// An expression's value over the sample rows as a text prints it, or the message of its error.
QString valueOrError(const char* expression) {
  // Every expression sees grade 10, so CLASS reads 10 in the library cases.
  SampleRows rows(10);
  try {
    // Parse and evaluation errors both come out as their message text, so a case can expect an
    // error message as its printed result.
    return formatValue(Expression::parse(expression).evaluate(rows), {}, false);
  } catch (const ReportError& e) {
    return e.message();
  }
}

// Compiles the text anew on each call and evaluates its bracketed expressions against context; the
// default format is empty.
QString print(const QString& text, ExpressionContext& context, DisplayFormat format = {}) {
  return MemoText::compile(text).evaluate(context, format);
}

}  // namespace

TEST(Expression, PlaceTextsOfCertificatesAndDiplomas) {
  // Cuts a place range to the part before the dash: for "3-5" Pos gives 2, so Copy from 0 with
  // length 1 yields "3"; a place without a dash prints whole.
  const QString shortSchool =
      R"([IIF(Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)>0,Copy(<frxDBDatasetRP."PLACEINSCHOOL">,0,Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)-1),<frxDBDatasetRP."PLACEINSCHOOL">)])";
  // The space after the closing bracket is plain text and stays in the output, hence "12 ".
  const QString shortRegion =
      R"([IIF(Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)>0,Copy(<frxDBDatasetRP."PLACEINUNITEDREGION">,0,Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)-1),<frxDBDatasetRP."PLACEINUNITEDREGION">)] )";
  const QString plainRussia =
      R"([IIF((<frxDBDatasetRP."CLASS">)>'3',<frxDBDatasetRP."PLACEINRUSSIA">,'')])";
  // Grades up to 3 compare not above '3' and print nothing; for higher grades VarToStr makes the
  // place a text before the dash is searched.
  const QString shortRussia =
      R"([IIF((<frxDBDatasetRP."CLASS">)>'3',IIF(Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))>0,Copy(VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">),0,Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))-1),VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">)),'')])";
  // One IIF per grade from 1 to 11 prints the count only for the matching grade: grade 10 reads
  // SCHOOL10 (25), grade 3 reads SCHOOL3 (7), and grade 12 matches none, leaving "(из )". The
  // columns missing for other grades raise no error because only the chosen branch is evaluated.
  QString countedSchool = shortSchool + " (из ";
  for (int grade = 1; grade <= 11; ++grade)
    countedSchool +=
        QString(R"([IIF((<frxDBDatasetRP."CLASS">)='%1',<frxDBDataset3."SCHOOL%1">,'')])")
            .arg(grade);
  countedSchool += ")";
  // Built as a single expression joined with +, so the whole count text sits inside the outer IIF
  // and grade 3 prints nothing at all.
  QString countedRussia =
      R"([IIF((<frxDBDatasetRP."CLASS">)>'3',IIF(Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))>0,Copy(VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">),0,Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))-1),VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))+'(из ')";
  for (int grade = 4; grade <= 11; ++grade)
    countedRussia +=
        QString(
            R"(+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=%1,VarToStr(<frxDBDataset3."RUSSIA%1">),''))")
            .arg(grade);
  // Closes the place part, appends the closing parenthesis and gives the outer IIF its empty
  // else-branch.
  countedRussia += R"(+')','')])";
  // The Pos reads the field spelled PLACEINSchool; field names ignore case, so it finds
  // PLACEINSCHOOL like the Copy does.
  const QString diplomaLine =
      R"(за [IIF(Pos('-',VarToStr(<frxDBDatasetRP."PLACEINSchool">))>0,Copy(VarToStr(<frxDBDatasetRP."PLACEINSCHOOL">),0,Pos('-',VarToStr(<frxDBDatasetRP."PLACEINSCHOOL">))-1),VarToStr(<frxDBDatasetRP."PLACEINSCHOOL">))] место)";

  struct Case {
    QString text;
    QVariant grade;
    QString expected;
  };
  const Case cases[] = {
      {R"([frxDBDatasetRP."PLACEINSCHOOL"])", 10, "3-5"},
      {shortSchool, 10, "3"},
      {shortRegion, 10, "12 "},
      {plainRussia, 10, "100-120"},
      {plainRussia, 3, ""},
      {shortRussia, 10, "100"},
      {shortRussia, 3, ""},
      {countedSchool, 10, "3 (из 25)"},
      {countedSchool, 3, "3 (из 7)"},
      {countedSchool, 12, "3 (из )"},
      {countedRussia, 10, "100(из 5000)"},
      {countedRussia, 3, ""},
      {diplomaLine, 10, "за 3 место"},
      // A grade stored as text compares as text: "10" sorts before "3".
      {plainRussia, "10", ""},
      {plainRussia, "5", "100-120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " / grade " + c.grade.toString().toStdString());
    // Fresh rows per case, so each grade is the one its case states.
    SampleRows rows(c.grade);
    EXPECT_EQ(print(c.text, rows), c.expected);
  }
}

TEST(Expression, StatementTexts) {
  SampleRows rows(10);
  // The first two characters of the code choose the label: "77001" gives "Округ", any other prefix
  // the district text.
  const QString district =
      R"([IIF(Copy(<frxDBDataset1."KEN_CODE">,1,2)='77','Округ','Район (населенный пункт)')])";
  EXPECT_EQ(print(district, rows), "Округ");
  // Replacing the rows also sets BETTERTHANINRUSSIA to null for the next check.
  rows.statement.setRows({{"50123", QVariant()}});
  EXPECT_EQ(print(district, rows), "Район (населенный пункт)");
  EXPECT_EQ(print(R"((Код  [frxDBDataset1."KEN_CODE"]))", rows), "(Код  50123)");

  // A numeric format with two decimals; the printed numbers use a comma as decimal separator.
  const DisplayFormat twoDecimals{DisplayFormat::Kind::Numeric, "%2.2f", ""};
  const QString percent = R"([StrToFloat(<frxDBDataset1."BETTERTHANINRUSSIA">)*100])";
  // With the field null the product prints as an empty text, not as "0,00".
  EXPECT_EQ(print(percent, rows, twoDecimals), "");  // no percentage for grades 1 to 3
  rows.statement.setRows({{"50123", "0.855"}});
  EXPECT_EQ(print(percent, rows, twoDecimals), "85,50");
  // StrToFloat takes a comma as well as a point: 0,5 times 100 prints "50,00".
  rows.statement.setRows({{"50123", "0,5"}});
  EXPECT_EQ(print(percent, rows, twoDecimals), "50,00");
  // Page# is written bare while Date is written in angle brackets; both read the variables.
  EXPECT_EQ(print("Страница [Page#] от [<Date>]", rows), "Страница 3 от 05.03.2026");
}

// Data set names may hold spaces, and some designers save a line break after the name; the
// field reads from the set all the same.
TEST(Expression, DataSetNamesWithSpacesOrALineBreakAtTheirEnd) {
  SampleRows rows(10);
  MemoryDataSet orderLines("Order Lines", {"QTY"}, {{"7"}});
  MemoryDataSet typedWithEnter("frxDBDataset\r\n", {"ID"}, {{"42"}});
  rows.registry.add(&orderLines);
  rows.registry.add(&typedWithEnter);
  // The data set name runs up to the point before the quoted field, spaces included.
  EXPECT_EQ(print(R"([Order Lines."QTY"] шт.)", rows), "7 шт.");
  // The line break is part of the registered name and must match it for the field to be found.
  EXPECT_EQ(print("[frxDBDataset\r\n.\"ID\"]", rows), "42");
  // Inside an expression a data set field is read without angle brackets too; the text "7" equals
  // '7'.
  EXPECT_EQ(print(R"([IIF(Order Lines."QTY" = '7', 'да', 'нет')])", rows), "да");
}

TEST(Expression, OperatorsFunctionsAndVariantRules) {
  struct Case {
    const char* expression;
    const char* expected;
  };
  // A numeric text added to a number adds as a number ('1'+2 is 3) while two texts join. Text
  // against text compares as text, so '10' sorts before '3', but a number against a text compares
  // numerically. Null is equal to Null and below 0.
  const Case cases[] = {
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"7 div 2", "3"},
      {"7 mod 2", "1"},
      {"7/2", "3,5"},
      {"-2+5", "3"},
      {"not (1>2)", "True"},
      {"(1<2) and (2<3)", "True"},
      {"(1>2) or (2>3)", "False"},
      {"'1'+2", "3"},
      {"'a'+'b'", "ab"},
      {"'it''s'", "it's"},
      {"'a'#13#10'b'", "a\r\nb"},
      // Templates with C-like scripts write strings in double quotes.
      {"FormatFloat(\"0.00\",2.5) + \"\\\"x\\\\\"", "2,50\"x\\"},
      {"Null+1", ""},
      {"'10'>'3'", "False"},
      {"10>'3'", "True"},
      {"'3'=3", "True"},
      {"Null=Null", "True"},
      {"Null<0", "True"},
      {"IIF(1=1,'да','нет')", "да"},
      {"IIF(1=2,'да',1/0)", "Деление на ноль"},  // only the chosen branch is evaluated
      {"Copy('abcdef',0,2)", "ab"},
      {"Copy('abcdef',3,10)", "cdef"},
      {"Copy('abc',5,1)", ""},
      {"Pos('-','3-5')", "2"},
      {"Pos('-','35')", "0"},
      {"UpperCase('Иванов')", "ИВАНОВ"},
      {"LowerCase('ИВАНОВ')", "иванов"},
      {"Trim('  x ')", "x"},
      {"Length('класс')", "5"},
      {"IntToStr(42)", "42"},
      {"FloatToStr(2.5)", "2,5"},
      {"FloatToStr(3.0)", "3"},
      {"StrToInt('12')+1", "13"},
      {"StrToFloat('2,5')*2", "5"},
      {"VarToStr(Null)", ""},
      {"FormatFloat('0.00',2.5)", "2,50"},
      {"FormatFloat('0.##',2.5)", "2,5"},
      {"FormatFloat('#,##0',1234567)", "1\u00A0234\u00A0567"},
      {"FormatFloat('0.0;(0.0);ноль',-1.25)", "(1,3)"},
      {"FormatFloat('0.0;(0.0);ноль',0)", "ноль"},
      {"FormatDateTime('dd.mm.yyyy',Date)", "05.03.2026"},
      {"FormatDateTime('dd.mm.yyyy',EncodeDate(2019,06,12))", "12.06.2019"},
      // A month named after a day number is "of the month", in the genitive; alone it is not.
      {"FormatDateTime('dd mmmm yyyy',EncodeDate(2026,12,13))", "13 декабря 2026"},
      {"FormatDateTime('d mmmm',EncodeDate(2026,5,1))", "1 мая"},
      {"FormatDateTime('\"«\"dd\"» \"mmmm yyyy',EncodeDate(2026,3,8))", "«08» марта 2026"},
      {"FormatDateTime('mmmm yyyy',EncodeDate(2026,12,13))", "декабрь 2026"},
      {"FormatDateTime('mmmm d',EncodeDate(2026,8,2))", "август 2"},
      {"EncodeDate(2019,2,30)", "нет даты 2019-2-30"},
      // Integers that leave the 64-bit range go on as floating point, never wrap round or trap.
      {"9223372036854775807+1>0", "True"},
      {"(-9223372036854775807-1)-1<0", "True"},
      {"44444*16*4444444*16*44444444>0", "True"},
      {"(-9223372036854775807-1) div -1>0", "True"},
      {"(-9223372036854775807-1) mod -1", "0"},
      {"-(-9223372036854775807-1)>0", "True"},
  };
  // Each expression is evaluated over new sample rows by valueOrError, so one case's data cannot
  // leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(valueOrError(c.expression), QString::fromUtf8(c.expected));
  }
}

// The functions the designer offers to texts and scripts alike, each a case of its own; an
// error prints its message.
TEST(Expression, TheDesignersFunctionLibrary) {
  // Worked cases: Round(2.5) is 3 and Round(-2.5) is -3, so 3 + (-30) is -27, halves rounding away
  // from zero. Int(2.7)+Frac(2.75)+Abs(-3)+Sqrt(16)+Power(2,10) is 2+0,75+3+4+1024 = 1033,75.
  // Min(3,2)+Max(CLASS,1)+Max(1.5,1) is 2+10+1,5 = 13,5. StrToIntDef('x',7)+StrToFloatDef('2,5',0)
  // is 7+2,5 = 9,5. A width of 99999999999 is held to 1000, so with '|' the length is 1001.
  const struct {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"TrimLeft('  a ') + '|' + TrimRight('  a ') + '|'", "a |  a|"},
      {"AnsiUpperCase('ёлка') + AnsiLowerCase('ЁЖ')", "ЁЛКАёж"},
      {"NameCase('иванов-петров АННА д''арк')", "Иванов-Петров Анна Д'арк"},
      {"StringReplace('1.234.5', '.', ',', [rfReplaceAll])", "1,234,5"},
      {"StringReplace('a.b.c', '.', '')", "ab.c"},
      {"StringReplace('aXbxc', 'x', '-', rfReplaceAll + rfIgnoreCase)", "a-b-c"},
      {"Format('%s: %d, %.2f, %n', ['Итого', 3, 2.5, 1234567.891])",
       "Итого: 3, 2,50, 1\u00A0234\u00A0567,89"},
      {"Format('%5s|%-4d|%.1s|%%', ['ab', 7, 'xyz'])", "   ab|7   |x|%"},
      {"Format('%1:s-%0:s', ['a', 'b'])", "b-a"},
      {"Format('%d %d', [1])", "Format: в «%d %d» знаков больше, чем значений"},
      {"Format('%d', [1.5])", "Format: «%d» ждёт целое число, а передано 1,5"},
      {"FormatMaskText('!(999) 000-00-00;0;_', '4951234567')", "(495) 123-45-67"},
      {"FormatMaskText('00.00.0000;1;_', '13.12.2026')", "13.12.2026"},
      {"FormatMaskText('000-000;0;_', '12')", "12_-___"},
      {"CurrToStr(1234.5) + ' ' + IntToHex(255, 4) + ' ' + IntToHex(-1, 2)",
       "1234,50 00FF FFFFFFFFFFFFFFFF"},
      {"Chr(1071) + IntToStr(Ord('A')) + QuotedStr('it''s') + StringOfChar('-', 3)",
       "Я65'it''s'---"},
      {"StrToIntDef('x', 7) + StrToFloatDef('2,5', 0)", "9,5"},
      {"DateToStr(Date) + ' ' + TimeToStr(EncodeTime(9, 5, 0)) + ' ' + DateToStr(Date())",
       "05.03.2026 09:05:00 05.03.2026"},
      {"DateTimeToStr(StrToDateTime('13.12.2026 14:30'))", "13.12.2026 14:30:00"},
      {"FormatDateTime('dd.mm.yyyy', StrToDate('13.12.26'))", "13.12.2026"},
      {"FormatDateTime('dd.mm.yyyy', StrToDate('2026-12-13'))", "13.12.2026"},
      {"StrToDate('32.13.2026')", "«32.13.2026» не является датой"},
      {"FormatDateTime('hh:nn', StrToTime('7:05'))", "07:05"},
      // 5 March 2026 is a Thursday, the fifth day of a week that starts on Sunday
      {"IntToStr(DayOf(Date)) + '.' + IntToStr(MonthOf(Date)) + '.' + IntToStr(YearOf(Date)) + "
       "' ' + IntToStr(DayOfWeek(Date))",
       "5.3.2026 5"},
      {"DateToStr(IncMonth(EncodeDate(2026, 1, 31))) + ' ' + DateToStr(IncDay(Date, -5)) + ' ' + "
       "DateToStr(IncYear(Date))",
       "28.02.2026 28.02.2026 05.03.2027"},
      {"DaysBetween(EncodeDate(2026, 3, 1), Date)", "4"},
      {"DayOf(Null)", ""},
      {"IsLeapYear(2024)", "True"},
      {"Round(2.5) + Round(-2.5) * 10", "-27"},
      {"Trunc(-2.7)", "-2"},
      {"Round(1e300)", "1E+300 не помещается в целое число"},
      {"Int(2.7) + Frac(2.75) + Abs(-3) + Sqrt(16) + Power(2, 10)", "1033,75"},
      {"Sqrt(-1)", "Sqrt: корень из отрицательного числа"},
      {"Chr(70000)", "Chr: нет символа с кодом 70000"},
      // Min and Max of two values; with a band they are totals
      {"Min(3, 2) + Max(<frxDBDatasetRP.\"CLASS\">, 1) + Max(1.5, 1)", "13,5"},
      {"Max('б', 'а') + Min('б', 'а')", "ба"},
      {"MAX(<frxDBDatasetRP.\"CLASS\">, MasterData1)", ""},
      {"Length(VarArrayCreate([0, 4], varInteger))", "5"},
      {"VarArrayCreate([0, 1000000], varVariant)",
       "VarArrayCreate: массив больше 100000 элементов"},
      {"StringOfChar('x', 2000000)", "StringOfChar: больше 1000000 знаков"},
      {"Length(Format('%99999999999s|', ['a']))", "1001"},
      {"Length(Format('%99999999999d', [1]))", "1000"},
      {"[1, 2] + 1", "массив нельзя использовать как одно значение"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(valueOrError(c.expression), QString::fromUtf8(c.expected));
  }
  SampleRows rows(10);
  // With a band as second argument MAX is a total and the expression lists one aggregate call.
  EXPECT_EQ(
      Expression::parse("MAX(<frxDBDatasetRP.\"CLASS\">, MasterData1, 1)").aggregates().size(), 1u);
  // Max of two values is an ordinary function and lists no aggregates.
  EXPECT_EQ(Expression::parse("Max(<frxDBDatasetRP.\"CLASS\">, 1)").aggregates().size(), 0u);
  // Texts of a template call the functions in brackets, lists and all.
  EXPECT_EQ(
      print("[Format('%d из %d', [3, 10])] [StringReplace('a-b', '-', '+', [rfReplaceAll])]", rows),
      "3 из 10 a+b");
}

TEST(Expression, ErrorsAreReportedAsReportErrors) {
  // Each text fails either on parsing or on evaluation, and both stages report a ReportError: an
  // unclosed quote, bracket or field reference, a wrong argument count, an unknown function, data
  // set or variable, or a text that is no number added to one.
  const char* bad[] = {"1+",
                       "IIF(1,2)",
                       "Nope(1)",
                       "'open",
                       "<frxDBDatasetRP.\"CLASS\"",
                       "(1",
                       "'abc'+1",
                       "Copy('a')",
                       "frxMissing.\"X\"",
                       "Unknown#",
                       "\"open"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    SampleRows rows(10);
    EXPECT_THROW(Expression::parse(text).evaluate(rows), ReportError);
  }
}

// Printed texts keep their literal parts between expressions.
TEST(MemoText, PrintsTextOutsideBracketsAndKeepsUnclosedBrackets) {
  SampleRows rows(10);
  EXPECT_EQ(print("Класс [frxDBDatasetRP.\"CLASS\"]", rows), "Класс 10");
  // A bracket inside a quoted string does not end the expression, so the string prints with its
  // brackets.
  EXPECT_EQ(print("[IIF(1=1,'[a]','')]", rows), "[a]");
  // An opening bracket never closed is printed as written, not reported as an error.
  EXPECT_EQ(print("x [1+1", rows), "x [1+1");
  EXPECT_EQ(print("без выражений", rows), "без выражений");
  // The second argument gives the expression delimiters, here angle brackets instead of square
  // ones.
  EXPECT_EQ(MemoText::compile("<1+2>", "<,>").evaluate(rows), "3");
}

// An expression may carry its own display format after "#" and the letter of its kind; the
// object's format formats the rest. Character codes and "Page#" are no formats.
TEST(MemoText, AnExpressionsOwnFormatFollowsAHashAndTheLetterOfItsKind) {
  SampleRows rows(10);
  // The object's own format applies to expressions with none of their own: [7] prints "7,00" and
  // Page# prints "3,00".
  const DisplayFormat twoDecimals{DisplayFormat::Kind::Numeric, "%2.2f", ""};
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"[Date #dd.mm.yyyy]", "5.03.2026"},  // "#d" then the format "d.mm.yyyy"
      {"от [<Date> #ddd/mm/yyyy]", "от 05/03/2026"}, {"[Date #dd mmmm yyyy] г.", "5 марта 2026 г."},
      {"[7 #n%2.3f] и [7]", "7,000 и 7,00"},         {"[1=1 #bнет,да]", "да"},
      {"['a'#13#10'b'] [Page#]", "a\r\nb 3,00"},
  };
  // After the hash, d marks a date, n a number and b a boolean whose format lists the false text,
  // then the true one; #13#10 stays two character codes.
  for (const auto& c : cases) EXPECT_EQ(print(c.text, rows, twoDecimals), c.printed) << c.text;
}
