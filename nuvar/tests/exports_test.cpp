// The C interface as a caller sees it: the buffer protocol, result codes and the dictionary
// exports.
#include "nuvarw.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "export_calls.h"
#include "interface_cases.h"
#include "test_files.h"
#include "utf8.h"

namespace nuvar {
namespace {

using detail::Utf8ToUtf16;

// A caller's buffer with a guard zone behind the BufLen + 1 characters the library may write.
struct CallerBuffer {
  // The string holds Capacity + 8 characters, so the BufLen + 1 characters the library may write
  // land inside it. A negative capacity counts as 0, which leaves just the 8 guard characters.
  // BufLen carries the capacity in and the stored length out.
  explicit CallerBuffer(int32_t Capacity, char16_t Fill = u'#')
      : Chars(static_cast<size_t>(std::max(Capacity, 0)) + 8, Fill), BufLen(Capacity) {}
  std::u16string Chars;
  int32_t BufLen;
  // Text stops at the first zero. If the library wrote none, c_str's own terminator ends it after
  // the guard zone.
  std::u16string Text() const { return std::u16string(Chars.c_str()); }
};

// Stores Result through GetExceptionsFileName: the path of the dictionary in use is the one
// result whose text a test can choose freely.
int32_t StoreThroughExport(const std::u16string& Result, CallerBuffer& B) {
  // SetDictionary keeps a path that does not exist exactly as given, so any text can be stored
  // this way.
  SetDictionary(Result.c_str());
  return GetExceptionsFileName(B.Chars.data(), &B.BufLen);
}

class BufferProtocol : public ::testing::Test {
 protected:
  // Every test here changes the library's dictionary; put the previous one back afterwards.
  test::ScopedDictionary Restore{u""};
};

TEST_F(BufferProtocol, StoresCutsOrRefusesByCapacity) {
  // A result of exactly the capacity fits, because the buffer has room for BufLen + 1 characters
  // with the terminator. One character less and the text is cut to the capacity, BufLen keeps the
  // capacity and the code is NUVAR_BUFFER_TOO_SMALL. A capacity of 0 receives only the terminator.
  const std::u16string Result = u"/tmp/словарь.dic";  // 16 characters
  const struct {
    int32_t Capacity;
    int32_t Code;
    int32_t BufLenAfter;
    std::u16string_view Stored;
  } Cases[] = {
      {40, NUVAR_OK, 16, u"/tmp/словарь.dic"},
      {16, NUVAR_OK, 16, u"/tmp/словарь.dic"},  // exactly the capacity
      {15, NUVAR_BUFFER_TOO_SMALL, 15, u"/tmp/словарь.di"},
      {1, NUVAR_BUFFER_TOO_SMALL, 1, u"/"},
      {0, NUVAR_BUFFER_TOO_SMALL, 0, u""},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Capacity);
    CallerBuffer B(C.Capacity);
    EXPECT_EQ(StoreThroughExport(Result, B), C.Code);
    EXPECT_EQ(B.BufLen, C.BufLenAfter);
    EXPECT_EQ(B.Text(), C.Stored);
    // The terminating zero is the last character written; nothing beyond it.
    EXPECT_EQ(B.Chars[C.Stored.size()], u'\0');
    // Index Capacity + 1 is the first character the library may not write.
    EXPECT_EQ(B.Chars[static_cast<size_t>(C.Capacity) + 1], u'#');
  }
}

TEST_F(BufferProtocol, ClearsTheWholeCapacityFirst) {
  CallerBuffer B(10);
  EXPECT_EQ(StoreThroughExport(u"ab", B), NUVAR_OK);
  // All 10 counted characters are zeroed, not only the one after "ab".
  EXPECT_EQ(B.Chars.substr(0, 10), std::u16string(10, u'\0').replace(0, 2, u"ab"));
}

TEST_F(BufferProtocol, EmptyResult) {
  CallerBuffer B(5);
  EXPECT_EQ(StoreThroughExport(u"", B), NUVAR_OK);
  EXPECT_EQ(B.BufLen, 0);
  EXPECT_EQ(B.Chars[0], u'\0');
}

TEST_F(BufferProtocol, NegativeCapacityLeavesEverythingUntouched) {
  CallerBuffer B(-4);
  EXPECT_EQ(StoreThroughExport(u"abc", B), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(B.BufLen, -4);
  // With a negative capacity nothing is written, and all 8 guard characters stay '#'.
  EXPECT_EQ(B.Chars, std::u16string(8, u'#'));
}

TEST_F(BufferProtocol, NullBufferOrLengthIsRefused) {
  int32_t BufLen = 10;
  char16_t Buffer[4] = {u'#', u'#', u'#', u'#'};
  // A null buffer with a valid length, or the reverse, is refused without touching the other
  // pointer's target.
  EXPECT_EQ(GetExceptionsFileName(nullptr, &BufLen), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(BufLen, 10);
  EXPECT_EQ(GetExceptionsFileName(Buffer, nullptr), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(Buffer[0], u'#');
  EXPECT_EQ(GetAppointmentNuvar(u"директор", 2, nullptr, nullptr), NUVAR_BUFFER_TOO_SMALL);
  // A null TFIOParts pointer answers with the general buffer code.
  EXPECT_EQ(GetFIOParts(u"Иванов Иван", nullptr), NUVAR_BUFFER_TOO_SMALL);
}

TEST(ErrorCodes, InvalidCaseNumberGivesMinusOneAndAnEmptyResult) {
  // Words that every declining export accepts as its texts.
  test::ExportArgs Args{u"Иванов Иван Иванович", u"Иван", u"Иванович"};
  for (const test::BufferExport& Export : test::BufferExports()) {
    if (!Export.TakesCase) continue;
    // Zero, negatives and both int32_t extremes all give NUVAR_INVALID_CASE. The 64 characters are
    // still cleared and BufLen is set to 0. Exports that take no case number are skipped.
    for (int32_t CaseNumber : {0, 7, -1, INT32_MIN, INT32_MAX}) {
      SCOPED_TRACE(std::string(Export.Name) + " case " + std::to_string(CaseNumber));
      Args.CaseNumber = CaseNumber;
      CallerBuffer B(64);
      EXPECT_EQ(Export.Call(Args, B.Chars.data(), &B.BufLen), NUVAR_INVALID_CASE);
      EXPECT_EQ(B.BufLen, 0);
      EXPECT_EQ(B.Chars.substr(0, 64), std::u16string(64, u'\0'));
    }
    for (int32_t CaseNumber = 1; CaseNumber <= 6; ++CaseNumber) {
      SCOPED_TRACE(std::string(Export.Name) + " case " + std::to_string(CaseNumber));
      Args.CaseNumber = CaseNumber;
      CallerBuffer B(64);
      EXPECT_EQ(Export.Call(Args, B.Chars.data(), &B.BufLen), NUVAR_OK);
      // Every case from 1 to 6 must give a non-empty result for the same arguments.
      EXPECT_GT(B.BufLen, 0);
    }
  }
}

TEST(ErrorCodes, ArgumentsAreReadAfterTheBufferIsCleared) {
  // The buffer passed as its own argument reads as an empty text.
  CallerBuffer B(32);
  // The copy writes no terminator. The test relies on the export zeroing the buffer before it
  // reads the argument that shares that memory.
  std::u16string(u"директор").copy(B.Chars.data(), 8);
  EXPECT_EQ(GetAppointmentNuvar(B.Chars.data(), 2, B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.BufLen, 0);
}

TEST(GetSex, NullReadsAsEmpty) {
  // A null text reads as an empty one, which gives -1.
  EXPECT_EQ(GetSex(nullptr), -1);
}

// Parts points into the three CallerBuffers, so a PartsBuffers must stay where it was built. A
// copy's Parts would still point at the original strings.
struct PartsBuffers {
  PartsBuffers(int32_t Last, int32_t First, int32_t Middle)
      : LastB(Last), FirstB(First), MiddleB(Middle) {
    Parts = {LastB.Chars.data(), FirstB.Chars.data(), MiddleB.Chars.data(), Last, First, Middle};
  }
  CallerBuffer LastB, FirstB, MiddleB;
  TFIOParts Parts;
};

TEST(GetFIOParts, CodeOfTheLastPartThatDidNotFit) {
  // The name splits into parts of 6, 4 and 8 characters. When several parts do not fit, the code
  // is that of the last one in last, first, middle order; a last name alone gives the general
  // NUVAR_BUFFER_TOO_SMALL. A negative capacity counts as too small, and exact lengths succeed.
  const struct {
    int32_t Last, First, Middle;
    int32_t Code;
  } Cases[] = {
      {2, 2, 2, NUVAR_MIDDLE_NAME_BUFFER_TOO_SMALL},
      {2, 20, 20, NUVAR_BUFFER_TOO_SMALL},
      {2, 2, 20, NUVAR_FIRST_NAME_BUFFER_TOO_SMALL},
      {20, -1, 20, NUVAR_FIRST_NAME_BUFFER_TOO_SMALL},
      {6, 4, 8, NUVAR_OK},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Last) + "/" + std::to_string(C.First) + "/" +
                 std::to_string(C.Middle));
    PartsBuffers P(C.Last, C.First, C.Middle);
    EXPECT_EQ(GetFIOParts(u"Иванов Иван Иванович", &P.Parts), C.Code);
  }
  // Only the last and middle names are too small. Each is cut to its capacity, and its length
  // field keeps that capacity.
  PartsBuffers P(3, 20, 2);
  GetFIOParts(u"Иванов Иван Иванович", &P.Parts);
  EXPECT_EQ(P.LastB.Text(), u"Ива");  // cut, length left as it was
  EXPECT_EQ(P.Parts.LastNameLen, 3);
  EXPECT_EQ(P.FirstB.Text(), u"Иван");
  EXPECT_EQ(P.Parts.FirstNameLen, 4);
  EXPECT_EQ(P.MiddleB.Text(), u"Ив");
}

TEST(GetFIOParts, SplitsBeforeClearingSoABufferMayHoldTheName) {
  PartsBuffers P(30, 30, 30);
  std::u16string(u"Иванов Иван Иванович").copy(P.LastB.Chars.data(), 20);
  P.LastB.Chars[20] = u'\0';
  // The name sits in the buffer that receives the last name, terminated at index 20. The result is
  // correct only because the name is split before any buffer is cleared.
  EXPECT_EQ(GetFIOParts(P.LastB.Chars.data(), &P.Parts), NUVAR_OK);
  EXPECT_EQ(P.LastB.Text(), u"Иванов");
  EXPECT_EQ(P.MiddleB.Text(), u"Иванович");
}

TEST(GetFIOParts, NullPartBufferIsThatPartsCode) {
  PartsBuffers P(20, 20, 20);
  P.Parts.FirstNameBuf = nullptr;
  EXPECT_EQ(GetFIOParts(u"Иванов Иван Иванович", &P.Parts), NUVAR_FIRST_NAME_BUFFER_TOO_SMALL);
  // A null first-name buffer does not stop the middle name from being filled.
  EXPECT_EQ(P.MiddleB.Text(), u"Иванович");
}

// The table of calls shared with the Python and JavaScript packages: each row made through the C
// functions, with the protocol's promises checked on the way (the stored length on success, an
// empty result on failure).
std::u16string Text(const std::string& Utf8) {
  return Utf8ToUtf16(Utf8);
}

int32_t SexOf(const std::u16string& Letter) {
  // "m" gives 1; any other letter gives 0.
  return Letter == u"m" ? 1 : 0;
}

int32_t Number(const std::u16string& Column) {
  // std::stoi throws on a column that does not start with a number, which fails the test.
  return std::stoi(detail::Utf16ToUtf8(Column));
}

template <class Fill>
std::u16string BufferResult(Fill&& Call) {
  // On failure the protocol requires BufLen 0 and an empty text. The result becomes "error
  // <code>", so the table can list expected failures as text.
  CallerBuffer B(300);
  const int32_t Code = Call(B.Chars.data(), &B.BufLen);
  if (Code != NUVAR_OK) {
    EXPECT_EQ(B.BufLen, 0);
    EXPECT_EQ(B.Chars[0], u'\0');
    return Text("error " + std::to_string(Code));
  }
  // On success the stored BufLen must equal the length up to the terminator.
  EXPECT_EQ(static_cast<size_t>(B.BufLen), B.Text().size());
  return B.Text();
}

using Columns = std::vector<std::u16string>;

struct TableFunction {
  // Arguments is how many leading columns are inputs; the remaining columns are the expected
  // outputs.
  size_t Arguments;
  std::function<Columns(const Columns&)> Call;
};

const std::map<std::string, TableFunction>& TableFunctions() {
  using C = const Columns&;
  using Buf = char16_t*;
  using Len = int32_t*;
  // The lambdas capture A by reference. This is sound only because BufferResult runs its call
  // before the outer lambda returns.
  static const std::map<std::string, TableFunction> Functions = {
      {"GetFIONuvar",
       {5,
        [](C A) -> Columns {
          return {BufferResult([&](Buf B, Len L) {
            return GetFIONuvar(A[0].c_str(), A[1].c_str(), A[2].c_str(), SexOf(A[3]), Number(A[4]),
                               B, L);
          })};
        }}},
      {"GetFIONuvarAS",
       {4,
        [](C A) -> Columns {
          return {BufferResult([&](Buf B, Len L) {
            return GetFIONuvarAS(A[0].c_str(), A[1].c_str(), A[2].c_str(), Number(A[3]), B, L);
          })};
        }}},
      {"GetFIONuvarFS",
       {3,
        [](C A) -> Columns {
          return {BufferResult([&](Buf B, Len L) {
            return GetFIONuvarFS(A[0].c_str(), SexOf(A[1]), Number(A[2]), B, L);
          })};
        }}},
      {"GetFIONuvarFSAS",
       {2,
        [](C A) -> Columns {
          return {BufferResult(
              [&](Buf B, Len L) { return GetFIONuvarFSAS(A[0].c_str(), Number(A[1]), B, L); })};
        }}},
      {"GetIFNuvar",
       {4,
        [](C A) -> Columns {
          return {BufferResult([&](Buf B, Len L) {
            return GetIFNuvar(A[0].c_str(), A[1].c_str(), SexOf(A[2]), Number(A[3]), B, L);
          })};
        }}},
      {"GetIFNuvarFS",
       {3,
        [](C A) -> Columns {
          return {BufferResult([&](Buf B, Len L) {
            return GetIFNuvarFS(A[0].c_str(), SexOf(A[1]), Number(A[2]), B, L);
          })};
        }}},
      {"GetNominativeNuvar",
       {1,
        [](C A) -> Columns {
          return {
              BufferResult([&](Buf B, Len L) { return GetNominativeNuvar(A[0].c_str(), B, L); })};
        }}},
      {"GetAppointmentNuvar",
       {2,
        [](C A) -> Columns {
          return {BufferResult(
              [&](Buf B, Len L) { return GetAppointmentNuvar(A[0].c_str(), Number(A[1]), B, L); })};
        }}},
      {"GetOfficeNuvar",
       {2,
        [](C A) -> Columns {
          return {BufferResult(
              [&](Buf B, Len L) { return GetOfficeNuvar(A[0].c_str(), Number(A[1]), B, L); })};
        }}},
      {"GetFullAppointmentNuvar",
       {3,
        [](C A) -> Columns {
          return {BufferResult([&](Buf B, Len L) {
            return GetFullAppointmentNuvar(A[0].c_str(), A[1].c_str(), Number(A[2]), B, L);
          })};
        }}},
      {"GetSex", {1, [](C A) -> Columns { return {Text(std::to_string(GetSex(A[0].c_str())))}; }}},
      {"GetNuvarID",
       {1, [](C A) -> Columns { return {Text(std::to_string(GetNuvarID(A[0].c_str())))}; }}},
      {"GetFIOParts",
       {1,
        [](C A) -> Columns {
          // GetFIOParts gives three result columns. Each stored length must match its text.
          CallerBuffer Last(100), First(100), Middle(100);
          TFIOParts Parts{
              Last.Chars.data(), First.Chars.data(), Middle.Chars.data(), 100, 100, 100};
          EXPECT_EQ(GetFIOParts(A[0].c_str(), &Parts), NUVAR_OK);
          EXPECT_EQ(static_cast<size_t>(Parts.LastNameLen), Last.Text().size());
          EXPECT_EQ(static_cast<size_t>(Parts.FirstNameLen), First.Text().size());
          EXPECT_EQ(static_cast<size_t>(Parts.MiddleNameLen), Middle.Text().size());
          return {Last.Text(), First.Text(), Middle.Text()};
        }}},
  };
  return Functions;
}

std::vector<std::string> InUtf8(const Columns& Texts) {
  std::vector<std::string> Utf8;
  for (const std::u16string& T : Texts) Utf8.push_back(detail::Utf16ToUtf8(T));
  return Utf8;
}

TEST(InterfaceCases, EveryCallOfTheSharedTable) {
  // NUVAR_TEST_DATA is a string literal, joined with the file name at compile time.
  const auto Cases = test::ReadInterfaceCases(NUVAR_TEST_DATA "/interface_cases.tsv");
  ASSERT_FALSE(Cases.empty()) << "no cases read from " NUVAR_TEST_DATA "/interface_cases.tsv";
  for (const test::InterfaceCase& Case : Cases) {
    SCOPED_TRACE("interface_cases.tsv:" + std::to_string(Case.Line) + " " + Case.Function);
    const auto Found = TableFunctions().find(Case.Function);
    ASSERT_NE(Found, TableFunctions().end()) << "no such function";
    const TableFunction& Function = Found->second;
    // At least one column must remain as the expected result after the arguments.
    ASSERT_GT(Case.Columns.size(), Function.Arguments) << "no result column";
    const auto Split = Case.Columns.begin() + static_cast<std::ptrdiff_t>(Function.Arguments);
    const Columns Arguments(Case.Columns.begin(), Split), Expected(Split, Case.Columns.end());
    EXPECT_EQ(InUtf8(Function.Call(Arguments)), InUtf8(Expected));
  }
}

class DictionaryExports : public ::testing::Test {
 protected:
  test::ScopedDictionary Restore{u""};
};

TEST_F(DictionaryExports, SetReloadAndReportTheFile) {
  const std::string Path = test::WriteDictionary(u"[LastName]\nпетров\n");
  EXPECT_TRUE(SetDictionary(Utf8ToUtf16(Path).c_str()));
  // detail::ExceptionDic is the holder the C exports use, so the loaded file is checked directly.
  EXPECT_TRUE(detail::ExceptionDic().Snapshot()->Present(u"Петров", detail::Section::LastName));
  EXPECT_TRUE(UpdateExceptions());
  CallerBuffer B(300);
  EXPECT_EQ(GetExceptionsFileName(B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.Text(), Utf8ToUtf16(Path));
}

TEST_F(DictionaryExports, PathThatDoesNotExist) {
  const std::u16string Missing = u" /no/such/Except.dic ";  // kept exactly, blanks included
  EXPECT_FALSE(SetDictionary(Missing.c_str()));
  CallerBuffer B(300);
  // The name is reported even though no dictionary was loaded.
  EXPECT_EQ(GetExceptionsFileName(B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.Text(), Missing);
  EXPECT_FALSE(detail::ExceptionDic().Snapshot()->Present(u"Петров", detail::Section::LastName));
  EXPECT_FALSE(UpdateExceptions());
}

TEST_F(DictionaryExports, NullOrEmptyPathUnloads) {
  EXPECT_TRUE(SetDictionary(Utf8ToUtf16(test::WriteDictionary(u"[LastName]\nпетров\n")).c_str()));
  // A null path counts as an empty one. The reported file name is then an empty result with
  // NUVAR_OK.
  EXPECT_FALSE(SetDictionary(nullptr));
  EXPECT_FALSE(detail::ExceptionDic().Snapshot()->Present(u"Петров", detail::Section::LastName));
  CallerBuffer B(10);
  EXPECT_EQ(GetExceptionsFileName(B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.BufLen, 0);
}

}  // namespace
}  // namespace nuvar
