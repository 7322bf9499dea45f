// Several threads call the library while another one reloads the dictionary. Run under
// ThreadSanitizer this proves that calls share no working state; the checks prove that each call
// answers from one whole dictionary, never from a half-loaded one or a mixture of two.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "call_context.h"
#include "nuvarw.h"
#include "test_files.h"
#include "utf8.h"

namespace nuvar {
namespace {

using detail::Utf8ToUtf16;

TEST(ThreadSafety, CallsRunWhileTheDictionaryIsReloaded) {
  const std::u16string First =
      Utf8ToUtf16(test::WriteDictionary(u"[LastName]\nпетров\n*ых\n", "first.dic"));
  const std::u16string Second =
      Utf8ToUtf16(test::WriteDictionary(u"[LastName]\nсидоров\n", "second.dic"));
  test::ScopedDictionary Restore(First);

  std::atomic<bool> Stop = false;
  std::atomic<int> Mismatches = 0;
  std::thread Reloader([&] {
    // Reloads until every worker has finished, so that they always overlap.
    for (int I = 0; !Stop; ++I) {
      SetDictionary((I % 2 ? First : Second).c_str());
      UpdateExceptions();
    }
  });

  auto Worker = [&] {
    for (int I = 0; I < 150; ++I) {
      // One call sees one dictionary from start to end.
      const detail::CallContext Context;
      const bool IsFirst = Context.Dic().FileName() == First;
      if (Context.Dic().Present(u"Петров", detail::Section::LastName) != IsFirst ||
          Context.Dic().Present(u"Седых", detail::Section::LastName) != IsFirst ||
          Context.Dic().Present(u"Сидоров", detail::Section::LastName) == IsFirst)
        ++Mismatches;

      char16_t Buffer[128];
      int32_t BufLen = 127;
      if (GetExceptionsFileName(Buffer, &BufLen) != NUVAR_OK ||
          (Buffer != First && Buffer != Second))
        ++Mismatches;
      BufLen = 127;
      if (GetFIONuvar(u"Иванов", u"Иван", u"Иванович", 1, 2, Buffer, &BufLen) != NUVAR_OK)
        ++Mismatches;
      if (GetSex(u"Петровна") != 0) ++Mismatches;
      char16_t Last[32], FirstName[32], Middle[32];
      TFIOParts Parts{Last, FirstName, Middle, 31, 31, 31};
      if (GetFIOParts(u"Петров Пётр Петрович", &Parts) != NUVAR_OK ||
          std::u16string_view(Middle) != u"Петрович")
        ++Mismatches;
    }
  };
  std::vector<std::thread> Workers;
  for (int I = 0; I < 3; ++I) Workers.emplace_back(Worker);
  for (std::thread& T : Workers) T.join();
  Stop = true;
  Reloader.join();
  EXPECT_EQ(Mismatches, 0);
}

}  // namespace
}  // namespace nuvar
