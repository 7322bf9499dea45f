// Rebuilding the nominative of first names and patronymics that stand in a known case.
//
// Men's first names decline like nouns of the second declension (Иван, Игорь, Сергей) or, in -а
// and -я, of the first (Фома, Илья); women's like nouns in -а, -я, -ь (Анна, Мария, Любовь).
// Patronymics in -ич / -на take regular endings; Turkic ones with "оглы"/"кызы" do not decline.
// Each rule reads the last letters of the oblique form and puts the nominative ending back; the
// result is capitalised as a name.
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// A man's / a woman's first name in case Case (0..6) turned back into the nominative. Names the
// dictionary lists as undeclined ("FirstNameM", "FirstNameW") stay as they are.
std::u16string NominativeFirstNameM(const CallContext& Context, std::u16string_view Word, int Case);
std::u16string NominativeFirstNameW(const CallContext& Context, std::u16string_view Word, int Case);

// A man's / a woman's patronymic in case Case turned back into the nominative (Ивановичем →
// Иванович, Петровной → Петровна). A Turkic patronymic (Гусейн оглы) is only capitalised.
std::u16string NominativeMiddleNameM(std::u16string_view Word, int Case);
std::u16string NominativeMiddleNameW(std::u16string_view Word, int Case);

// The last word of a syllabic name (Ким Ен Сон, Пак Тон Ки), the only one that declines, turned
// back into the nominative.
std::u16string NominativeSyllabicName(std::u16string_view Word, int Case);

}  // namespace nuvar::detail
