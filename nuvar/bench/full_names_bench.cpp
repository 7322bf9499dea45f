// Speed of full-name declension through the exported interface, with the shipped dictionary,
// and of loading a large dictionary.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary.h"
#include "nuvarw.h"
#include "utf8.h"

namespace {

using nuvar::detail::Utf8ToUtf16;

// One sample person. Male goes to GetFIONuvar as its Sex argument, where true becomes 1 and so
// reads as a man.
struct FullName {
  std::u16string LastName, FirstName, MiddleName;
  bool Male;
};

// Realistic names: common surnames of every declension class with first names and patronymics,
// plus hyphenated, Turkic, syllabic and initialled ones.
std::vector<FullName> SampleNames() {
  // The lists are UTF-8 source text. Pick turns each chosen entry into UTF-16 for the C interface.
  const char* MenSurnames[] = {"Иванов",
                               "Смирнов",
                               "Кузнецов",
                               "Попов",
                               "Васильев",
                               "Петров",
                               "Соколов",
                               "Михайлов",
                               "Новиков",
                               "Фёдоров",
                               "Морозов",
                               "Волков",
                               "Алексеев",
                               "Лебедев",
                               "Семёнов",
                               "Егоров",
                               "Павлов",
                               "Козлов",
                               "Степанов",
                               "Николаев",
                               "Орлов",
                               "Андреев",
                               "Макаров",
                               "Никитин",
                               "Захаров",
                               "Зайцев",
                               "Соловьёв",
                               "Борисов",
                               "Яковлев",
                               "Григорьев",
                               "Романов",
                               "Воробьёв",
                               "Сергеев",
                               "Кузьмин",
                               "Фролов",
                               "Толстой",
                               "Горький",
                               "Белый",
                               "Трубецкой",
                               "Шевченко",
                               "Черных",
                               "Гоголь",
                               "Кравец",
                               "Сурок",
                               "Глинка",
                               "Бабич",
                               "Цой",
                               "Лев",
                               "Римский-Корсаков",
                               "Бонч-Бруевич",
                               "Мамедов",
                               "Алиев",
                               "Ким",
                               "Пак",
                               "Дюма",
                               "Штольц"};
  const char* MenFirstNames[] = {"Александр", "Сергей", "Дмитрий", "Андрей",  "Алексей",
                                 "Иван",      "Михаил", "Николай", "Пётр",    "Павел",
                                 "Лев",       "Илья",   "Никита",  "Игорь",   "Василий",
                                 "Юрий",      "Фома",   "Олег",    "Евгений", "Данила"};
  const char* MenPatronymics[] = {"Александрович", "Сергеевич",  "Дмитриевич", "Андреевич",
                                  "Алексеевич",    "Иванович",   "Михайлович", "Николаевич",
                                  "Петрович",      "Павлович",   "Львович",    "Ильич",
                                  "Игоревич",      "Васильевич", "Юрьевич",    "Гусейн оглы"};
  const char* WomenSurnames[] = {
      "Иванова",   "Смирнова",  "Кузнецова", "Попова",   "Васильева",       "Петрова",   "Соколова",
      "Михайлова", "Новикова",  "Фёдорова",  "Морозова", "Волкова",         "Алексеева", "Лебедева",
      "Толстая",   "Белая",     "Горькая",   "Глинка",   "Шевченко",        "Черных",    "Ким",
      "Птицына",   "Вишневска", "Потоцка",   "Синяя",    "Иванова-Петрова", "Гоголь",    "Дюма"};
  const char* WomenFirstNames[] = {"Анна",  "Мария",   "Елена",    "Ольга", "Наталья",
                                   "Ирина", "Татьяна", "Светлана", "Юлия",  "Любовь",
                                   "Нелли", "Кармен",  "Дарья",    "Софья", "Ксения"};
  const char* WomenPatronymics[] = {"Александровна", "Сергеевна", "Дмитриевна", "Андреевна",
                                    "Ивановна",      "Петровна",  "Ильинична",  "Никитична",
                                    "Фоминична",     "Львовна",   "Ахмед кызы"};
  std::vector<FullName> Names;
  for (size_t I = 0; Names.size() < 1200; ++I) {
    const bool Male = I % 2 == 0;
    auto Pick = [I](const auto& List, size_t Step) {
      return Utf8ToUtf16(List[(I * Step / 2) % std::size(List)]);
    };
    if (Male)
      Names.push_back(
          {Pick(MenSurnames, 7), Pick(MenFirstNames, 3), Pick(MenPatronymics, 5), true});
    else
      Names.push_back(
          {Pick(WomenSurnames, 7), Pick(WomenFirstNames, 3), Pick(WomenPatronymics, 5), false});
    // Every fiftieth name (I = 0, 50, 100, ...) has its patronymic replaced by an initial, so the
    // initial-handling path is measured too.
    if (I % 50 == 0) Names.back().MiddleName = Male ? u"И." : u"А.";
  }
  return Names;
}

// Declines every name into all six cases; one iteration is one full-name declension.
std::string DictionaryInUse() {
  // The capacity of 1023 leaves room for the terminating zero, as the buffer protocol requires
  // *BufLen + 1 characters.
  char16_t Path[1024];
  int32_t Length = 1023;
  // A non-zero code, such as -3 for a path longer than the buffer, or an empty path both give the
  // label "no dictionary".
  if (GetExceptionsFileName(Path, &Length) != 0 || Length == 0) return "no dictionary";
  // On success Length holds the number of characters stored, so the view covers exactly the path
  // without its terminator.
  return "dictionary " + nuvar::detail::Utf16ToUtf8(std::u16string_view(Path, Length));
}

// Declines every name into all six cases; one iteration is one full-name declension.
void BM_GetFIONuvar(benchmark::State& State) {
  // The names are built before the timed loop, so their construction and conversion are not
  // counted.
  const std::vector<FullName> Names = SampleNames();
  char16_t Buffer[256];
  size_t I = 0;
  int Case = 1;
  for (auto _ : State) {
    const FullName& Name = Names[I];
    // This is reset on every call because a successful call overwrites it with the result length.
    int32_t Length = 255;
    const int32_t Code = GetFIONuvar(Name.LastName.c_str(), Name.FirstName.c_str(),
                                     Name.MiddleName.c_str(), Name.Male, Case, Buffer, &Length);
    benchmark::DoNotOptimize(Code);
    if (++Case > 6) {
      Case = 1;
      if (++I == Names.size()) I = 0;
    }
  }
  // Exactly one declension happens per iteration, so items equal iterations.
  State.SetItemsProcessed(State.iterations());
  State.SetLabel(DictionaryInUse());
}
BENCHMARK(BM_GetFIONuvar);

// A dictionary file of 20,000 entries spread over the name sections, in Windows-1251.
std::string WriteLargeDictionary() {
  // The file goes to the system temporary folder and is deleted after the benchmark.
  const std::filesystem::path Path =
      std::filesystem::temp_directory_path() / "nuvar_bench_20000.dic";
  std::ofstream File(Path, std::ios::binary);
  const char* Sections[] = {"LastName",       "LastNameW",       "FirstNameM", "FirstNameW",
                            "BaseNonRussian", "NonLeaveVocalic", "Accent",     "NonAdjective"};
  // Cyrillic letters а..я are 0xE0..0xFF in Windows-1251.
  int Entry = 0;
  // Eight sections of 2500 entries each give the 20,000 entries. Entry keeps counting across
  // sections, so no word repeats anywhere in the file.
  for (const char* Section : Sections) {
    File << "[" << Section << "]\r\n";
    for (int I = 0; I < 2500; ++I, ++Entry) {
      std::string Word;
      // The word is the digits of Entry + 1 in base 32, least significant first, each written as
      // the byte 0xE0 + digit. For example, Entry 0 gives the single byte 0xE1, and Entry 31 (N =
      // 32) gives 0xE0 followed by 0xE1.
      for (int N = Entry + 1; N > 0; N /= 32) Word += static_cast<char>(0xE0 + N % 32);
      // Only the "Accent" section starts with 'A', and its entries get a quote mark and one more
      // letter; every other section gets the same two-letter suffix.
      File << Word << (Section[0] == 'A' ? "\"\xE0" : "\xEE\xE2") << "\r\n";
    }
    // A blank line closes each section.
    File << "\r\n";
  }
  return Path.string();
}

// The dictionary is written once, outside the timed loop, so only the parsing is timed.
void BM_LoadDictionary20000(benchmark::State& State) {
  const std::string Path = WriteLargeDictionary();
  size_t Entries = 0;
  for (auto _ : State) {
    // Each iteration constructs and destroys a whole dictionary from the file. The entry count is
    // read so the load cannot be optimised away.
    nuvar::detail::ExceptionDictionary Dic(Utf8ToUtf16(Path), {});
    Entries = Dic.SectionList(nuvar::detail::Section::LastName).Entries.size();
    benchmark::DoNotOptimize(Entries);
  }
  // Entries counts only the LastName section. Multiplying it by the eight equally filled sections
  // gives 2500 * 8 = 20000 for the label.
  State.SetLabel(std::to_string(Entries * 8) + " entries");
  std::filesystem::remove(Path);
}
// Loading takes milliseconds rather than nanoseconds, so it is reported in ms.
BENCHMARK(BM_LoadDictionary20000)->Unit(benchmark::kMillisecond);

}  // namespace
