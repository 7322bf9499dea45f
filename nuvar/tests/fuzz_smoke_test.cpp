// Random and mutated texts through every export, with odd case numbers, sexes and buffer sizes.
// Whatever comes in, a call must return one of its documented codes, keep to the buffer protocol
// and never write past BufLen + 1 characters. Fixed seeds keep a failure reproducible; the
// number of calls is small enough to finish in a few seconds under the sanitizers.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionary.h"
#include "dictionary_file.h"
#include "export_calls.h"
#include "nuvarw.h"
#include "test_files.h"
#include "utf8.h"

namespace nuvar {
namespace {

using detail::Utf8ToUtf16;

// Texts that look like real input, for the mutations to start from.
const std::u16string_view Seeds[] = {
    u"Иванов Иван Иванович",
    u"Петрова-Водкина Анна Сергеевна",
    u"Мамедов Эльдар Гусейн оглы",
    u"Иванов И.И.",
    u"де Голль Шарль",
    u"Ивановичем",
    u"главный бухгалтер",
    u"заместитель директора по учебно-воспитательной работе",
    u"отдел кадров, охраны труда и техники безопасности",
    u"зав. кафедрой",
    u"1-й секретарь",
};

// Characters that the rules treat specially, and a few they should never meet.
const std::u16string_view Alphabet =
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАЕЁИОУЫЭЮЯ -.,'\"\t*=;01279"
    u"ABCxyz\x01\x1F\u00A0\u2013\uFFFD\xD800\xDC00\U0001F600";

class Generator {
 public:
  explicit Generator(uint32_t Seed) : random_(Seed) {}

  int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(random_); }

  char16_t AnyChar() {
    return Pick(8) == 0 ? static_cast<char16_t>(1 + Pick(0xFFFE)) : Alphabet[Pick(Alphabet.size())];
  }

  std::u16string Text() {
    std::u16string S;
    if (Pick(3) == 0) {
      const int Length = Pick(40);
      for (int I = 0; I < Length; ++I) S.push_back(AnyChar());
    } else {
      S = Seeds[Pick(std::size(Seeds))];
      for (int Edits = Pick(5); Edits > 0; --Edits) {
        const size_t At = S.empty() ? 0 : static_cast<size_t>(Pick(static_cast<int>(S.size())));
        switch (Pick(4)) {
          case 0:
            S.insert(S.begin() + static_cast<std::ptrdiff_t>(At), AnyChar());
            break;
          case 1:
            if (!S.empty()) S.erase(At, 1);
            break;
          case 2:
            if (!S.empty()) S[At] = AnyChar();
            break;
          default:
            S += S.substr(At);
            break;  // repeat a tail: long texts
        }
      }
    }
    std::erase(S, u'\0');  // an export reads up to the first zero
    return S;
  }

  int32_t CaseNumber() {
    static constexpr std::array<int32_t, 6> Odd = {0, 7, -1, INT32_MIN, INT32_MAX, 100};
    return Pick(4) == 0 ? Odd[Pick(Odd.size())] : 1 + Pick(6);
  }
  int32_t Sex() { return Pick(4) == 0 ? static_cast<int32_t>(random_()) : Pick(2); }
  int32_t Capacity() {
    static constexpr std::array<int32_t, 5> Small = {-5, -1, 0, 1, 3};
    return Pick(3) == 0 ? Small[Pick(Small.size())] : Pick(200);
  }

