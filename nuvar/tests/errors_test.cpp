#include "errors.h"

#include <gtest/gtest.h>

namespace nuvar::detail {
namespace {

TEST(DeclenError, MessagesCarryTheOffendingValue) {
  const std::optional<EDeclenError> Case = CreateDeclenError(ecInvalidCase, u"7");
  ASSERT_TRUE(Case);
  EXPECT_EQ(Case->Message(), u"Недопустимое значение падежа (7)");
  EXPECT_EQ(Case->ErrorCode(), -1);
  EXPECT_STREQ(Case->what(), "Недопустимое значение падежа (7)");
  EXPECT_FALSE(CreateDeclenError(-3, u"x"));
  EXPECT_FALSE(CreateDeclenError(0, u""));
}

TEST(DeclenError, CaseNumberAndSexChecks) {
  for (int32_t Valid = 1; Valid <= 6; ++Valid) EXPECT_NO_THROW(CheckCaseNumber(Valid));
  try {
    CheckCaseNumber(-12);
    FAIL() << "no error for case -12";
  } catch (const EDeclenError& Error) {
    EXPECT_EQ(Error.Message(), u"Недопустимое значение падежа (-12)");
    EXPECT_EQ(Error.ErrorCode(), ecInvalidCase);
  }
  try {
    RaiseInvalidSex(u"x");
  } catch (const EDeclenError& Error) {
    EXPECT_EQ(Error.Message(), u"Недопустимое значение рода ('x')");
    EXPECT_EQ(Error.ErrorCode(), ecInvalidSex);
  }
}

}  // namespace
}  // namespace nuvar::detail
