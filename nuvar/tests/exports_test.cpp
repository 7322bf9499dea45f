// The C interface as a caller sees it: the buffer protocol, result codes and the dictionary
// exports.
#include "nuvarw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "export_calls.h"
#include "test_files.h"
#include "utf8.h"

namespace nuvar {
namespace {

using detail::Utf8ToUtf16;

// A caller's buffer with a guard zone behind the BufLen + 1 characters the library may write.
struct CallerBuffer {
  explicit CallerBuffer(int32_t Capacity, char16_t Fill = u'#')
      : Chars(static_cast<size_t>(std::max(Capacity, 0)) + 8, Fill), BufLen(Capacity) {}
  std::u16string Chars;
  int32_t BufLen;
  std::u16string Text() const { return std::u16string(Chars.c_str()); }
};

// Stores Result through GetExceptionsFileName: the path of the dictionary in use is the one
// result whose text a test can choose freely.
int32_t StoreThroughExport(const std::u16string& Result, CallerBuffer& B) {
  SetDictionary(Result.c_str());
  return GetExceptionsFileName(B.Chars.data(), &B.BufLen);
}

class BufferProtocol : public ::testing::Test {
 protected:
  // Every test here changes the library's dictionary; put the previous one back afterwards.
  test::ScopedDictionary Restore{u""};
};

TEST_F(BufferProtocol, StoresCutsOrRefusesByCapacity) {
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
    EXPECT_EQ(B.Chars[static_cast<size_t>(C.Capacity) + 1], u'#');
  }
}

TEST_F(BufferProtocol, ClearsTheWholeCapacityFirst) {
  CallerBuffer B(10);
  EXPECT_EQ(StoreThroughExport(u"ab", B), NUVAR_OK);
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
  EXPECT_EQ(B.Chars, std::u16string(8, u'#'));
}

TEST_F(BufferProtocol, NullBufferOrLengthIsRefused) {
  int32_t BufLen = 10;
  char16_t Buffer[4] = {u'#', u'#', u'#', u'#'};
  EXPECT_EQ(GetExceptionsFileName(nullptr, &BufLen), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(BufLen, 10);
  EXPECT_EQ(GetExceptionsFileName(Buffer, nullptr), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(Buffer[0], u'#');
  EXPECT_EQ(GetAppointmentNuvar(u"директор", 2, nullptr, nullptr), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(GetFIOParts(u"Иванов Иван", nullptr), NUVAR_BUFFER_TOO_SMALL);
}

TEST(ErrorCodes, InvalidCaseNumberGivesMinusOneAndAnEmptyResult) {
  // Words that every declining export accepts as its texts.
  test::ExportArgs Args{u"Иванов Иван Иванович", u"Иван", u"Иванович"};
  for (const test::BufferExport& Export : test::BufferExports()) {
    if (!Export.TakesCase) continue;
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
      EXPECT_GT(B.BufLen, 0);
    }
  }
}

TEST(ErrorCodes, ArgumentsAreReadAfterTheBufferIsCleared) {
  // The buffer passed as its own argument reads as an empty text.
  CallerBuffer B(32);
  std::u16string(u"директор").copy(B.Chars.data(), 8);
  EXPECT_EQ(GetAppointmentNuvar(B.Chars.data(), 2, B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.BufLen, 0);
}

TEST(GetSex, OneZeroOrMinusOne) {
  const std::pair<const char16_t*, int32_t> Cases[] = {
      {u"Иванович", 1},    {u"Ивановича", 1},
      {u"Ивановичем", 1},  {u"Ильич", 1},
      {u"Гусейн оглы", 1}, {u"Ивановна", 0},
      {u"Ивановной", 0},   {u"Ильинична", 0},
      {u"Ахмед кызы", 0},  {u"Петров", -1},
      {u"Мария", -1},      {u"", -1},
      {nullptr, -1},       {u"Петров Пётр Петрович", 1},
  };
  for (const auto& [Text, Expected] : Cases) {
    SCOPED_TRACE(Text ? detail::Utf16ToUtf8(Text) : "null");
    EXPECT_EQ(GetSex(Text), Expected);
  }
}

struct PartsBuffers {
  PartsBuffers(int32_t Last, int32_t First, int32_t Middle)
      : LastB(Last), FirstB(First), MiddleB(Middle) {
    Parts = {LastB.Chars.data(), FirstB.Chars.data(), MiddleB.Chars.data(), Last, First, Middle};
  }
  CallerBuffer LastB, FirstB, MiddleB;
  TFIOParts Parts;
};

TEST(GetFIOParts, StoresThePartsAsWritten) {
  PartsBuffers P(20, 20, 20);
  EXPECT_EQ(GetFIOParts(u"  иванов\tИВАН  Гусейн оглы ", &P.Parts), NUVAR_OK);
  EXPECT_EQ(P.LastB.Text(), u"иванов");
  EXPECT_EQ(P.FirstB.Text(), u"ИВАН");
  EXPECT_EQ(P.MiddleB.Text(), u"Гусейн оглы");
  EXPECT_EQ(P.Parts.LastNameLen, 6);
  EXPECT_EQ(P.Parts.FirstNameLen, 4);
  EXPECT_EQ(P.Parts.MiddleNameLen, 11);
}

TEST(GetFIOParts, CodeOfTheLastPartThatDidNotFit) {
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
  EXPECT_EQ(GetFIOParts(P.LastB.Chars.data(), &P.Parts), NUVAR_OK);
  EXPECT_EQ(P.LastB.Text(), u"Иванов");
  EXPECT_EQ(P.MiddleB.Text(), u"Иванович");
}

TEST(GetFIOParts, NullPartBufferIsThatPartsCode) {
  PartsBuffers P(20, 20, 20);
  P.Parts.FirstNameBuf = nullptr;
  EXPECT_EQ(GetFIOParts(u"Иванов Иван Иванович", &P.Parts), NUVAR_FIRST_NAME_BUFFER_TOO_SMALL);
  EXPECT_EQ(P.MiddleB.Text(), u"Иванович");
}

class DictionaryExports : public ::testing::Test {
 protected:
  test::ScopedDictionary Restore{u""};
};

TEST_F(DictionaryExports, SetReloadAndReportTheFile) {
  const std::string Path = test::WriteDictionary(u"[LastName]\nпетров\n");
  EXPECT_TRUE(SetDictionary(Utf8ToUtf16(Path).c_str()));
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
  EXPECT_EQ(GetExceptionsFileName(B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.Text(), Missing);
  EXPECT_FALSE(detail::ExceptionDic().Snapshot()->Present(u"Петров", detail::Section::LastName));
  EXPECT_FALSE(UpdateExceptions());
}

TEST_F(DictionaryExports, NullOrEmptyPathUnloads) {
  EXPECT_TRUE(SetDictionary(Utf8ToUtf16(test::WriteDictionary(u"[LastName]\nпетров\n")).c_str()));
  EXPECT_FALSE(SetDictionary(nullptr));
  EXPECT_FALSE(detail::ExceptionDic().Snapshot()->Present(u"Петров", detail::Section::LastName));
  CallerBuffer B(10);
  EXPECT_EQ(GetExceptionsFileName(B.Chars.data(), &B.BufLen), NUVAR_OK);
  EXPECT_EQ(B.BufLen, 0);
}

}  // namespace
}  // namespace nuvar
