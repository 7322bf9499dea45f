/*
 * Tests DeclensionError. MakeDeclensionError builds one from a ResultCode and the value that
 * caused it, and the check helpers throw it. The message embeds that value. InvalidCase converts
 * to -1, and what() yields the same text as the message. BufferTooSmall and Success give no error
 * object. CheckCaseNumber accepts 1 through 6.
 */
#include "errors.h"

#include <gtest/gtest.h>

namespace nuvar::detail {
namespace {

TEST(DeclensionError, MessagesCarryTheOffendingValue) {
  const std::optional<DeclensionError> Case = MakeDeclensionError(ResultCode::InvalidCase, u"7");
  ASSERT_TRUE(Case);
  EXPECT_EQ(Case->Message(), u"Недопустимое значение падежа (7)");
  EXPECT_EQ(ToInt(Case->Code()), -1);
  // EXPECT_STREQ compares what() byte for byte with the UTF-8 form of the same message.
  EXPECT_STREQ(Case->what(), "Недопустимое значение падежа (7)");
  EXPECT_FALSE(MakeDeclensionError(ResultCode::BufferTooSmall, u"x"));
  EXPECT_FALSE(MakeDeclensionError(ResultCode::Success, u""));
}

TEST(DeclensionError, CaseNumberAndSexChecks) {
  for (int32_t Valid = 1; Valid <= 6; ++Valid) EXPECT_NO_THROW(CheckCaseNumber(Valid));
  try {
    CheckCaseNumber(-12);
    FAIL() << "no error for case -12";
  } catch (const DeclensionError& Error) {
    EXPECT_EQ(Error.Message(), u"Недопустимое значение падежа (-12)");
    EXPECT_EQ(Error.Code(), ResultCode::InvalidCase);
  }
  try {
    RaiseInvalidSex(u"x");
  } catch (const DeclensionError& Error) {
    EXPECT_EQ(Error.Message(), u"Недопустимое значение рода ('x')");
    EXPECT_EQ(Error.Code(), ResultCode::InvalidSex);
  }
}

}  // namespace
}  // namespace nuvar::detail
