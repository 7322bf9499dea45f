#pragma once

#include <QString>

namespace qor::db {

// The user name and password the connection logs in with. The embedded engine ignores them; a
// server checks them against its own users, so a region's server can give the schools an
// ordinary user with rights on the results tables only.
struct Login {
  QString user;
  QString password;

  bool operator==(const Login&) const = default;
};

// The login of a results file when nothing names another one.
Login builtInLogin();

// The login to use: each of the two values as the configuration gives it, else from the engine's
// usual ISC_USER and ISC_PASSWORD environment variables, else the built-in one.
Login effectiveLogin(const Login& configured);

}  // namespace qor::db
