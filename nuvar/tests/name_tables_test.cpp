// The declension rules against our tables of names, with and without the shipped dictionary.
#include <gtest/gtest.h>

#include <memory>

#include "dictionary.h"
#include "name_tables.h"

namespace nuvar::detail {
namespace {

using tables::Kinds;
using tables::NameKind;
using tables::NameRow;

std::vector<NameRow> Table(const NameKind& Kind) {
  return tables::ReadTable(std::string(NUVAR_TEST_DATA) + "/" + std::string(Kind.File));
}

CallContext Shipped() {
  return CallContext(std::make_shared<const ExceptionDictionary>(Utf8ToUtf16(NUVAR_SOURCE_DICT),
                                                                 DictionarySettings{}));
}

CallContext WithoutDictionary() {
  return CallContext(std::make_shared<const ExceptionDictionary>());
}

std::string Describe(const NameRow& Row, const std::vector<int>& Cases) {
  std::string Text = Row.Forms[0] + ", wrong in case";
  for (int Case : Cases) {
    Text += ' ';
    Text += std::to_string(Case);
  }
  return Text;
}

// Every row of every table comes out right with the dictionary that ships with the library; the
// score of each kind is printed for the record.
TEST(NameTables, DeclineRightWithTheShippedDictionary) {
  CallContext Context = Shipped();
  ASSERT_TRUE(Context.Dic().Loaded());
  for (const NameKind& Kind : Kinds) {
    SCOPED_TRACE(Kind.Title);
    const std::vector<NameRow> Rows = Table(Kind);
    ASSERT_FALSE(Rows.empty()) << Kind.File;
    for (const NameRow& Row : Rows) {
      const std::vector<int> Wrong = tables::WrongCases(Context, Kind, Row);
      EXPECT_TRUE(Wrong.empty()) << Describe(Row, Wrong);
    }
    const tables::Score S = tables::Measure(Context, Kind, Rows);
    std::cout << "  " << Kind.Title << ": " << S.Right << " of " << S.Rows << " right\n";
  }
}

// The shipped dictionary must never make a result worse: a row the rules alone decline right
// stays right with it.
TEST(NameTables, ShippedDictionaryMakesNoRowWorse) {
  CallContext With = Shipped();
  CallContext Without = WithoutDictionary();
  for (const NameKind& Kind : Kinds) {
    SCOPED_TRACE(Kind.Title);
    for (const NameRow& Row : Table(Kind)) {
      if (!tables::WrongCases(Without, Kind, Row).empty()) continue;
      const std::vector<int> Wrong = tables::WrongCases(With, Kind, Row);
      EXPECT_TRUE(Wrong.empty()) << "the dictionary spoils " << Describe(Row, Wrong);
    }
  }
}

// A row with a missing form would pass unnoticed where the decliner also gives an empty text.
TEST(NameTables, EveryRowHasItsSixForms) {
  for (const NameKind& Kind : Kinds)
    for (const NameRow& Row : Table(Kind))
      for (const std::string& Form : Row.Forms) EXPECT_FALSE(Form.empty()) << Row.Forms[0];
  EXPECT_TRUE(tables::ReadTable(std::string(NUVAR_TEST_DATA) + "/missing.tsv").empty());
}

}  // namespace
}  // namespace nuvar::detail
