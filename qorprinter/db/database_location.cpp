#include "database_location.h"

#include <QDir>
#include <QRegularExpression>

namespace qor::db {
namespace {

// What a server name is made of, with the host in the first capture. The path after the colon
// (or after the URL's host and port) must not be empty.
const QRegularExpression& serverNamePattern() {
  static const QRegularExpression pattern(
      QStringLiteral("^(?:"
                     // inet://host:port/path, inet4://…, inet6://[ipv6]:port/path
                     "inet[46]?://(\\[[^\\]]+\\]|[^/:\\[\\]]+)(?::[^/]+)?/.+"
                     // [ipv6]:path and [ipv6]/port:path
                     "|(\\[[^\\]]+\\])(?:/[^/:]+)?:.+"
                     // host:path and host/port:path; a path that starts with '/' or '.' has
                     // no host, and an unfinished URL is no host name either
                     "|(?!inet[46]?://)([^/\\\\:.\\[\\]][^/\\\\:\\[\\]]*)(?:/[^/\\\\:]+)?:.+"
                     ")$"),
      QRegularExpression::DotMatchesEverythingOption);
  return pattern;
}

}  // namespace

bool isServerName(const QString& name) {
  return serverNamePattern().match(name.trimmed()).hasMatch();
}

QString serverHost(const QString& name) {
  const QRegularExpressionMatch match = serverNamePattern().match(name.trimmed());
  if (!match.hasMatch()) return {};
  for (int group = 1; group <= 3; ++group) {
    QString host = match.captured(group);
    if (host.isEmpty()) continue;
    if (host.startsWith(u'[')) host = host.mid(1, host.size() - 2);
    return host;
  }
  return {};
}

QString resolveDatabaseName(const QString& configured, const QString& folder) {
  const QString name = configured.trimmed();
  if (isServerName(name) || QDir::isAbsolutePath(name)) return name;
  // An empty name leaves the folder itself, which opening reports as "a folder, not a file".
  return folder + name;
}

}  // namespace qor::db
