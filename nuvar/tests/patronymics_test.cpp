#include "patronymics.h"

#include <gtest/gtest.h>

#include "name_test_support.h"

namespace nuvar::detail {
namespace {

using namespace testing;

struct PatronymicCase {
  std::string_view Nominative;
  bool Male;
  Forms Oblique;  // genitive, dative, accusative, instrumental, prepositional
};

TEST(Patronymics, DeclineAsNounsOrStayTurkic) {
  CallContext Context = ContextWithoutDictionary();
  for (const PatronymicCase& C : {
           PatronymicCase{"Иванович",
                          true,
                          {"Ивановича", "Ивановичу", "Ивановича", "Ивановичем", "Ивановиче"}},
           // The short forms are stressed on -ич and take -ом; the full ones are not.
           {"Ильич", true, {"Ильича", "Ильичу", "Ильича", "Ильичом", "Ильиче"}},
           {"Кузьмич", true, {"Кузьмича", "Кузьмичу", "Кузьмича", "Кузьмичом", "Кузьмиче"}},
           {"Фомич", true, {"Фомича", "Фомичу", "Фомича", "Фомичом", "Фомиче"}},
           {"Лукич", true, {"Лукича", "Лукичу", "Лукича", "Лукичом", "Лукиче"}},
           {"Никитич", true, {"Никитича", "Никитичу", "Никитича", "Никитичем", "Никитиче"}},
           {"Саввич", true, {"Саввича", "Саввичу", "Саввича", "Саввичем", "Саввиче"}},
           {"ИВАНОВИЧ", true, {"Ивановича", "Ивановичу", "Ивановича", "Ивановичем", "Ивановиче"}},
           {"Ивановна", false, {"Ивановны", "Ивановне", "Ивановну", "Ивановной", "Ивановне"}},
           {"Ильинична", false, {"Ильиничны", "Ильиничне", "Ильиничну", "Ильиничной", "Ильиничне"}},
           // Turkic patronymics: the first part capitalised, the tail as typed.
           {"ахмед оглы",
            true,
            {"Ахмед оглы", "Ахмед оглы", "Ахмед оглы", "Ахмед оглы", "Ахмед оглы"}},
           {"Ахмед-ОГЛЫ",
            true,
            {"Ахмед-ОГЛЫ", "Ахмед-ОГЛЫ", "Ахмед-ОГЛЫ", "Ахмед-ОГЛЫ", "Ахмед-ОГЛЫ"}},
           {"Али оглы", true, {"Али оглы", "Али оглы", "Али оглы", "Али оглы", "Али оглы"}},
           {"Лейла кызы",
            false,
            {"Лейла кызы", "Лейла кызы", "Лейла кызы", "Лейла кызы", "Лейла кызы"}},
           {"П.", true, {"П.", "П.", "П.", "П.", "П."}},
           // An oblique form given again is not a nominative: left alone.
           {"Ивановичу", true, {"Ивановичу", "Ивановичу", "Ивановичу", "Ивановичу", "Ивановичу"}},
           // A third word that is no patronymic declines as a first name of the same sex.
           {"Мария", false, {"Марии", "Марии", "Марию", "Марией", "Марии"}},
           {"Ильдар", true, {"Ильдара", "Ильдару", "Ильдара", "Ильдаром", "Ильдаре"}},
       }) {
    SCOPED_TRACE(C.Nominative);
    EXPECT_EQ(ObliqueForms(Context, C.Nominative, C.Male ? DeclineMiddleNameM : DeclineMiddleNameW),
              C.Oblique);
  }
}

TEST(Patronymics, NominativeIsCapitalisedAndEmptyStaysEmpty) {
  CallContext Context = ContextWithoutDictionary();
  EXPECT_EQ(U8(DeclineMiddleNameM(Context, u"иванович", 1)), "Иванович");
  EXPECT_EQ(U8(DeclineMiddleNameW(Context, u"гусейн кызы", 1)), "Гусейн кызы");
  EXPECT_EQ(U8(DeclineMiddleNameM(Context, u"", 2)), "");
  EXPECT_EQ(U8(DeclineMiddleNameW(Context, u"", 2)), "");
}

}  // namespace
}  // namespace nuvar::detail
