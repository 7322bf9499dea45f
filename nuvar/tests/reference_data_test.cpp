// The declension rules against the public reference data of declined names, when it lies beside
// the project (reference_forms.h says where; the tests skip without it).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dictionary.h"
#include "reference_forms.h"
#include "test_files.h"

namespace nuvar::detail {
namespace {

using reference::Form;

std::string Describe(CallContext& Context, const Form& Row) {
  return Utf16ToUtf8(Row.Lemma) + " case " + std::to_string(Row.Case) + ": " +
         Utf16ToUtf8(reference::Decline(Context, Row)) + ", expected " + Utf16ToUtf8(Row.Expected);
}

class ReferenceData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(reference::DataFolder()))
      GTEST_SKIP() << "no reference data in " << reference::DataFolder()
                   << " (set NUVAR_REFERENCE_DATA to its folder)";
    // A folder that is there but reads as nothing is a fault, not a reason to skip.
    Forms = reference::ReadForms(reference::DataFolder());
    ASSERT_FALSE(Forms.empty()) << "cannot read the reference data in " << reference::DataFolder();
  }
  std::vector<Form> Forms;
};

void WriteGzip(const std::filesystem::path& Path, std::string_view Text) {
  std::unique_ptr<gzFile_s, int (*)(gzFile)> File(gzopen(Path.string().c_str(), "wb"), gzclose);
  ASSERT_TRUE(File);
  ASSERT_EQ(gzwrite(File.get(), Text.data(), static_cast<unsigned>(Text.size())),
            static_cast<int>(Text.size()));
}

// The files are read as their headers describe them: the header line is skipped, names given for
// either sex are left out, case names and sexes map to ours, a last line without its line feed
// still counts.
TEST(ReferenceForms, ReadAsTheirHeadersSay) {
  const std::filesystem::path Dir = test::TestDir();
  WriteGzip(Dir / "firstnames.tsv.gz",
            "lemma\tword\tgrammemes\n"
            "ИВАН\tИВАНОМ\tмр,ед,тв\n"
            "САША\tСАШИ\tмр-жр,ед,рд\n"
            "АННА\tАННЕ\tжр,ед,пр\r\n");
  WriteGzip(Dir / "surnames.tsv.gz",
            "kind\tsex\tlemma\tcase\texpected\n"
            "surname\tf\tИванова\t4\tИванову\n"
            "patronymic\tm\tИванович\t2\tИвановича");
  const std::vector<Form> Forms = reference::ReadForms(Dir.string());
  ASSERT_EQ(Forms.size(), 4u);
  const auto Expect = [&](size_t I, reference::NameKind Kind, Sex PersonSex, int Case,
                          std::u16string_view Expected) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Forms[I].Kind, Kind);
    EXPECT_EQ(Forms[I].PersonSex, PersonSex);
    EXPECT_EQ(Forms[I].Case, Case);
    EXPECT_EQ(Utf16ToUtf8(Forms[I].Expected), Utf16ToUtf8(Expected));
  };
  Expect(0, reference::NameKind::FirstName, Sex::Male, kInstrumental, u"ИВАНОМ");
  Expect(1, reference::NameKind::FirstName, Sex::Female, kPrepositional, u"АННЕ");
  Expect(2, reference::NameKind::Surname, Sex::Female, kAccusative, u"Иванову");
  Expect(3, reference::NameKind::Patronymic, Sex::Male, kGenitive, u"Ивановича");
  // Without one of the files there is nothing to measure.
  std::filesystem::remove(Dir / "surnames.tsv.gz");
  EXPECT_TRUE(reference::ReadForms(Dir.string()).empty());
}

// The shipped dictionary must never make a result worse: a form the rules alone decline right
// stays right with it. Its entries are for names no rule can tell, and a name the rules already
// get right has no business there.
TEST_F(ReferenceData, ShippedDictionaryMakesNoFormWorse) {
  CallContext With(std::make_shared<const ExceptionDictionary>(Utf8ToUtf16(NUVAR_SOURCE_DICT),
                                                               DictionarySettings{}));
  ASSERT_TRUE(With.Dic().Loaded());
  CallContext Without(std::make_shared<const ExceptionDictionary>());
  for (const Form& Row : Forms) {
    if (!reference::DeclinesRight(Without, Row)) continue;
    EXPECT_TRUE(reference::DeclinesRight(With, Row))
        << "the dictionary spoils " << Describe(With, Row);
  }
}

// A patronymic tells the sex of its bearer, and its ending the case of the whole name: every one
// of the data's patronymics and their forms must read right.
TEST_F(ReferenceData, PatronymicsTellTheSexAndTheCase) {
  for (const reference::PatronymicSex& Row :
       reference::ReadPatronymicSexes(reference::DataFolder()))
    EXPECT_TRUE(reference::SexRight(Row)) << "sex read wrong: " << Utf16ToUtf8(Row.Lemma);
  CallContext Context(std::make_shared<const ExceptionDictionary>());
  const reference::FormsByName Names(Forms);
  for (const Form& Row : Forms) {
    if (Row.Kind != reference::NameKind::Patronymic) continue;
    EXPECT_TRUE(reference::CaseDetectedRight(Context, Names, Row))
        << "case read wrong: " << Utf16ToUtf8(Row.Expected) << ", case " << Row.Case;
  }
}

}  // namespace
}  // namespace nuvar::detail
