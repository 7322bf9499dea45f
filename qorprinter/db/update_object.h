#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace qor::db {

class ResultsDatabase;

// The modify statement that writes an edited row back. Its named parameters (":Name") are filled
// from the row by field name, compared without regard to case; a parameter named "OLD_<field>"
// takes the field's value before the edit. Every row written must be exactly one row of the
// table: any other number of changed rows is an update error.
class UpdateObject : public QObject {
  Q_OBJECT

 public:
  UpdateObject(const QString& modifySql, const QString& objectName, QObject* parent = nullptr);

  const QString& modifySql() const { return modifySql_; }
  QStringList parameterNames() const;

  // Looks up a field's value (a null QVariant for SQL NULL): `old` asks for the value before
  // the edit. Returns no value when the row has no such field.
  using FieldLookup = std::function<std::optional<QVariant>(const QString& field, bool old)>;

  // Starts the write transaction when needed, runs the statement and commits the write
  // transaction in any case (so a statement that changed several rows stays committed), then
  // throws DatabaseError of kind UpdateCount unless exactly one row changed.
  void apply(ResultsDatabase& database, const FieldLookup& lookup) const;

 private:
  QString modifySql_;
};

}  // namespace qor::db
