#include "nominative.h"

#include <gtest/gtest.h>

#include "name_test_support.h"
#include "nuvarw.h"

namespace nuvar::detail {
namespace {

using testing::U16;
using testing::U8;

TEST(NominativeFIO, RebuildsAFullNameInAnyCase) {
  const std::pair<std::string_view, std::string_view> Names[] = {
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
  for (const auto& [Oblique, Nominative] : Names) {
    CallContext Context = testing::ContextWithoutDictionary();
    EXPECT_EQ(U8(NominativeFIO(Context, U16(Oblique))), Nominative);
  }
}

TEST(NominativeFIO, IncompleteNamesComeBackExactlyAsTyped) {
  for (std::string_view Name : {"Иванова Ивана", "иванова   ИВАНА", "Иванова", "", "  \t "}) {
    CallContext Context = testing::ContextWithoutDictionary();
    EXPECT_EQ(U8(NominativeFIO(Context, U16(Name))), Name);
  }
}

TEST(NominativeFIO, NamesWithoutAPatronymicAreOnlyCapitalized) {
  const std::pair<std::string_view, std::string_view> Names[] = {
      // The third word is no patronymic and the name is not syllabic.
      {"иванова ивана петрова", "Иванова Ивана Петрова"},
      // Initials: the point after the last one is put back.
      {"Иванова И. И.", "Иванова И. И."},
      // Syllabic names: only the last word declines.
      {"ким ен сону", "Ким Ен Сон"},
      {"Ким Сону", "Ким Сон"},
  };
  for (const auto& [Oblique, Nominative] : Names) {
    CallContext Context = testing::ContextWithoutDictionary();
    EXPECT_EQ(U8(NominativeFIO(Context, U16(Oblique))), Nominative);
  }
}

TEST(NominativeFIO, APointAfterThePatronymicReturnsAtTheEnd) {
  CallContext Context = testing::ContextWithoutDictionary();
  EXPECT_EQ(U8(NominativeFIO(Context, u"Ивановой Анны Петровны.")), "Иванова Анна Петровна.");
  EXPECT_EQ(U8(NominativeFIO(Context, u"Иванова Ивана Ивановича.")), "Иванов Иван Иванович.");
}

TEST(NominativeExports, GetNuvarIDReadsTheCase) {
  EXPECT_EQ(GetNuvarID(u"Иванова Ивана Ивановича"), 2);
  EXPECT_EQ(GetNuvarID(u"Иванова Фому Ивановича"), 4);
  EXPECT_EQ(GetNuvarID(u"Ивановой Анне Петровне"), 3);
  EXPECT_EQ(GetNuvarID(u"Ивановым Иваном Ивановичем"), 5);
  EXPECT_EQ(GetNuvarID(u"Иванов Иван"), 0);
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

}  // namespace
}  // namespace nuvar::detail
