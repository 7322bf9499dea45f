#include "update_object.h"

#include "database_error.h"
#include "prepared_statement.h"
#include "results_database.h"

namespace qor::db {

UpdateObject::UpdateObject(const QString& modifySql, const QString& objectName, QObject* parent)
    : QObject(parent), modifySql_(modifySql) {
  setObjectName(objectName);
}

QStringList UpdateObject::parameterNames() const {
  return toPositionalSql(modifySql_).parameterNames;
}

void UpdateObject::apply(ResultsDatabase& database, const FieldLookup& lookup) const {
  Transaction& write = *database.writeTransaction();
  // A file deleted or replaced since it was opened takes no write: the engine would put it into
  // the file it still holds, which the user no longer sees.
  database.checkSameFile();
  write.startIfInactive();
  int changed = 0;
  try {
    PreparedStatement statement(write, modifySql_);
    QVector<QVariant> values;
    for (const QString& name : statement.parameterNames()) {
      const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
      const QString field = old ? name.mid(4) : name;
      const std::optional<QVariant> value = lookup(field, old);
      if (!value)
        throw DatabaseError(
            DatabaseError::Kind::Statement,
            QStringLiteral("Для параметра «%1» нет поля в наборе данных.").arg(name));
      values << *value;
    }
    changed = statement.execute(values);
  } catch (...) {
    try {
      write.commit();
    } catch (const DatabaseError&) {
      // The statement's own error is the one worth reporting.
    }
    throw;
  }
  // Committed in any case: a statement that changed several rows stays committed, and the
  // error below tells the user the file did not hold the one row the edit was meant for.
  write.commit();
  // The file may have gone while the statement ran; then the commit reached nothing.
  database.checkSameFile();
  if (changed != 1)
    throw DatabaseError(
        DatabaseError::Kind::UpdateCount,
        QStringLiteral("Ошибка сохранения: изменено записей — %1, а должна быть изменена ровно "
                       "одна. Проверьте файл с результатами.")
            .arg(changed));
}

}  // namespace qor::db
