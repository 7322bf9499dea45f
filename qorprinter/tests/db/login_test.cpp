// Which user name and password the connection logs in with.

#include <gtest/gtest.h>

#include "db/login.h"

namespace qor::test {
namespace {

// Each case gives the configured login, the values to put into ISC_USER and ISC_PASSWORD, and the
// login effectiveLogin must return. The what text also serves as the printed test name.
struct LoginCase {
  const char* what;
  db::Login configured;
  const char* iscUser;  // nullptr: the variable is not set
  const char* iscPassword;
  db::Login expected;
};

// Test names show the case, not its bytes.
void PrintTo(const LoginCase& c, std::ostream* os) {
  *os << c.what;
}

class EffectiveLoginTest : public ::testing::TestWithParam<LoginCase> {
 protected:
  // Clears both variables after every case so that a value set here cannot reach later tests in
  // the same process.
  void TearDown() override {
    qunsetenv("ISC_USER");
    qunsetenv("ISC_PASSWORD");
  }
};

TEST_P(EffectiveLoginTest, ConfigurationThenEnvironmentThenBuiltIn) {
  const LoginCase& c = GetParam();
  // Unset first, so a variable inherited from the shell running the tests cannot change the
  // result.
  qunsetenv("ISC_USER");
  qunsetenv("ISC_PASSWORD");
  if (c.iscUser) qputenv("ISC_USER", c.iscUser);
  if (c.iscPassword) qputenv("ISC_PASSWORD", c.iscPassword);
  EXPECT_EQ(db::effectiveLogin(c.configured), c.expected) << c.what;
}

// Computed once, before the cases below are built, because the last case expects only
// builtIn.password to be kept.
const db::Login builtIn = db::builtInLogin();

// Taken together, the cases pick user and password separately. A non-empty configured value comes
// first, then a non-empty variable, then the built-in value. For example, configured teacher with
// an empty password plus environment school/secret gives teacher/secret.
INSTANTIATE_TEST_SUITE_P(
    Sources, EffectiveLoginTest,
    ::testing::Values(
        LoginCase{"nothing given", {}, nullptr, nullptr, builtIn},
        LoginCase{"empty variables count as not set", {}, "", "", builtIn},
        LoginCase{"environment", {}, "school", "secret", {"school", "secret"}},
        LoginCase{"configuration wins", {"teacher", "pw"}, "school", "secret", {"teacher", "pw"}},
        LoginCase{
            "each value on its own", {"teacher", ""}, "school", "secret", {"teacher", "secret"}},
        LoginCase{"only a user", {}, "school", nullptr, {"school", builtIn.password}}));

}  // namespace
}  // namespace qor::test
