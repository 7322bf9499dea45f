// The declension rules against the public reference data of declined names, when it lies beside
// the project (reference_forms.h says where; the tests skip without it).
#include <gtest/gtest.h>

#include <memory>

#include "dictionary.h"
#include "reference_forms.h"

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
    Forms = reference::ReadForms(reference::DataFolder());
    if (Forms.empty())
      GTEST_SKIP() << "no reference data in " << reference::DataFolder()
                   << " (set NUVAR_REFERENCE_DATA to its folder)";
  }
  std::vector<Form> Forms;
};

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
