// Speed of job-title, department and full-appointment declension through the exported
// functions: every phrase of a list of realistic titles and departments in all six cases.
// The figure to watch is items_per_second (phrases per second on one core).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "nuvarw.h"

namespace {

// Titles and departments as they are written in staff lists, built from their usual parts.
std::vector<std::u16string> Titles() {
  // The empty rank and the empty tail let bare posts appear too. The loops below build 5 * 20 * 5
  // = 500 titles, and the 16 whole titles bring the list to 516.
  const std::u16string_view Ranks[] = {u"", u"Старший ", u"Ведущий ", u"Главный ", u"Младший "};
  const std::u16string_view Posts[] = {
      u"специалист",    u"инженер",           u"бухгалтер",     u"экономист",   u"юрисконсульт",
      u"инспектор",     u"методист",          u"технолог",      u"механик",     u"энергетик",
      u"программист",   u"аналитик",          u"диспетчер",     u"кассир",      u"лаборант",
      u"администратор", u"научный сотрудник", u"преподаватель", u"воспитатель", u"мастер"};
  const std::u16string_view Tails[] = {u"", u" отдела кадров", u" по охране труда", u" 2 категории",
                                       u" (по кадрам)"};
  std::vector<std::u16string> List;
  for (std::u16string_view Rank : Ranks)
    for (std::u16string_view Post : Posts)
      for (std::u16string_view Tail : Tails)
        List.push_back(std::u16string(Rank) + std::u16string(Post) + std::u16string(Tail));
  const std::u16string_view Whole[] = {u"Заместитель директора по учебной работе",
                                       u"Учитель русского языка и литературы",
                                       u"Заведующий кафедрой высшей математики",
                                       u"Главный инженер - начальник отдела",
                                       u"Директор, главный бухгалтер",
                                       u"И.о. начальника управления",
                                       u"Зам.директора по АХЧ",
                                       u"Инженер-программист 1 категории",
                                       u"Командир 3-го взвода",
                                       u"Медицинская сестра палатная",
                                       u"Педагог-психолог",
                                       u"Генерал-майор",
                                       u"Управляющий делами",
                                       u"Дежурный по части",
                                       u"Вновь назначенный директор",
                                       u"Нач-к смены"};
  // The whole titles have punctuation, hyphens, abbreviations and numbers that the combined ones
  // lack.
  for (std::u16string_view Title : Whole) List.emplace_back(Title);
  return List;
}

std::vector<std::u16string> Departments() {
  // Ten kinds times 25 subjects give 250 departments, and the 8 whole ones bring the list to 258.
  const std::u16string_view Kinds[] = {u"Отдел",       u"Кафедра", u"Лаборатория", u"Управление",
                                       u"Сектор",      u"Служба",  u"Отделение",   u"Бюро",
                                       u"Департамент", u"Центр"};
  const std::u16string_view Subjects[] = {u" кадров",
                                          u" высшей математики",
                                          u" информационных технологий",
                                          u" бухгалтерского учёта",
                                          u" охраны труда",
                                          u" материально-технического снабжения",
                                          u" по работе с персоналом",
                                          u" экономики и финансов",
                                          u" 2-й категории",
                                          u" общей физики",
                                          u" социальной защиты",
                                          u" капитального строительства",
                                          u" связи",
                                          u" юридического сопровождения",
                                          u" контроля качества",
                                          u" внешних связей",
                                          u" документационного обеспечения",
                                          u" главного механика",
                                          u" планирования",
                                          u" маркетинга",
                                          u" закупок",
                                          u" логистики",
                                          u" технического надзора",
                                          u" метрологии",
                                          u" ООО Ромашка"};
  std::vector<std::u16string> List;
  for (std::u16string_view Kind : Kinds)
    for (std::u16string_view Subject : Subjects)
      List.push_back(std::u16string(Kind) + std::u16string(Subject));
  const std::u16string_view Whole[] = {u"Средняя общеобразовательная школа №5",
                                       u"Министерство образования",
                                       u"Главное управление",
                                       u"Охотничье хозяйство",
                                       u"Кружок",
                                       u"Отдел - филиал",
                                       u"3-й отдел",
                                       u"Детский сад №12"};
  for (std::u16string_view Office : Whole) List.emplace_back(Office);
  return List;
}

// Runs Decline(phrase index, case, buffer, length) over the list and all six cases.
template <class Decline>
void RunOverList(benchmark::State& State, size_t Count, Decline decline) {
  // There are 1024 units, so a capacity of 1023 always leaves room for the terminator.
  std::u16string Buffer(1024, u'\0');
  for (auto _ : State) {
    // One benchmark iteration declines every phrase of the list into all six cases, so a single
    // iteration is Count * 6 calls.
    for (size_t I = 0; I < Count; ++I) {
      for (int32_t CaseNumber = 1; CaseNumber <= 6; ++CaseNumber) {
        // This is reset before every call because a successful call replaces it with the result
        // length.
        int32_t BufLen = 1023;
        benchmark::DoNotOptimize(decline(I, CaseNumber, Buffer.data(), &BufLen));
      }
    }
  }
  // Items count calls rather than iterations, so items_per_second is phrases per second. For the
  // 516 titles, one iteration is 3096 items.
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Count * 6));
}

// One export that takes a single phrase, over the whole list.
template <class Export>
void SinglePhrases(benchmark::State& State, const std::vector<std::u16string>& List, Export Call) {
  // The lambda holds List by reference; RunOverList only passes indexes below List.size().
  RunOverList(State, List.size(), [&](size_t I, int32_t Case, char16_t* B, int32_t* L) {
    return Call(List[I].c_str(), Case, B, L);
  });
  // This is the list length, reported beside the timing so the per-iteration time can be read per
  // phrase.
  State.counters["phrases"] = static_cast<double>(List.size());
}

void Appointments(benchmark::State& State) {
  // The static list is built on the first run only, so the repeated runs with growing iteration
  // counts do not rebuild it.
  static const std::vector<std::u16string> List = Titles();
  // The exported function itself is passed as Call; it already takes (text, case, buffer, length).
  SinglePhrases(State, List, GetAppointmentNuvar);
}

void Offices(benchmark::State& State) {
  static const std::vector<std::u16string> List = Departments();
  SinglePhrases(State, List, GetOfficeNuvar);
}

// Each title with a department further down the list, so every title meets several kinds.
void FullAppointments(benchmark::State& State) {
  static const std::vector<std::u16string> TitleList = Titles();
  static const std::vector<std::u16string> OfficeList = Departments();
  RunOverList(State, TitleList.size(), [&](size_t I, int32_t Case, char16_t* B, int32_t* L) {
    // The multiplier 7 has no common factor with the 258 departments, so the first 258 titles meet
    // every department once and the remaining 258 titles meet them all again. For example, I = 40
    // gives 280 % 258 = 22, which is "Отдел технического надзора".
    const std::u16string& Office = OfficeList[(I * 7) % OfficeList.size()];
    return GetFullAppointmentNuvar(TitleList[I].c_str(), Office.c_str(), Case, B, L);
  });
  // Only titles are counted, since each call takes one title and one department.
  State.counters["phrases"] = static_cast<double>(TitleList.size());
}

// Each iteration makes thousands of calls, so times are reported in milliseconds.
BENCHMARK(Appointments)->Unit(benchmark::kMillisecond);
BENCHMARK(Offices)->Unit(benchmark::kMillisecond);
BENCHMARK(FullAppointments)->Unit(benchmark::kMillisecond);

}  // namespace
