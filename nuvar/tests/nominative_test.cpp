#include "nominative.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "dictionary.h"
#include "name_test_support.h"
#include "nuvarw.h"

namespace nuvar::detail {
namespace {

using testing::U16;
using testing::U8;

// Each full name as given and the nominative a reader expects back.
using NamePairs = std::pair<std::string_view, std::string_view>;

template <std::size_t N>
void ExpectNominatives(const NamePairs (&Names)[N]) {
  for (const auto& [Oblique, Nominative] : Names) {
    CallContext Context = testing::ContextWithoutDictionary();
    EXPECT_EQ(U8(NominativeFIO(Context, U16(Oblique))), Nominative);
  }
}

TEST(NominativeFIO, RebuildsAFullNameInAnyCase) {
  const NamePairs Names[] = {
      {"Иванов Иван Иванович", "Иванов Иван Иванович"},
      {"Иванова Ивана Ивановича", "Иванов Иван Иванович"},
      {"Иванову Ивану Ивановичу", "Иванов Иван Иванович"},
      {"Иванова Фому Ивановича", "Иванов Фома Иванович"},
      {"Ивановым Иваном Ивановичем", "Иванов Иван Иванович"},
      {"Иванове Иване Ивановиче", "Иванов Иван Иванович"},
      {"Ивановой Анны Петровны", "Иванова Анна Петровна"},
      {"Ивановой Анне Петровне", "Иванова Анна Петровна"},
      {"Иванову Анну Петровну", "Иванова Анна Петровна"},
      {"Ивановой Анной Петровной", "Иванова Анна Петровна"},
      {"ИВАНОВОЙ АННЫ ПЕТРОВНЫ", "Иванова Анна Петровна"},
      {"  Крутого \t Льва  Николаевича ", "Крутой Лев Николаевич"},
      {"Римского-Корсакова Николая Андреевича", "Римский-Корсаков Николай Андреевич"},
      // A Turkic patronymic keeps its form; the first name tells the case.
      {"Мамедова Эльдара Гусейн оглы", "Мамедов Эльдар Гусейн Оглы"},
      {"Мамедовой Лейле Гусейн кызы", "Мамедова Лейла Гусейн Кызы"},
  };
  ExpectNominatives(Names);
}

// The short patronymics are stressed on -ич and take -ом in the instrumental; callers may still
// write the unstressed -ем.
TEST(NominativeFIO, ReadsTheInstrumentalOfShortPatronymics) {
  const NamePairs Names[] = {
      {"Ульяновым Владимиром Ильичом", "Ульянов Владимир Ильич"},
      {"Ульяновым Владимиром Ильичем", "Ульянов Владимир Ильич"},
      {"Мининым Кузьмой Кузьмичом", "Минин Кузьма Кузьмич"},
      {"Ивановым Фомой Фомичом", "Иванов Фома Фомич"},
      {"Петровым Иваном Лукичом", "Петров Иван Лукич"},
      {"Петровым Иваном Лукичем", "Петров Иван Лукич"},
  };
  ExpectNominatives(Names);
}

// Surnames of other origins, with the shipped dictionary: the first name and the patronymic tell
// the case, and the surname's ending decides whether it declined at all.
TEST(NominativeFIO, SurnamesOfOtherOriginsWithTheShippedDictionary) {
  const NamePairs Names[] = {
      {"Модильяни Ивана Ивановича", "Модильяни Иван Иванович"},
      {"Рабле Ивану Ивановичу", "Рабле Иван Иванович"},
      {"Бомарше Иване Ивановиче", "Бомарше Иван Иванович"},
      {"Шнитке Анне Ивановне", "Шнитке Анна Ивановна"},
      {"Камю Ивана Ивановича", "Камю Иван Иванович"},
      {"Алексаньянца Ивана Ивановича", "Алексаньянц Иван Иванович"},
      {"Берггольца Ивана Ивановича", "Берггольц Иван Иванович"},
      {"Обаме Иване Ивановиче", "Обама Иван Иванович"},
      {"Гмыре Анне Ивановне", "Гмыря Анна Ивановна"},
      {"Дюмулене Иване Ивановиче", "Дюмулен Иван Иванович"},
  };
  for (const auto& [Oblique, Nominative] : Names) {
    CallContext Context(
        std::make_shared<const ExceptionDictionary>(U16(NUVAR_SOURCE_DICT), DictionarySettings{}));
    EXPECT_EQ(U8(NominativeFIO(Context, U16(Oblique))), Nominative);
  }
}

TEST(NominativeFIO, IncompleteNamesComeBackExactlyAsTyped) {
  for (std::string_view Name : {"Иванова Ивана", "иванова   ИВАНА", "Иванова", "", "  \t "}) {
    CallContext Context = testing::ContextWithoutDictionary();
    EXPECT_EQ(U8(NominativeFIO(Context, U16(Name))), Name);
  }
}

TEST(NominativeFIO, NamesWithoutAPatronymic) {
  const NamePairs Names[] = {
      // The third word is no patronymic and the name is not syllabic: only capitalised.
      {"иванова ивана петрова", "Иванова Ивана Петрова"},
      // Initials: the point after the last one is put back.
      {"Иванова И. И.", "Иванова И. И."},
      // Syllabic names: only the last word declines.
      {"ким ен сону", "Ким Ен Сон"},
      {"Ким Сону", "Ким Сон"},
  };
  ExpectNominatives(Names);
}

TEST(NominativeFIO, APointAfterThePatronymicReturnsAtTheEnd) {
  CallContext Context = testing::ContextWithoutDictionary();
  EXPECT_EQ(U8(NominativeFIO(Context, u"Ивановой Анны Петровны.")), "Иванова Анна Петровна.");
  EXPECT_EQ(U8(NominativeFIO(Context, u"Иванова Ивана Ивановича.")), "Иванов Иван Иванович.");
}

TEST(NominativeExports, GetNuvarIDOfNullIsZero) {
  EXPECT_EQ(GetNuvarID(nullptr), 0);
}

TEST(NominativeExports, GetNominativeNuvarStoresByTheBufferProtocol) {
  char16_t Buffer[32];
  int32_t BufLen = 31;
  EXPECT_EQ(GetNominativeNuvar(u"Ивановой Анны Петровны", Buffer, &BufLen), 0);
  EXPECT_EQ(U8(Buffer), "Иванова Анна Петровна");
  EXPECT_EQ(BufLen, 21);

  BufLen = 7;
  EXPECT_EQ(GetNominativeNuvar(u"Ивановой Анны Петровны", Buffer, &BufLen), NUVAR_BUFFER_TOO_SMALL);
  EXPECT_EQ(U8(Buffer), "Иванова");
  EXPECT_EQ(BufLen, 7);

  BufLen = 31;
  EXPECT_EQ(GetNominativeNuvar(nullptr, Buffer, &BufLen), 0);
  EXPECT_EQ(BufLen, 0);
  EXPECT_EQ(Buffer[0], u'\0');
}

// Each call reads the case with its own alternative case: threads that detect different cases at
// once never see each other's.
TEST(NominativeThreads, ConcurrentCallsKeepTheirOwnReading) {
  struct Call {
    const char16_t* FIO;
    int32_t Case;
    std::u16string_view Nominative;
  };
  static constexpr Call Calls[] = {
      {u"Иванова Фому Ивановича", 4, u"Иванов Фома Иванович"},
      {u"Иванова Ивана Ивановича", 2, u"Иванов Иван Иванович"},
      {u"Ивановой Анне Петровне", 3, u"Иванова Анна Петровна"},
      {u"Мамедовой Лейле Гусейн кызы", 3, u"Мамедова Лейла Гусейн Кызы"},
  };
  std::atomic<int> Mismatches = 0;
  auto Worker = [&](std::size_t First) {
    for (std::size_t I = 0; I < 200; ++I) {
      const Call& C = Calls[(First + I) % std::size(Calls)];
      char16_t Buffer[64];
      int32_t BufLen = 63;
      if (GetNuvarID(C.FIO) != C.Case) ++Mismatches;
      if (GetNominativeNuvar(C.FIO, Buffer, &BufLen) != NUVAR_OK || Buffer != C.Nominative)
        ++Mismatches;
    }
  };
  std::vector<std::thread> Threads;
  for (std::size_t T = 0; T < 3; ++T) Threads.emplace_back(Worker, T);
  for (std::thread& T : Threads) T.join();
  EXPECT_EQ(Mismatches, 0);
}

}  // namespace
}  // namespace nuvar::detail
