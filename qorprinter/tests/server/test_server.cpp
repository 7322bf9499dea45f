#include "test_server.h"

#include <QProcess>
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
  if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
    throw std::runtime_error("isql-fb failed: " + isql.readAllStandardError().toStdString());
  const QByteArray errors = isql.readAllStandardError();
  if (!errors.isEmpty()) throw std::runtime_error("isql-fb: " + errors.toStdString());
  return QString::fromUtf8(isql.readAllStandardOutput());
}

void control(const QString& command) {
  if (QProcess::execute(variable("QOR_TEST_SERVER_CONTROL"), {command}) != 0)
    throw std::runtime_error("the test server did not " + command.toStdString());
}

}  // namespace

bool TestServer::available() {
  return !variable("QOR_TEST_SERVER").isEmpty();
}

QString TestServer::host() {
  return variable("QOR_TEST_SERVER");
}

int TestServer::port() {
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
  runIsql(statements + QStringLiteral("\ncommit;\n"));
}

}  // namespace qor::test