 private:
  std::mt19937 random_;
};

constexpr char16_t Guard = u'\uFEFF';

// Calls one buffer export and checks the protocol around it.
void CheckBufferCall(const char* Name, const std::set<int32_t>& Codes, int32_t Capacity,
                     const std::function<int32_t(char16_t*, int32_t*)>& Call) {
  std::u16string Buffer(static_cast<size_t>(std::max(Capacity, 0)) + 1 + 16, Guard);
  int32_t BufLen = Capacity;
  const int32_t Code = Call(Buffer.data(), &BufLen);
  SCOPED_TRACE(std::string(Name) + " capacity " + std::to_string(Capacity));
  ASSERT_TRUE(Codes.contains(Code)) << "code " << Code;
  const size_t Limit = static_cast<size_t>(std::max(Capacity, 0)) + 1;
  for (size_t I = Limit; I < Buffer.size(); ++I) ASSERT_EQ(Buffer[I], Guard) << "wrote at " << I;
  if (Capacity < 0) {
    ASSERT_EQ(Buffer[0], Guard) << "a negative capacity must leave the buffer";
  }
  if (Code == NUVAR_OK) {
    ASSERT_TRUE(BufLen >= 0 && BufLen <= Capacity);
    ASSERT_EQ(Buffer[static_cast<size_t>(BufLen)], u'\0');
  } else if (Code == NUVAR_BUFFER_TOO_SMALL) {
    ASSERT_EQ(BufLen, Capacity);
    if (Capacity >= 0) {
      ASSERT_EQ(Buffer[static_cast<size_t>(Capacity)], u'\0');
    }
  } else {
    ASSERT_EQ(BufLen, 0);
  }
}

void RunExports(Generator& G, int Calls) {
  const std::set<int32_t> Declining = {NUVAR_OK, NUVAR_INVALID_CASE, NUVAR_BUFFER_TOO_SMALL};
  const std::set<int32_t> Plain = {NUVAR_OK, NUVAR_BUFFER_TOO_SMALL};
  for (int I = 0; I < Calls; ++I) {
    const std::u16string A = G.Text(), B = G.Text(), C = G.Text();
    const int32_t N = G.CaseNumber(), Sex = G.Sex(), Cap = G.Capacity();
    SCOPED_TRACE(detail::Utf16ToUtf8(A + u" | " + B + u" | " + C) + " case " + std::to_string(N));
    const auto& Exports = test::BufferExports();
    const int Choice = G.Pick(static_cast<int>(Exports.size()) + 3);
    if (Choice < static_cast<int>(Exports.size())) {
      const test::BufferExport& Export = Exports[static_cast<size_t>(Choice)];
      const test::ExportArgs Args{A.c_str(), B.c_str(), C.c_str(), Sex, N};
      CheckBufferCall(Export.Name, Export.TakesCase ? Declining : Plain, Cap,
                      [&](char16_t* Buf, int32_t* L) { return Export.Call(Args, Buf, L); });
      continue;
    }
    switch (Choice - static_cast<int>(Exports.size())) {
      case 0:
        ASSERT_TRUE(std::set<int32_t>({-1, 0, 1}).contains(GetSex(A.c_str())));
        break;
      case 1: {
        const int32_t Id = GetNuvarID(A.c_str());
        ASSERT_TRUE(Id >= 0 && Id <= 6) << Id;
        break;
      }
      default: {
        std::array<std::u16string, 3> Bufs;
        const int32_t Caps[3] = {G.Capacity(), G.Capacity(), G.Capacity()};
        for (int P = 0; P < 3; ++P)
          Bufs[P].assign(static_cast<size_t>(std::max(Caps[P], 0)) + 1 + 8, Guard);
        TFIOParts Parts{Bufs[0].data(), Bufs[1].data(), Bufs[2].data(), Caps[0], Caps[1], Caps[2]};
        const int32_t Code = GetFIOParts(A.c_str(), &Parts);
        ASSERT_TRUE(Code <= 0 && Code >= NUVAR_MIDDLE_NAME_BUFFER_TOO_SMALL) << Code;
        for (int P = 0; P < 3; ++P)
          for (size_t At = static_cast<size_t>(std::max(Caps[P], 0)) + 1; At < Bufs[P].size(); ++At)
            ASSERT_EQ(Bufs[P][At], Guard);
      }
    }
  }
}

TEST(FuzzSmoke, ExportsKeepTheirContractOnAnyText) {
  Generator G(20261212);
  RunExports(G, 10000);
}

TEST(FuzzSmoke, DictionaryOfRandomLinesLoadsAndAnswers) {
  // A dictionary made of mutated lines, masks and stress marks in every section.
  Generator G(7);
  std::string Bytes = "\xEF\xBB\xBF";
  for (const detail::SectionInfo& Info : detail::Sections) {
    std::u16string Lines = u"[" + std::u16string(Info.Name) + u"]\n";
    for (int I = G.Pick(12); I > 0; --I) {
      std::u16string Line = G.Text();
      std::erase(Line, u'\n');
      std::erase(Line, u'\r');
      if (G.Pick(3) == 0) Line.insert(0, u"*");
      if (Line.empty()) Line = u"**";
      Lines += Line + u"\n";
    }
    Bytes += detail::Utf16ToUtf8(Lines + u"\n");
  }
  test::ScopedDictionary Use(Utf8ToUtf16(test::WriteFile("random.dic", Bytes)));
  ASSERT_TRUE(detail::ExceptionDic().Snapshot()->Loaded());
  RunExports(G, 3000);

  // Arbitrary bytes decode and split without failing.
  std::string Noise;
  for (int I = 0; I < 4096; ++I) Noise.push_back(static_cast<char>(G.Pick(256)));
  const auto Lines = detail::SplitLines(detail::DecodeDictionaryText(Noise));
  for (const detail::SectionInfo& Info : detail::Sections) detail::ReadSection(Lines, Info.Name);
}

}  // namespace
}  // namespace nuvar
