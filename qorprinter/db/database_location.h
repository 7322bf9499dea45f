#pragma once

#include <QString>

namespace qor::db {

// Where a results database lives. Its name is written the way the Firebird client reads database
// names: a local file path, opened by the embedded engine, or a database on a server in one of
//   host:path              host/port:path          (a host name or an IPv4 address)
//   [ipv6]:path            [ipv6]/port:path
//   inet://host:port/path  (also inet4:// and inet6://; the port may be left out)
// Server names go to the client library unchanged.
bool isServerName(const QString& name);

// The host part of a server name ("127.0.0.1", "::1", "results.example"), for messages; empty for
// a local path.
QString serverHost(const QString& name);

// A location read from a configuration file made usable: a server name or an absolute path is
// taken as written; a relative file name is taken from `folder`.
QString resolveDatabaseName(const QString& configured, const QString& folder);

}  // namespace qor::db
