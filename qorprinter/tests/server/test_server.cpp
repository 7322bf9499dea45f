/*
 * Reads the private server's settings from environment variables at each call and drives the
 * server from outside through two child processes: isql-fb, run as SYSDBA against databaseName(),
 * to read rows back or put data back, and a control script to stop and start it. Both helpers
 * throw std::runtime_error when the child fails.
 */
#include "test_server.h"

#include <QProcess>

#include <csignal>
#include <stdexcept>

namespace qor::test {
namespace {

QString variable(const char* name) {
  return qEnvironmentVariable(name);
}

QString runIsql(const QString& input) {
  QProcess isql;
  isql.start(QStringLiteral("isql-fb"),
             {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
              QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"),
              variable("QOR_TEST_SERVER_SYSDBA_PASSWORD"), TestServer::databaseName()});
  isql.write(input.toUtf8());
  isql.closeWriteChannel();
  // Waits up to sixty seconds; a run still going then, or one ending with a non-zero code, throws
  // with isql-fb's error output.
  if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
    throw std::runtime_error("isql-fb failed: " + isql.readAllStandardError().toStdString());
  // Any text on standard error also counts as a failure, even when the exit code was 0.
  const QByteArray errors = isql.readAllStandardError();
  if (!errors.isEmpty()) throw std::runtime_error("isql-fb: " + errors.toStdString());
  return QString::fromUtf8(isql.readAllStandardOutput());
}

void control(const QString& command) {
  QProcess script;
  // This process blocks the termination signals (the engine's lifetime owner does), and a child
  // started here would pass that on to the server it starts: a server deaf to SIGTERM, which the
  // next stop then has to kill after a long wait. The script and the server get them unblocked.
  script.setChildProcessModifier([] {
    sigset_t termination;
    sigemptyset(&termination);
    // Unblocking happens in the child before the script runs, so this process keeps its own mask.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&termination, signal);
    pthread_sigmask(SIG_UNBLOCK, &termination, nullptr);
  });
  script.setProcessChannelMode(QProcess::ForwardedChannels);
  script.start(variable("QOR_TEST_SERVER_CONTROL"), {command});
  // No time limit here, since stop() and start() return only once the script has finished.
  if (!script.waitForFinished(-1) || script.exitStatus() != QProcess::NormalExit ||
      script.exitCode() != 0)
    throw std::runtime_error("the test server did not " + command.toStdString());
}

}  // namespace

bool TestServer::available() {
  // An unset or empty QOR_TEST_SERVER means no server, so REQUIRE_TEST_SERVER skips the test.
  return !variable("QOR_TEST_SERVER").isEmpty();
}

QString TestServer::host() {
  return variable("QOR_TEST_SERVER");
}

int TestServer::port() {
  // toInt() gives 0 when the variable is unset or not a number.
  return variable("QOR_TEST_SERVER_PORT").toInt();
}

QString TestServer::databasePath() {
  return variable("QOR_TEST_SERVER_DATABASE");
}

QString TestServer::databaseName() {
  return host() + u':' + databasePath();
}

db::Login TestServer::ordinaryLogin() {
  return {variable("QOR_TEST_SERVER_USER"), variable("QOR_TEST_SERVER_PASSWORD")};
}

void TestServer::stop() {
  control(QStringLiteral("stop"));
}

void TestServer::start() {
  control(QStringLiteral("start"));
}

QStringList TestServer::isqlRows(const QString& select) {
  // With headings off only data lines remain; each non-blank line, whitespace collapsed, becomes
  // one row.
  const QString output =
      runIsql(QStringLiteral("set heading off;\n") + select + QStringLiteral(";\n"));
  QStringList rows;
  for (const QString& line : output.split(u'\n')) {
    const QString row = line.simplified();
    if (!row.isEmpty()) rows << row;
  }
  return rows;
}

void TestServer::isqlRun(const QString& statements) {
  // The caller ends its last statement with ';', since only a newline separates it from the
  // appended commit.
  runIsql(statements + QStringLiteral("\ncommit;\n"));
}

}  // namespace qor::test
