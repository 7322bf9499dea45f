#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "db/database_error.h"
#include "db/prepared_statement.h"
#include "db/query.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "db/update_object.h"
#include "support/sample_files.h"

namespace qor::test {

// A fresh sample results file per test and the shared connection set up as the program sets it.
class ResultsFileTest : public ::testing::Test {
 protected:
  explicit ResultsFileTest(sample::SampleOptions options = {}) {
    file = copySampleFile(dir.filePath(QStringLiteral("school.qor")), options);
    database.setDatabaseName(file);
  }

  db::Query* query(const QString& name, const QStringList& sql) {
    auto* q = new db::Query(&database, name, &database);
    q->setSql(sql);
    return q;
  }

  QTemporaryDir dir;
  QString file;
  db::ResultsDatabase database;
};

}  // namespace qor::test
