#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "db/login.h"

namespace qor::test {

// The private Firebird server that scripts/firebird-test-server starts for these tests, with a copy
// of a generated results file and an ordinary user with rights on the results tables. Tests that
// need it are skipped when it is not running.
class TestServer {
 public:
  static bool available();

  static QString host();  // "127.0.0.1/port"
  static int port();
  static QString databasePath();  // the results file's path on the server
  static QString databaseName();  // "127.0.0.1/port:path"
  static db::Login ordinaryLogin();

  // Stops the server (a lost server) and starts it again; start() waits until it listens.
  static void stop();
  static void start();

  // Rows of a select run by isql-fb as the administrator through the server, as texts trimmed of
  // the column padding: what the program wrote, read back by another client.
  static QStringList isqlRows(const QString& select);
  // Runs statements by isql-fb as the administrator, to put the file back as a test needs it.
  static void isqlRun(const QString& statements);
};

// Skips the test when no server was started for the tests.
#define REQUIRE_TEST_SERVER()                \
  if (!::qor::test::TestServer::available()) \
  GTEST_SKIP() << "no test server: run the tests through scripts/test-server"
}  // namespace qor::test
