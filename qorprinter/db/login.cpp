/*
 * Chooses the user and the password separately: the configured value first, then ISC_USER or
 * ISC_PASSWORD, then the built-in pair.
 */
#include "login.h"

#include <QProcessEnvironment>

namespace qor::db {
namespace {

// An empty string counts as not given, both in the configuration and in the environment.
QString firstGiven(const QString& configured, const char* variable, const QString& fallback) {
  if (!configured.isEmpty()) return configured;
  const QString fromEnvironment =
      QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(variable));
  return fromEnvironment.isEmpty() ? fallback : fromEnvironment;
}

}  // namespace

Login builtInLogin() {
  return {QStringLiteral("sysdba"), QStringLiteral("plumbgate")};
}

Login effectiveLogin(const Login& configured) {
  const Login builtIn = builtInLogin();
  return {firstGiven(configured.user, "ISC_USER", builtIn.user),
          firstGiven(configured.password, "ISC_PASSWORD", builtIn.password)};
}

}  // namespace qor::db
