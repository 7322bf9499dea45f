// A small stand-in for the benchmark library, for the Windows cross build, where no build of it
// is at hand: the part of its interface that nuvar/bench uses, with the same meaning, so the same
// benchmark files measure the DLL's code under wine. Each benchmark runs with a growing number of
// iterations until one run lasts at least half a second; the last run is reported, as wall time
// and thread CPU time per iteration.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <time.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

namespace internal {

// CPU time of the calling thread, in seconds.
inline double ThreadCpuSeconds() {
#ifdef _WIN32
  FILETIME Creation, Exit, Kernel, User;
  GetThreadTimes(GetCurrentThread(), &Creation, &Exit, &Kernel, &User);
  const auto Ticks = [](FILETIME T) {
    return (static_cast<uint64_t>(T.dwHighDateTime) << 32) | T.dwLowDateTime;
  };
  return static_cast<double>(Ticks(Kernel) + Ticks(User)) * 1e-7;  // 100 ns ticks
#else
  timespec Now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
#endif
}

inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace internal

class State {
 public:
  explicit State(int64_t Iterations) : max_(Iterations) {}

  // The timed loop: `for (auto _ : State)` runs the body iterations() times.
  struct Iterator {
    State* Owner;
    int64_t Left;
    bool operator!=(const Iterator&) {
      if (Left > 0) return true;
      Owner->Stop();
      return false;
    }
    void operator++() { --Left; }
    int operator*() const { return 0; }
  };
  Iterator begin() {
    wallStart_ = internal::WallSeconds();
    cpuStart_ = internal::ThreadCpuSeconds();
    return {this, max_};
  }
  Iterator end() { return {this, 0}; }

  int64_t iterations() const { return max_; }
  void SetItemsProcessed(int64_t Items) { items_ = Items; }
  void SetLabel(const std::string& Label) { label_ = Label; }

  std::map<std::string, double> counters;

  double WallTime() const { return wall_; }
  double CpuTime() const { return cpu_; }
  int64_t Items() const { return items_; }
  const std::string& Label() const { return label_; }

 private:
  void Stop() {
    wall_ = internal::WallSeconds() - wallStart_;
    cpu_ = internal::ThreadCpuSeconds() - cpuStart_;
  }

  int64_t max_;
  int64_t items_ = 0;
  double wallStart_ = 0, cpuStart_ = 0, wall_ = 0, cpu_ = 0;
  std::string label_;
};

class Benchmark {
 public:
  Benchmark(const char* Name, void (*Function)(State&)) : name_(Name), function_(Function) {}
  Benchmark* Unit(TimeUnit Unit) {
    unit_ = Unit;
    return this;
  }

  void Run() const {
    for (int64_t Iterations = 1;; Iterations *= 10) {
      State S(Iterations);
      function_(S);
      if (S.WallTime() >= 0.5 || Iterations >= 1'000'000'000) {
        Report(S);
        return;
      }
      // Aim straight at about a second when the run was long enough to tell.
      if (S.WallTime() > 0.01)
        Iterations = static_cast<int64_t>(Iterations / S.WallTime() / 10) + 1;
    }
  }
  const char* Name() const { return name_; }

 private:
  void Report(const State& S) const {
    const double Scale = unit_ == kMillisecond ? 1e3 : unit_ == kMicrosecond ? 1e6 : 1e9;
    const char* Suffix = unit_ == kMillisecond ? "ms" : unit_ == kMicrosecond ? "us" : "ns";
    const double PerIteration = 1.0 / static_cast<double>(S.iterations());
    std::printf("%-28s %12.1f %s %12.1f %s %12lld", name_, S.WallTime() * PerIteration * Scale,
                Suffix, S.CpuTime() * PerIteration * Scale, Suffix,
                static_cast<long long>(S.iterations()));
    if (S.Items() > 0 && S.CpuTime() > 0)
      std::printf(" items_per_second=%.4gk/s", static_cast<double>(S.Items()) / S.CpuTime() / 1e3);
    for (const auto& [Name, Value] : S.counters) std::printf(" %s=%g", Name.c_str(), Value);
    if (!S.Label().empty()) std::printf(" %s", S.Label().c_str());
    std::printf("\n");
    std::fflush(stdout);
  }

  const char* name_;
  void (*function_)(State&);
  TimeUnit unit_ = kNanosecond;
};

inline std::vector<Benchmark*>& Registered() {
  static std::vector<Benchmark*> List;
  return List;
}

inline Benchmark* Register(const char* Name, void (*Function)(State&)) {
  Registered().push_back(new Benchmark(Name, Function));
  return Registered().back();
}

// Runs every benchmark, or those whose names contain the text of --benchmark_filter=TEXT.
inline int RunAll(int argc, char** argv) {
  std::string Filter;
  for (int I = 1; I < argc; ++I)
    if (std::strncmp(argv[I], "--benchmark_filter=", 19) == 0) Filter = argv[I] + 19;
  std::printf("%-28s %15s %15s %12s\n", "Benchmark", "Time", "CPU", "Iterations");
  for (const Benchmark* B : Registered())
    if (Filter.empty() || std::string(B->Name()).find(Filter) != std::string::npos) B->Run();
  return 0;
}

template <class T>
inline void DoNotOptimize(T&& Value) {
  asm volatile("" : : "r,m"(Value) : "memory");
}

inline void ClobberMemory() {
  asm volatile("" : : : "memory");
}

}  // namespace benchmark

#define NUVAR_BENCHMARK_NAME2(Line) nuvar_benchmark_##Line
#define NUVAR_BENCHMARK_NAME(Line) NUVAR_BENCHMARK_NAME2(Line)
#define BENCHMARK(Function)                                                        \
  [[maybe_unused]] static ::benchmark::Benchmark* NUVAR_BENCHMARK_NAME(__LINE__) = \
      ::benchmark::Register(#Function, Function)
#define BENCHMARK_MAIN()                    \
  int main(int argc, char** argv) {         \
    return ::benchmark::RunAll(argc, argv); \
  }                                         \
  static_assert(true)
