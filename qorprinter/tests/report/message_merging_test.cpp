// A report's messages say each kind of problem once, with its places and values.
#include "message_merging.h"

#include <gtest/gtest.h>

using namespace qor::report;

// Each case lists the messages as raised and the lines expected once repeats are merged.
TEST(MessageMerging, RepeatsOfOneProblemBecomeOneLineWithTheirPlacesAndValues) {
  const struct {
    const char* name;
    QStringList messages;
    QStringList merged;
  } cases[] = {
      {"one problem in several texts, rows and a script",
       {"Memo3, текст «[FormatFloat(\"0.##\",<M.\"amount\">)]»: «amount1» не является числом",
        "Band1: «amount1» не является числом",
        "Memo3, текст «[FormatFloat(\"0.##\",<M.\"amount\">)]»: «amount2» не является числом",
        "Сценарий шаблона, M1OnBeforePrint, строка 4: «QT1» не является числом"},
       {"«…» не является числом: Memo3, текст «[FormatFloat(\"0.##\",<M.\"amount\">)]» — "
        "«amount1», «amount2»; Band1 — «amount1»; Сценарий шаблона, M1OnBeforePrint, строка 4 — "
        "«QT1»"}},
      {"a value in the middle of the message, the same place each time",
       {"BarCode1: данные «A1» не подходят для штрихкода EAN13: только цифры",
        "BarCode1: данные «A2» не подходят для штрихкода EAN13: только цифры"},
       {"данные «…» не подходят для штрихкода EAN13: только цифры: BarCode1 — «A1», «A2»"}},
      {"no place, only values",
       {"Переменная «firm» не имеет значения в шаблоне и напечатана пустой",
        "Переменная «client» не имеет значения в шаблоне и напечатана пустой"},
       {"Переменная «…» не имеет значения в шаблоне и напечатана пустой: «firm», «client»"}},
      {"different problems and problems said once stay as they were, in their order",
       {"Атрибуты шаблона не поддерживаются и пропущены: TfrxMemoView.Align",
        "Memo1: «x» не является числом", "Memo2: «y» не является целым числом",
        "Элемент шаблона Formats не поддерживается и пропущен"},
       {"Атрибуты шаблона не поддерживаются и пропущены: TfrxMemoView.Align",
        "Memo1: «x» не является числом", "Memo2: «y» не является целым числом",
        "Элемент шаблона Formats не поддерживается и пропущен"}},
  };
  // The whole merged list is compared, so its order and the lines left unmerged are checked as
  // well.
  for (const auto& c : cases) EXPECT_EQ(mergeRepeatedMessages(c.messages), c.merged) << c.name;
}

// A data set of ten thousand rows that do not suit a text gives a line of bounded length.
TEST(MessageMerging, ALongListNamesAFewAndCountsTheRest) {
  // Because of row % 20 the ten thousand messages fall into twenty places, Memo0 to Memo19, each
  // with 500 different values.
  QStringList messages;
  for (int row = 1; row <= 10000; ++row)
    messages << QStringLiteral("Memo%1: «v%2» не является числом").arg(row % 20).arg(row);
  const QStringList merged = mergeRepeatedMessages(messages);
  ASSERT_EQ(merged.size(), 1);
  EXPECT_LT(merged[0].size(), 1000);
  // Memo1 gets rows 1, 21, 41 and so on; five values are named and the other 495 are counted.
  EXPECT_TRUE(merged[0].contains("Memo1 — «v1», «v21», «v41», «v61», «v81» и ещё 495"))
      << merged[0].toStdString();
  // Eight of the twenty places are written out, and the remaining 12 are only counted at the end
  // of the line.
  EXPECT_TRUE(merged[0].endsWith("и ещё в 12 местах")) << merged[0].toStdString();
}
