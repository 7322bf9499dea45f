/*
 * Tests for declining department names alone and job titles joined with a department, run against
 * an empty dictionary, a small inline dictionary or the shipped one. The last test drives the
 * exported C functions from four threads to show that per-call phrase state does not leak between
 * calls. The expected strings fix the visible rules: departments decline like inanimate nouns, the
 * department follows the title in the genitive, words shared by title and department are said
 * once, and case errors surface as DeclensionError.
 */
#include "departments.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "call_context.h"
#include "errors.h"
#include "nuvarw.h"
#include "title_test_support.h"

namespace nuvar::detail {
namespace {

using testing::DictionaryContext;
using testing::EmptyDictionaryContext;
using testing::ShippedDictionaryContext;

// Department names keep accusative equal to nominative for masculine and neuter heads, while
// feminine «Средняя школа» changes. A « - » joins both words into one hyphenated word that
// declines on both sides, and tails such as «кадров», «2 категории» and «№5» are copied unchanged.
TEST(DeclineOffice, DepartmentsAreThings) {
  struct Case {
    std::u16string_view Office;
    int CaseNumber;
    std::u16string_view Expected;
  };
  const Case Cases[] = {
      {u"Отдел кадров", 4, u"Отдел кадров"},
      {u"Отдел кадров", 5, u"Отделом кадров"},
      {u"Кружок", 2, u"Кружка"},
      {u"Кружок", 4, u"Кружок"},
      {u"Министерство образования", 2, u"Министерства образования"},
      {u"Министерство образования", 4, u"Министерство образования"},
      {u"Главное управление", 3, u"Главному управлению"},
      {u"Главное управление", 4, u"Главное управление"},
      {u"3-й отдел", 2, u"3-его отдела"},
      {u"3-й отдел", 4, u"3-й отдел"},
      {u"Средняя школа", 4, u"Среднюю школу"},
      {u"Кафедра высшей математики", 5, u"Кафедрой высшей математики"},
      {u"Охотничье хозяйство", 2, u"Охотничьего хозяйства"},
      {u"Охотничье хозяйство", 6, u"Охотничьем хозяйстве"},
      {u"Отдел - филиал", 1, u"Отдел-филиал"},
      {u"Отдел - филиал", 2, u"Отдела-филиала"},
      {u"Отдел 2 категории", 2, u"Отдела 2 категории"},
      {u"Средняя школа №5", 6, u"Средней школе №5"},
  };
  for (const Case& C : Cases) {
    // A fresh context per row keeps each department independent of the previous one.
    CallContext Context = EmptyDictionaryContext();
    EXPECT_EQ(DeclineOffice(Context, C.Office, C.CaseNumber), C.Expected)
        << ::testing::PrintToString(std::u16string(C.Office)) << " case " << C.CaseNumber;
  }
}

struct FullCase {
  std::u16string_view Appointment;
  std::u16string_view Office;
  int CaseNumber;
  std::u16string_view Expected;
};

// Unlike the test above, all rows here share one context, so any state left in it between calls
// would show as a wrong result.
void ExpectFull(CallContext& Context, std::initializer_list<FullCase> Cases) {
  for (const FullCase& C : Cases) {
    EXPECT_EQ(DeclineFullAppointment(Context, C.Appointment, C.Office, C.CaseNumber), C.Expected)
        << ::testing::PrintToString(std::u16string(C.Appointment)) << " + "
        << ::testing::PrintToString(std::u16string(C.Office)) << " case " << C.CaseNumber;
  }
}

// The title takes the requested case while the department always appears in the genitive with its
// first letter lowered, «Средняя школа» giving «средней школы»; the capitals of «ООО Ромашка» stay
// as written.
TEST(DeclineFullAppointment, DepartmentInTheGenitiveAfterTheTitle) {
  CallContext Context = EmptyDictionaryContext();
  ExpectFull(
      Context,
      {
          {u"Учитель", u"Средняя школа", 1, u"Учитель средней школы"},
          {u"Учитель", u"Средняя школа", 2, u"Учителя средней школы"},
          {u"Главный бухгалтер", u"ООО Ромашка", 2, u"Главного бухгалтера ООО Ромашка"},
          {u"Директор", u"Министерство образования", 2, u"Директора министерства образования"},
          {u"Начальник", u"3-й отдел", 2, u"Начальника 3-его отдела"},
      });
}

// When the title ends with the department's head word, that word is written once: «Начальник
// отдела» with «Отдел кадров» gives «Начальнику отдела кадров». «Зав.кафедрой» gains a blank after
// the full stop and yields «Зав. кафедры истории» in both cases 1 and 5.
TEST(DeclineFullAppointment, WordsSharedWithTheDepartmentAreSaidOnce) {
  CallContext Context = EmptyDictionaryContext();
  ExpectFull(
      Context,
      {
          {u"Начальник отдела", u"Отдел кадров", 1, u"Начальник отдела кадров"},
          {u"Начальник отдела", u"Отдел кадров", 3, u"Начальнику отдела кадров"},
          {u"Директор школы", u"Школа №5", 2, u"Директора школы №5"},
          {u"Начальник отдела", u"Кадровый отдел", 3, u"Начальнику кадрового отдела"},
          {u"Заведующий кафедрой", u"Кафедра математики", 3, u"Заведующему кафедрой математики"},
          {u"Зав.кафедрой", u"Кафедра истории", 1, u"Зав. кафедры истории"},
          {u"Зав.кафедрой", u"Кафедра истории", 5, u"Зав. кафедры истории"},
      });
}

// «Заведующий» and «Заведующая» put the department in the instrumental whatever case the title
// takes, even the nominative.
TEST(DeclineFullAppointment, HeadOfDepartmentGovernsTheInstrumental) {
  CallContext Context = EmptyDictionaryContext();
  ExpectFull(Context, {
                          {u"Заведующий", u"Кафедра физики", 2, u"Заведующего кафедрой физики"},
                          {u"Заведующая", u"Библиотека", 4, u"Заведующую библиотекой"},
                          {u"Заведующая", u"Библиотека", 1, u"Заведующая библиотекой"},
                      });
}

// An empty title returns the lowered genitive department for every case. An empty department
// leaves the declined title followed by a blank, and a department of just a tab counts as empty.
TEST(DeclineFullAppointment, EmptyTitleOrDepartment) {
  CallContext Context = EmptyDictionaryContext();
  for (int CaseNumber = 1; CaseNumber <= 6; ++CaseNumber) {
    EXPECT_EQ(DeclineFullAppointment(Context, u"", u"Отдел кадров", CaseNumber), u"отдела кадров");
  }
  EXPECT_EQ(DeclineFullAppointment(Context, u"Директор", u"", 2), u"Директора ");
  EXPECT_EQ(DeclineFullAppointment(Context, u"", u"", 2), u"");
  EXPECT_EQ(DeclineFullAppointment(Context, u"", u"\t", 2), u"");
}

// Words listed under OfficeNoLowerCase, here in lower case, keep the department's capital letter;
// departments not listed are still lowered.
TEST(DeclineFullAppointment, OfficeNoLowerCaseKeepsTheCapital) {
  CallContext Context = DictionaryContext("[OfficeNoLowerCase]\nминистерство\n");
  ExpectFull(Context, {
                          {u"Директор", u"Министерство образования", 2,
                           u"Директора Министерства образования"},
                          {u"Директор", u"Средняя школа", 2, u"Директора средней школы"},
                      });
}

// The shipped dictionary covers departments that the plain rules would mis-decline: adjective-like
// nouns («Столовая»), plurals («Курсы», whose accusative stays the nominative) and hyphen
// abbreviations such as «Ин-т», which take the ending of their expansion.
TEST(ShippedDictionary, CommonDepartmentsAndAppointments) {
  CallContext Context = ShippedDictionaryContext();
  const std::pair<std::u16string_view, std::u16string_view> Offices[] = {
      {u"Столовая школы №5", u"Столовой школы №5"},
      {u"Приёмная комиссия", u"Приёмной комиссии"},
      {u"Мастерская", u"Мастерской"},
      {u"Курсы повышения квалификации", u"Курсов повышения квалификации"},
      {u"Вооруженные силы", u"Вооруженных сил"},
      {u"Колл-центр", u"Колл-центра"},
      {u"Ин-т физики", u"Ин-та физики"},
      {u"О-во с ограниченной ответственностью", u"О-ва с ограниченной ответственностью"},
  };
  for (const auto& [Office, Genitive] : Offices) {
    EXPECT_EQ(DeclineOffice(Context, Office, 2), Genitive);
  }
  EXPECT_EQ(DeclineOffice(Context, u"Курсы повышения квалификации", 4),
            u"Курсы повышения квалификации");
  ExpectFull(Context,
             {
                 {u"Руководитель", u"Федеральная налоговая служба", 2,
                  u"Руководителя Федеральной налоговой службы"},
                 {u"Председатель", u"Верховный суд", 3, u"Председателю Верховного суда"},
                 {u"Заведующий", u"Столовая", 2, u"Заведующего столовой"},
                 {u"Заведующая", u"Приёмная комиссия", 5, u"Заведующей приёмной комиссией"},
             });
}

// The error carries both the InvalidCase code and a Russian message that quotes the rejected
// number.
TEST(DeclineFullAppointment, InvalidCase) {
  CallContext Context = EmptyDictionaryContext();
  try {
    DeclineFullAppointment(Context, u"Директор", u"Школа", 9);
    ADD_FAILURE() << "case 9 accepted";
  } catch (const DeclensionError& Error) {
    EXPECT_EQ(Error.Code(), ResultCode::InvalidCase);
    EXPECT_EQ(Error.Message(), u"Недопустимое значение падежа (9)");
  }
}

// Both arguments hold 5000 words «а », about 10000 code units. No time limit is set here, so the
// test only requires a non-empty result, with the runner's timeout catching a search that never
// finishes.
TEST(DeclineFullAppointment, LongRepeatedWordsFinishQuickly) {
  CallContext Context = EmptyDictionaryContext();
  std::u16string Words;
  for (int I = 0; I < 5000; ++I) Words += u"а ";
  EXPECT_FALSE(DeclineFullAppointment(Context, Words, Words, 2).empty());
}

}  // namespace
}  // namespace nuvar::detail

