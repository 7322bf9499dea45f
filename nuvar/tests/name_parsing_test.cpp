#include "name_parsing.h"

#include <gtest/gtest.h>

#include "utf8.h"

namespace nuvar::detail {
namespace {

TEST(SplitFIO, PartsOfAFullName) {
  const struct {
    std::u16string_view FIO;
    std::u16string_view Last, First, Middle;
  } Cases[] = {
      {u"Иванов Иван Иванович", u"Иванов", u"Иван", u"Иванович"},
      {u"Иванов Иван", u"Иванов", u"Иван", u""},
      {u"", u"", u"", u""},
      {u" \t  ", u"", u"", u""},
      {u"\t Иванов \t\t Иван  \tИванович \t", u"Иванов", u"Иван", u"Иванович"},
      {u"иванов ИВАН иВанович", u"иванов", u"ИВАН", u"иВанович"},
      // Turkic patronymics: the closing word joins the patronymic as written.
      {u"Мамедов Эльдар Гусейн оглы", u"Мамедов", u"Эльдар", u"Гусейн оглы"},
      {u"Мамедов Эльдар Гусейн ОГЛЫ", u"Мамедов", u"Эльдар", u"Гусейн ОГЛЫ"},
      {u"Алиева Лейла Ахмед\tкызы", u"Алиева", u"Лейла", u"Ахмед кызы"},
      {u"Мамедов Эльдар Гусейн Алиевич", u"Мамедов", u"Эльдар", u"Гусейн"},
      {u"Мамедов Эльдар Гусейн оглы лишнее", u"Мамедов", u"Эльдар", u"Гусейн оглы"},
      // Initials.
      {u"Иванов И.И.", u"Иванов", u"И.", u"И."},
      {u"Иванов И.Иванович", u"Иванов", u"И.", u"Иванович"},
      {u"Иванов И. И.", u"Иванов", u"И.", u"И."},
      {u"Иванов Ив.", u"Иванов", u"Ив.", u""},
      {u"Иванов И.И. Петрович", u"Иванов", u"И.", u"И."},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(Utf16ToUtf8(C.FIO));
    const TFIO Parts = SplitFIO(C.FIO);
    EXPECT_EQ(Parts.LastName, C.Last);
    EXPECT_EQ(Parts.FirstName, C.First);
    EXPECT_EQ(Parts.MiddleName, C.Middle);
  }
}

TEST(SexByMiddleName, ReadsTheEndingOfAPatronymic) {
  const struct {
    std::u16string_view Text;
    std::u16string_view Sex;
  } Cases[] = {
      {u"Иванович", u"м"},   {u"Ивановича", u"м"},  {u"Ивановичу", u"м"},
      {u"Ивановичем", u"м"}, {u"Ильич", u"м"},      {u"Гусейн оглы", u"м"},
      {u"ИВАНОВИЧ", u"м"},   {u"Ивановна", u"ж"},   {u"Ивановны", u"ж"},
      {u"Ивановне", u"ж"},   {u"Ивановну", u"ж"},   {u"Ивановной", u"ж"},
      {u"Ильинична", u"ж"},  {u"Ахмед кызы", u"ж"}, {u"Иванов Иван Иванович", u"м"},
      {u"Петров", u""},      {u"Мария", u""},       {u"на", u""},
      {u"вна", u"ж"},        {u"ч", u"м"},          {u"", u""},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(Utf16ToUtf8(C.Text));
    EXPECT_EQ(SexByMiddleName(C.Text), C.Sex);
  }
}

}  // namespace
}  // namespace nuvar::detail
