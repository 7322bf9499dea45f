#include "column_sizes.h"

#include "prepared_statement.h"

namespace qor::db {

int textColumnLength(Transaction& transaction, const QString& table, const QString& column) {
  // Field types 14 and 37 are CHAR and VARCHAR. Files made before lengths were kept in characters
  // have only the length in bytes, which is the same for a one-byte character set.
  PreparedStatement statement(
      transaction,
      QStringLiteral("select coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) "
                     "from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                     "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                     "where r.RDB$RELATION_NAME = :TableName and r.RDB$FIELD_NAME = :ColumnName "
                     "and f.RDB$FIELD_TYPE in (14, 37)"));
  const QVector<QVector<QVariant>> rows = statement.fetchAll({table.toUpper(), column.toUpper()});
  return rows.isEmpty() ? 0 : rows[0].value(0).toInt();
}

}  // namespace qor::db