namespace nuvar::detail {
namespace {

// Calls in several threads at once: each keeps its own comma and abbreviation state, so the
// second comma of one phrase never stops another. Run under ThreadSanitizer as well.
TEST(TitleThreads, ConcurrentCallsKeepTheirOwnPhraseState) {
  struct Call {
    std::u16string_view Title;
    // Office decides which export is called: empty uses GetAppointmentNuvar, otherwise
    // GetFullAppointmentNuvar.
    std::u16string_view Office;  // empty: the title alone
    int32_t CaseNumber;
    std::u16string_view Expected;
  };
  const Call Calls[] = {
      {u"Учитель, методист, завуч", u"", 2, u"Учителя, методиста, завуч"},
      {u"Директор, главный бухгалтер", u"", 2, u"Директора, главного бухгалтера"},
      {u"Главный бухгалтер,кассир", u"", 3, u"Главному бухгалтеру, кассиру"},
      {u"Начальник отдела", u"Отдел кадров", 3, u"Начальнику отдела кадров"},
      {u"Заведующий", u"Кафедра физики", 2, u"Заведующего кафедрой физики"},
  };
  // Atomic because every worker increments the counter concurrently.
  std::atomic<int> Mismatches = 0;
  // Each worker starts at its own offset into Calls, so different phrases run at the same moment.
  auto Worker = [&](size_t Offset) {
    for (size_t I = 0; I < 300; ++I) {
      const Call& C = Calls[(I + Offset) % std::size(Calls)];
      const std::u16string Title(C.Title), Office(C.Office);
      char16_t Buffer[256];
      // BufLen goes in as the buffer capacity and comes back as the length of the result, which
      // bounds the view compared below.
      int32_t BufLen = 255;
      const int32_t Code = Office.empty()
                               ? GetAppointmentNuvar(Title.c_str(), C.CaseNumber, Buffer, &BufLen)
                               : GetFullAppointmentNuvar(Title.c_str(), Office.c_str(),
                                                         C.CaseNumber, Buffer, &BufLen);
      // A call counts as a mismatch if it fails or if its text differs from the expected result.
      if (Code != NUVAR_OK || std::u16string_view(Buffer, BufLen) != C.Expected) ++Mismatches;
    }
  };
  std::vector<std::thread> Workers;
  for (size_t T = 0; T < 4; ++T) Workers.emplace_back(Worker, T);
  for (std::thread& T : Workers) T.join();
  EXPECT_EQ(Mismatches, 0);
}

}  // namespace
}  // namespace nuvar::detail
