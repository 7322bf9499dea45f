#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace qor::db {

class ResultsDatabase;
class Transaction;

// Splits a statement with named parameters (":Name") into the positional form the engine takes
// ("?") and the parameter names in order. Colons inside quoted strings, quoted identifiers and
// comments are left alone.
struct PositionalSql {
  QString text;
  QStringList parameterNames;
};
PositionalSql toPositionalSql(const QString& sql);

// One statement prepared on the connection, run any number of times on a transaction. The data
// sets, update objects and the sample generator all go through it.
class PreparedStatement {
 public:
  // Prepares `sql` (with named parameters) on `transaction`, starting it when needed.
  PreparedStatement(Transaction& transaction, const QString& sql);
  ~PreparedStatement();
  PreparedStatement(const PreparedStatement&) = delete;
  PreparedStatement& operator=(const PreparedStatement&) = delete;

  const QStringList& parameterNames() const;
  // Output column names; empty for a statement without a result set.
  const QStringList& columnNames() const;

  // Runs the statement with the parameter values in the order of parameterNames(); a null
  // QVariant stands for SQL NULL. Returns the number of rows inserted, updated or deleted.
  int execute(const QVector<QVariant>& parameters = {});
  // Runs a SELECT and fetches every row.
  QVector<QVector<QVariant>> fetchAll(const QVector<QVariant>& parameters = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qor::db
