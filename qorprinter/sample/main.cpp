// qor-sample: writes a sample results file of one school, for trying the program and for tests
// and benchmarks.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "db/database_error.h"
#include "db/engine_lifetime.h"
#include "sample_results.h"

// Returns 0 on success and 2 on bad arguments, after printing the help text to stderr. Returns 1
// on a database or other error, and 128 plus the signal number when a termination signal cut the
// writing short, as shells report signals (SIGTERM 15 gives 143).
int main(int argc, char* argv[]) {
  // First, before any thread starts: see engine_lifetime.h.
  qor::db::EngineLifetime engine;
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a sample results file (.qor)."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("The results file to write."));
  const QCommandLineOption participants(QStringLiteral("participants"),
                                        QStringLiteral("Number of participants (default 60)."),
                                        QStringLiteral("N"), QStringLiteral("60"));
  const QCommandLineOption charset(
      QStringLiteral("charset"),
      QStringLiteral("Character set of the text columns: WIN1251 (default), UTF8 or NONE."),
      QStringLiteral("name"), QStringLiteral("WIN1251"));
  const QCommandLineOption overwrite(QStringLiteral("overwrite"),
                                     QStringLiteral("Replace the file when it exists."));
  parser.addOptions({participants, charset, overwrite});
  parser.process(application);

  const QStringList files = parser.positionalArguments();
  bool countOk = false;
  qor::sample::SampleOptions options;
  // Text that is not a number, such as "abc", clears countOk. Counts below 1 are rejected here,
  // though the school itself is still built with at least 14 participants.
  options.participants = parser.value(participants).toInt(&countOk);
  // Upper-cased so that "utf8" is accepted as UTF8.
  options.characterSet = parser.value(charset).toUpper();
  if (files.size() != 1 || !countOk || options.participants < 1 ||
      !QStringList{"WIN1251", "UTF8", "NONE"}.contains(options.characterSet)) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
  }
  try {
    // The result of the removal is not checked: a file that is still there makes
    // writeSampleResults throw.
    if (parser.isSet(overwrite)) QFile::remove(files[0]);
    qor::sample::writeSampleResults(files[0], options);
  } catch (const qor::db::DatabaseError& error) {
    std::fprintf(stderr, "qor-sample: %s\n", qPrintable(error.message()));
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qor-sample: %s\n", error.what());
    if (const int signal = qor::db::EngineLifetime::terminationSignal()) return 128 + signal;
    return 1;
  }
  return 0;
}
