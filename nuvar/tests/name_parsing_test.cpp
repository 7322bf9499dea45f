#include "name_parsing.h"

#include <gtest/gtest.h>

#include "errors.h"
#include "name_test_support.h"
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
    const FullNameParts Parts = SplitFIO(C.FIO);
    EXPECT_EQ(Parts.LastName, C.Last);
    EXPECT_EQ(Parts.FirstName, C.First);
    EXPECT_EQ(Parts.MiddleName, C.Middle);
  }
}

TEST(SexByMiddleName, ReadsTheEndingOfAPatronymic) {
  const struct {
    std::u16string_view Text;
    Sex Expected;
  } Cases[] = {
      {u"Иванович", Sex::Male},
      {u"Ивановича", Sex::Male},
      {u"Ивановичу", Sex::Male},
      {u"Ивановичем", Sex::Male},
      {u"Ильич", Sex::Male},
      {u"Ильичом", Sex::Male},  // the stressed instrumental of a short patronymic
      {u"Кузьмичом", Sex::Male},
      {u"Ильичем", Sex::Male},
      {u"Гусейн оглы", Sex::Male},
      {u"ИВАНОВИЧ", Sex::Male},
      {u"Ивановна", Sex::Female},
      {u"Ивановны", Sex::Female},
      {u"Ивановне", Sex::Female},
      {u"Ивановну", Sex::Female},
      {u"Ивановной", Sex::Female},
      {u"Ильинична", Sex::Female},
      {u"Ахмед кызы", Sex::Female},
      {u"Иванов Иван Иванович", Sex::Male},
      {u"Петров", Sex::Unknown},
      {u"Мария", Sex::Unknown},
      {u"на", Sex::Unknown},
      {u"вна", Sex::Female},
      {u"ч", Sex::Male},
      {u"", Sex::Unknown},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(Utf16ToUtf8(C.Text));
    EXPECT_EQ(SexByMiddleName(C.Text), C.Expected);
  }
}

TEST(SexFromLetter, ReadsAManOrAWomanAndRejectsOtherText) {
  const struct {
    std::u16string_view Letter;
    Sex Expected;
  } Letters[] = {
      {u"м", Sex::Male},   {u"М", Sex::Male},   {u"ж", Sex::Female},
      {u"Ж", Sex::Female}, {u"", Sex::Unknown}, {u" ", Sex::Unknown},
  };
  for (const auto& C : Letters) {
    SCOPED_TRACE(Utf16ToUtf8(C.Letter));
    EXPECT_EQ(SexFromLetter(C.Letter), C.Expected);
  }
  // The message names the text in lower case.
  const struct {
    std::u16string_view Letter;
    std::string_view Message;
  } Rejected[] = {
      {u"X", "Недопустимое значение рода ('x')"},
      {u"мужской", "Недопустимое значение рода ('мужской')"},
      {u"  ", "Недопустимое значение рода ('  ')"},
      {u"m", "Недопустимое значение рода ('m')"},
  };
  for (const auto& C : Rejected) {
    SCOPED_TRACE(Utf16ToUtf8(C.Letter));
    try {
      SexFromLetter(C.Letter);
      ADD_FAILURE() << "no error";
    } catch (const DeclensionError& Error) {
      EXPECT_EQ(Error.Code(), ResultCode::InvalidSex);
      EXPECT_EQ(Utf16ToUtf8(Error.Message()), C.Message);
    }
  }
}

}  // namespace
}  // namespace nuvar::detail
