#pragma once

#include <QString>

#include "sample/sample_results.h"

namespace qor::test {

// A sample results file made by the generator once per test program and option set, then
// copied for each test. Returns the path of the fresh copy at `target` (which must not exist).
QString copySampleFile(const QString& target, const sample::SampleOptions& options = {});

// Runs statements on a results file outside the program, to prepare a test case (a second
// Dest = 1 row, a dropped table...). Each statement is committed.
void runStatements(const QString& file, const QStringList& statements);

// The rows of a query on a results file, as text, for checking what the program wrote.
QVector<QStringList> queryRows(const QString& file, const QString& select);

}  // namespace qor::test
