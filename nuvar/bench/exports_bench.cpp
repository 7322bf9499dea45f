// What a caller pays per call, through the C interface, with the shipped dictionary loaded.
// Full-name declension and dictionary loading are measured in full_names_bench.cpp.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "call_context.h"
#include "dictionary.h"
#include "name_parsing.h"
#include "nuvarw.h"

namespace {

// Every benchmark runs with the dictionary the library ships, which the build copies beside
// nuvar_bench, where the library finds it when it starts.
void UseShippedDictionary() {
  if (!nuvar::detail::ExceptionDic().Snapshot()->Loaded()) {
    std::fputs("nuvar_bench: Except.dic is not beside the program\n", stderr);
    std::exit(1);
  }
}

// Runs a buffer export in a loop; the buffer is the caller's, as in real use.
template <class Call>
void RunBufferCall(benchmark::State& State, Call call) {
  UseShippedDictionary();
  char16_t Buffer[256];
  for (auto _ : State) {
    int32_t BufLen = 255;
    benchmark::DoNotOptimize(call(Buffer, &BufLen));
    benchmark::ClobberMemory();
  }
}

void BM_GetFIONuvarFSAS(benchmark::State& State) {
  RunBufferCall(State, [](char16_t* B, int32_t* L) {
    return GetFIONuvarFSAS(u"Петрова-Водкина Анна Сергеевна", 5, B, L);
  });
}
BENCHMARK(BM_GetFIONuvarFSAS);

void BM_GetAppointmentNuvar(benchmark::State& State) {
  RunBufferCall(State, [](char16_t* B, int32_t* L) {
    return GetAppointmentNuvar(u"заместитель директора по учебной работе", 3, B, L);
  });
}
BENCHMARK(BM_GetAppointmentNuvar);

void BM_GetNominativeNuvar(benchmark::State& State) {
  RunBufferCall(State, [](char16_t* B, int32_t* L) {
    return GetNominativeNuvar(u"Иванову Ивану Ивановичу", B, L);
  });
}
BENCHMARK(BM_GetNominativeNuvar);

void BM_GetFIOParts(benchmark::State& State) {
  UseShippedDictionary();
  char16_t Last[64], First[64], Middle[64];
  for (auto _ : State) {
    TFIOParts Parts{Last, First, Middle, 63, 63, 63};
    benchmark::DoNotOptimize(GetFIOParts(u"Мамедов Эльдар Гусейн оглы", &Parts));
  }
}
BENCHMARK(BM_GetFIOParts);

void BM_GetSex(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(GetSex(u"Ивановна"));
}
BENCHMARK(BM_GetSex);

// The dictionary lookups that every declension makes several times.
void BM_DictionaryPresent(benchmark::State& State) {
  UseShippedDictionary();
  const nuvar::detail::CallContext Context;
  for (auto _ : State)
    benchmark::DoNotOptimize(Context.Dic().Present(u"Седых", nuvar::detail::Section::LastName));
}
BENCHMARK(BM_DictionaryPresent);

void BM_DictionaryAccentInfo(benchmark::State& State) {
  UseShippedDictionary();
  const nuvar::detail::CallContext Context;
  for (auto _ : State) benchmark::DoNotOptimize(Context.Dic().AccentInfo(u"Кузнецова"));
}
BENCHMARK(BM_DictionaryAccentInfo);

}  // namespace
