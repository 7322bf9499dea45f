// Runs qor-report, the command-line renderer, as a user runs it from a shell, and keeps what it
// said on its two streams and how it ended.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qor::test {

struct CliRun {
  int exitCode = -1;  // -1 when it crashed or was still running after two minutes
  QString out, err;
};

inline CliRun runCli(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(QOR_REPORT_CLI), arguments);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace qor::test
