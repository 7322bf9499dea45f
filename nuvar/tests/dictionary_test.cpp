/*
 * Tests ExceptionDictionary and DictionaryHolder. ExceptionDictionary decodes dictionary text,
 * splits it into sections and keeps each section's entries lower-cased, sorted and without
 * repeats. Present looks words up case-insensitively, and some sections treat a leading "*" as a
 * suffix mask. GetRightPart resolves "left = right" pairs, and AccentInfo tells which vowel is
 * stressed. Most tests build the dictionary from text with test::LoadDictionary; others read real
 * files, including the shipped one. DictionaryHolder hands out shared snapshots and swaps in a
 * whole new dictionary on SetDictionary or UpdateExceptions, so a snapshot taken earlier stays
 * usable.
 */
#include "dictionary.h"

#include <gtest/gtest.h>

#include "dictionary_file.h"
#include "test_files.h"
#include "utf8.h"

namespace nuvar::detail {
namespace {

using test::LoadDictionary;

TEST(DictionaryLookup, WordsAndMasksOfASection) {
  const ExceptionDictionary Dic = LoadDictionary(
      u"[LastName]\n"
      u"иванов\n"
      u"*ых\n"
      u"\n"
      u"[BaseNonRussian]\n"
      u"*ых\n");
  // "*ых" in LastName matches any word ending in "ых", including "ых" itself with an empty prefix.
  // "х" is shorter than the mask's tail, so it does not match.
  const struct {
    std::u16string_view Word;
    Section Where;
    bool Present;
  } Cases[] = {
      {u"ИВАНОВ", Section::LastName, true},
      {u"Седых", Section::LastName, true},
      {u"ых", Section::LastName, true},
      {u"Петров", Section::LastName, false},
      {u"х", Section::LastName, false},  // a mask longer than the word never matches
      // Sections without masks take "*" literally.
      {u"Седых", Section::BaseNonRussian, false},
      {u"*ых", Section::BaseNonRussian, true},
  };
  for (const auto& C : Cases) {
    // Sections is indexed by the enum's numeric value, which gives the header name for the trace.
    SCOPED_TRACE(Utf16ToUtf8(C.Word) + " in " + Utf16ToUtf8(Sections[size_t(C.Where)].Name));
    EXPECT_EQ(Dic.Present(C.Word, C.Where), C.Present);
  }
}

TEST(DictionaryLookup, DoubleStarMatchesEveryWord) {
  // "**" matches any word of its own section, the empty one included, but nothing in other
  // sections.
  const ExceptionDictionary Dic = LoadDictionary(u"[FirstNameW]\n**\n");
  EXPECT_TRUE(Dic.Present(u"Мария", Section::FirstNameW));
  EXPECT_TRUE(Dic.Present(u"", Section::FirstNameW));
  EXPECT_FALSE(Dic.Present(u"Мария", Section::FirstNameM));
}

TEST(DictionaryLookup, PairsGiveTheirRightHandSide) {
  const ExceptionDictionary Dic = LoadDictionary(
      u"[FirstNameParallelForms]\n"
      u"Лев = Льв ; the stem that is declined\n"
      u"павел\n"
      u"[HyphenAbbreviation]\n"
      u"зам=заместитель\n");
  // The blanks around "=" and the ";" note are dropped, and the right side comes back lower-cased.
  EXPECT_EQ(Dic.GetRightPart(u"Лев", Section::FirstNameParallelForms), u"льв");
  // A word with no pair comes back as its own lower-case form rather than empty.
  EXPECT_EQ(Dic.GetRightPart(u"Пётр", Section::FirstNameParallelForms), u"пётр");
  // An entry without "=" is not a pair.
  EXPECT_EQ(Dic.GetRightPart(u"Павел", Section::FirstNameParallelForms), u"павел");
  EXPECT_EQ(Dic.GetRightPart(u"ЗАМ", Section::HyphenAbbreviation), u"заместитель");
}

TEST(DictionaryLookup, AccentTellsWhichVowelIsStressed) {
  struct Case {
    std::u16string_view Entry;
    DictionarySettings Settings;
    int Expected;
  };
  // The number counts vowels from the end of the word. In "Кузнец", е is 1 and у is 2; 0 means no
  // entry matched. With the default settings the mark stands before the stressed vowel, while
  // {u'\'', true} puts it after the vowel. The mask row shows that the mark can sit inside the
  // mask's tail.
  const Case Cases[] = {
      {u"кузн\"ец", {}, 1},           {u"к\"узнец", {}, 2}, {u"молоток", {}, 0},
      {u"кузне'ц", {u'\'', true}, 1},                     // mark after the vowel
      {u"ку'знец", {u'\'', true}, 2}, {u"*\"ец", {}, 1},  // accent entries may be masks
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(Utf16ToUtf8(C.Entry));
    const ExceptionDictionary Dic =
        LoadDictionary(u"[Accent]\n" + std::u16string(C.Entry) + u"\n", C.Settings);
    EXPECT_EQ(Dic.AccentInfo(u"Кузнец"), C.Expected);
  }
  // A word with no vowels gives 0.
  EXPECT_EQ(LoadDictionary(u"[Accent]\n\"\n").AccentInfo(u"мгн"), 0);  // no vowels
}

TEST(DictionaryFormat, SectionBoundariesAndComments) {
  const ExceptionDictionary Dic = LoadDictionary(
      u"иванов\n"  // outside any section
      u"[LastName]\n"
      u"; a comment does not end the section\n"
      u"  петров  \n"
      u"сидоров\t; note after a tab\n"
      u"фон дер  хаген\n"
      u"\n"
      u"кузнецов\n"  // after the blank line: no section
      u"[LastNameW]\n"
      u"смирнова\n"
      u"[FirstNameM]\n"
      u"лука\n"
      u"[FirstNameM]\n"  // a repeated header is not read
      u"фома\n");
  const SectionEntries& LastName = Dic.SectionList(Section::LastName);
  // Lines before the first header are dropped, and a ";" line does not end the section. Blanks and
  // a tab note are stripped, inner spaces are removed ("фон дер  хаген" becomes "фондерхаген"),
  // and the blank line ends the section.
  EXPECT_EQ(LastName.Entries, (std::vector<std::u16string>{u"петров", u"сидоров", u"фондерхаген"}));
  EXPECT_TRUE(Dic.Present(u"Смирнова", Section::LastNameW));
  EXPECT_TRUE(Dic.Present(u"Лука", Section::FirstNameM));
  // Entries under the repeated [FirstNameM] belong to no section, so "фома" is never stored.
  EXPECT_FALSE(Dic.Present(u"Фома", Section::FirstNameM));
  EXPECT_FALSE(Dic.Present(u"Кузнецов", Section::LastName));
  EXPECT_FALSE(Dic.Present(u"Иванов", Section::LastName));
}

TEST(DictionaryFormat, HeadersMustBeExact) {
  const ExceptionDictionary Dic = LoadDictionary(
      u"[LastName] \n"
      u"петров\n"
      u"[lastnamew]\n"
      u"смирнова\n"
      u"[FirstNameM]\r\n"
      u"лука\r\n");
  // A trailing blank or a change of letter case makes a line no header, so "петров" and "смирнова"
  // fall outside any section.
  EXPECT_FALSE(Dic.Present(u"петров", Section::LastName));
  EXPECT_FALSE(Dic.Present(u"смирнова", Section::LastNameW));
  EXPECT_TRUE(Dic.Present(u"лука", Section::FirstNameM));  // CR LF line ends are fine
}

TEST(DictionaryFormat, EntriesAreSortedWithoutRepeatsMasksFirst) {
  const ExceptionDictionary Dic =
      LoadDictionary(u"[LastName]\nЯковлев\n*ых\nабрамов\nЯКОВЛЕВ\n*их\n");
  // The two spellings of "яковлев" merge into one lower-case entry. Masks come first because "*"
  // sorts before every Cyrillic letter.
  EXPECT_EQ(Dic.SectionList(Section::LastName).Entries,
            (std::vector<std::u16string>{u"*их", u"*ых", u"абрамов", u"яковлев"}));
}

TEST(DictionaryFormat, DecodesWindows1251AndUtf8WithByteOrderMark) {
  // "[LastName]" then "Ёлкин" and "Эрнст" in Windows-1251.
  const std::string Cp1251 = "[LastName]\r\n\xA8\xEB\xEA\xE8\xED\r\n\xDD\xF0\xED\xF1\xF2\r\n";
  EXPECT_EQ(SplitLines(DecodeDictionaryText(Cp1251)),
            (std::vector<std::u16string>{u"[LastName]", u"Ёлкин", u"Эрнст"}));
  EXPECT_EQ(DecodeDictionaryText("\xEF\xBB\xBF[LastName]\nЁлкин\n"), u"[LastName]\nЁлкин\n");
  // Bytes that stand for no character become replacement characters; nothing is lost around them.
  EXPECT_EQ(DecodeDictionaryText("a\x98z"), u"a\uFFFDz");
  // The literal is split so that the hex escape "\xBF" does not take in the "a" that follows it.
  // After a byte order mark the text is read as UTF-8, and a bad byte or an incomplete sequence at
  // the end each becomes one U+FFFD.
  EXPECT_EQ(DecodeDictionaryText("\xEF\xBB\xBF"
                                 "a\xFFz\xD0"),
            u"a\uFFFDz\uFFFD");
}

TEST(DictionaryFormat, Utf8FileLoads) {
  const std::string Path = test::WriteFile("utf8.dic", "\xEF\xBB\xBF[LastName]\n\xD0\x81лкин\n");
  const ExceptionDictionary Dic(Utf8ToUtf16(Path), {});
  EXPECT_TRUE(Dic.Loaded());
  // The upper-case query finds the entry, so matching ignores case across the decoded letters as
  // well.
  EXPECT_TRUE(Dic.Present(u"ЁЛКИН", Section::LastName));
}

TEST(DictionaryFile, MissingOrUnnamedFileGivesAnEmptyDictionary) {
  const std::string Missing = (test::TestDir() / "missing.dic").string();
  // A missing path and an empty name both give an unloaded dictionary. That dictionary still
  // reports the name it was given and answers lookups as if it were empty.
  for (const std::u16string& Name : {Utf8ToUtf16(Missing), std::u16string()}) {
    const ExceptionDictionary Dic(Name, {});
    EXPECT_FALSE(Dic.Loaded());
    EXPECT_EQ(Dic.FileName(), Name);
    EXPECT_FALSE(Dic.Present(u"петров", Section::LastName));
    EXPECT_EQ(Dic.GetRightPart(u"Лев", Section::FirstNameParallelForms), u"лев");
    EXPECT_EQ(Dic.AccentInfo(u"кузнец"), 0);
  }
  // A folder cannot be read as a dictionary.
  EXPECT_FALSE(ExceptionDictionary(Utf8ToUtf16(test::TestDir().string()), {}).Loaded());
}

TEST(DictionaryHolder, ReloadSwapsInTheNewFileWhole) {
  const std::string First = test::WriteDictionary(u"[LastName]\nпетров\n", "first.dic");
  const std::string Second = test::WriteDictionary(u"[LastName]\nсидоров\n", "second.dic");
  // The holder is built from a file name and accent settings, the same pair FindExceptionsFile
  // returns.
  DictionaryHolder Holder({Utf8ToUtf16(First), {}});
  const std::shared_ptr<const ExceptionDictionary> Before = Holder.Snapshot();
  // SetDictionary replaces the shared pointer rather than the dictionary behind it, so Before
  // still points at the first file's contents.
  EXPECT_TRUE(Holder.SetDictionary(Utf8ToUtf16(Second)));
  // A call that took its snapshot before the reload keeps its dictionary.
  EXPECT_TRUE(Before->Present(u"петров", Section::LastName));
  EXPECT_TRUE(Holder.Snapshot()->Present(u"сидоров", Section::LastName));
  EXPECT_FALSE(Holder.Snapshot()->Present(u"петров", Section::LastName));

  // The file is read again on UpdateExceptions.
  test::WriteDictionary(u"[LastName]\nкозлов\n", "second.dic");
  // UpdateExceptions reads the file name held now, which picks up the rewritten second.dic.
  EXPECT_TRUE(Holder.UpdateExceptions());
  EXPECT_TRUE(Holder.Snapshot()->Present(u"козлов", Section::LastName));
}

TEST(DictionaryHolder, PathThatDoesNotExistOrEmptyPathUnloads) {
  DictionaryHolder Holder({Utf8ToUtf16(test::WriteDictionary(u"[LastName]\nпетров\n")), {}});
  const std::u16string Missing = u"/no/such/folder/Except.dic";
  EXPECT_FALSE(Holder.SetDictionary(Missing));
  // The missing name is kept as the current file name, and the previous dictionary is dropped
  // rather than kept.
  EXPECT_EQ(Holder.Snapshot()->FileName(), Missing);
  EXPECT_FALSE(Holder.Snapshot()->Present(u"петров", Section::LastName));
  // Rereading a file that still does not exist fails again.
  EXPECT_FALSE(Holder.UpdateExceptions());

  EXPECT_FALSE(Holder.SetDictionary(u""));
  EXPECT_EQ(Holder.Snapshot()->FileName(), u"");
  EXPECT_FALSE(Holder.Snapshot()->Present(u"петров", Section::LastName));
}

TEST(DictionaryHolder, KeepsItsAccentSettingsAcrossReloads) {
  const std::string Path = test::WriteDictionary(u"[Accent]\nкузне'ц\n");
  DictionaryHolder Holder({u"", {u'\'', true}});
  Holder.SetDictionary(Utf8ToUtf16(Path));
  // The settings given at construction apply to a dictionary loaded later: a mark after е gives 1.
  EXPECT_EQ(Holder.Snapshot()->AccentInfo(u"кузнец"), 1);
}

TEST(ShippedDictionary, LoadsEverySectionHeader) {
  // NUVAR_SOURCE_DICT names the shipped dictionary file. Each header must appear as a line of its
  // own after decoding.
  const std::string Bytes = *ReadFileBytes(NUVAR_SOURCE_DICT);
  const std::vector<std::u16string> Lines = SplitLines(DecodeDictionaryText(Bytes));
  for (const SectionInfo& Info : Sections) {
    SCOPED_TRACE(Utf16ToUtf8(Info.Name));
    EXPECT_NE(std::find(Lines.begin(), Lines.end(), u"[" + std::u16string(Info.Name) + u"]"),
              Lines.end());
  }
  EXPECT_TRUE(ExceptionDictionary(Utf8ToUtf16(NUVAR_SOURCE_DICT), {}).Loaded());
}

}  // namespace
}  // namespace nuvar::detail
