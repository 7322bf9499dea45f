/*
 * Prepares and runs one SQL statement through the engine's DSQL calls. Named parameters such as
 * :name become ? markers, and the text is encoded to Windows-1251 and prepared on the transaction.
 * SqlArea then holds the described input and output areas together with their value buffers.
 * execute and fetchAll bind the values and run the statement, then close a select's cursor so the
 * same statement can run again; fetchAll also converts each fetched column to a QVariant. The
 * statement is dropped on destruction only while the database is still connected.
 */
#include "prepared_statement.h"

#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "database_error.h"
#include "engine_lock.h"
#include "engine_status.h"
#include "results_database.h"
#include "windows1251.h"

namespace qor::db {
namespace {

constexpr unsigned short kDialect = SQL_DIALECT_V6;
constexpr int kCharsetOctets = 1;  // binary strings: handed over as bytes

bool isIdentifierChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Text that toWindows1251 cannot encode becomes a Statement error that quotes the whole text.
QByteArray encodeText(const QString& text) {
  std::optional<QByteArray> bytes = toWindows1251(text);
  if (!bytes)
    throw DatabaseError(DatabaseError::Kind::Statement,
                        QStringLiteral("Текст «%1» содержит знаки, которые нельзя сохранить в "
                                       "файле результатов (кодировка Windows-1251).")
                            .arg(text));
  return *bytes;
}

// An XSQLDA with buffers for its values, owned together.
class SqlArea {
 public:
  explicit SqlArea(int capacity) { resize(capacity); }
  ~SqlArea() { std::free(area_); }
  SqlArea(const SqlArea&) = delete;
  SqlArea& operator=(const SqlArea&) = delete;

  // Frees the old area and starts from zeroed memory, so earlier descriptions and buffer pointers
  // are gone and the caller must describe again. A capacity of 0 or less still gets room for one
  // variable.
  void resize(int capacity) {
    std::free(area_);
    area_ = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(std::max(capacity, 1))));
    area_->version = SQLDA_VERSION1;
    area_->sqln = static_cast<short>(std::max(capacity, 1));
  }
  XSQLDA* get() { return area_; }
  int count() const { return area_->sqld; }
  // sqld is how many variables the engine described and sqln how many fit. A 20-column select
  // prepared into 16 slots needs more, so the area is resized to 20 and described again.
  bool needsMore() const { return area_->sqld > area_->sqln; }
  XSQLVAR& var(int i) { return area_->sqlvar[i]; }

  // Points every variable at a buffer of its described size.
  void allocateBuffers() {
    buffers_.assign(count(), {});
    indicators_.assign(count(), 0);
    for (int i = 0; i < count(); ++i) bind(i);
  }
  // Gives variable i a buffer of `size` bytes and its null indicator.
  char* bind(int i, std::size_t size = 0) {
    XSQLVAR& v = var(i);
    // The default size is the described length, plus 2 for a VARYING's length prefix: VARCHAR(10)
    // gives 12 bytes. Every buffer gets at least 8 bytes, which holds any fixed-size type read
    // back here.
    if (size == 0)
      size = static_cast<std::size_t>(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0);
    buffers_[i].assign(std::max<std::size_t>(size, 8), 0);
    v.sqldata = buffers_[i].data();
    v.sqlind = &indicators_[i];
    return buffers_[i].data();
  }
  // A null is reported only for a nullable variable (low bit of sqltype set) whose indicator is
  // -1.
  bool isNull(int i) const { return (area_->sqlvar[i].sqltype & 1) && indicators_[i] == -1; }
  void setNull(int i, bool null) { indicators_[i] = null ? -1 : 0; }

 private:
  XSQLDA* area_ = nullptr;
  std::vector<std::vector<char>> buffers_;
  std::vector<short> indicators_;
};

QDateTime toDateTime(const ISC_TIMESTAMP& stamp) {
  tm parts{};
  isc_decode_timestamp(&stamp, &parts);
  // The time part counts ten-thousandths of a second; the remainder within the second divided by
  // 10 gives milliseconds, so 123456789 % 10000 = 6789 becomes 678 ms.
  const int ms = static_cast<int>((stamp.timestamp_time % 10000) / 10);
  return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                   QTime(parts.tm_hour, parts.tm_min, parts.tm_sec, ms));
}

}  // namespace

// Scans once, copying quoted strings, quoted identifiers and comments unchanged, so a colon inside
// them is never a parameter. Each :name becomes ? and its name is recorded in order, so a name
// used twice appears twice. For example, "A = :id AND B = ':x'" becomes "A = ? AND B = ':x'" with
// names {id}.
PositionalSql toPositionalSql(const QString& sql) {
  PositionalSql result;
  result.text.reserve(sql.size());
  const int n = static_cast<int>(sql.size());
  for (int i = 0; i < n;) {
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {  // a quoted string or identifier, doubled quotes inside
      int j = i + 1;
      while (j < n && !(sql[j] == c && !(j + 1 < n && sql[j + 1] == c))) j += (sql[j] == c) ? 2 : 1;
      result.text += sql.mid(i, j + 1 - i);
      i = j + 1;
    } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {  // comment to the end of line
      int j = sql.indexOf(u'\n', i);
      if (j < 0) j = n;
      result.text += sql.mid(i, j - i);
      i = j;
    } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
      int j = sql.indexOf(QLatin1String("*/"), i + 2);
      j = j < 0 ? n : j + 2;
      result.text += sql.mid(i, j - i);
      i = j;
    } else if (c == u':' && i + 1 < n && isIdentifierChar(sql[i + 1])) {
      int j = i + 1;
      while (j < n && isIdentifierChar(sql[j])) ++j;
      result.parameterNames << sql.mid(i + 1, j - i - 1);
      result.text += u'?';
      i = j;
    } else {
      result.text += c;
      ++i;
    }
  }
  return result;
}

struct PreparedStatement::Impl {
  Transaction& transaction;
  ResultsDatabase& database;
  isc_stmt_handle statement = 0;
  QStringList parameterNames;
  QStringList columnNames;
  SqlArea input{8};
  SqlArea output{16};
  std::vector<short> inputTypes;  // the types the engine described for each parameter
  std::vector<short> inputSubtypes;

  Impl(Transaction& t) : transaction(t), database(*t.database()) {}

  void check(const ISC_STATUS* status) { detail::checkStatus(status, database.databaseName()); }

  void prepare(const QString& sql) {
    const PositionalSql positional = toPositionalSql(sql);
    parameterNames = positional.parameterNames;
    const QByteArray text = encodeText(positional.text);
    ISC_STATUS_ARRAY status;
    isc_db_handle db = database.engineHandle();
    isc_dsql_allocate_statement(status, &db, &statement);
    check(status);
    isc_tr_handle tr = transaction.engineHandle();
    isc_dsql_prepare(status, &tr, &statement, 0, text.constData(), kDialect, output.get());
    check(status);
    // The prepare described the output into 16 slots; a select with more columns is described
    // again into an area sized exactly.
    if (output.needsMore()) {
      output.resize(output.count());
      isc_dsql_describe(status, &statement, 1, output.get());
      check(status);
    }
    output.allocateBuffers();
    for (int i = 0; i < output.count(); ++i) {
      const XSQLVAR& v = output.var(i);
      QString name = QString::fromUtf8(v.aliasname, v.aliasname_length);
      if (name.isEmpty()) name = QString::fromUtf8(v.sqlname, v.sqlname_length);
      // Two columns of one name (say NAME of two tables) get "_1", "_2"... as in classic data
      // sets, so that each stays reachable by name.
      const QString base = name;
      for (int k = 1; columnNames.contains(name, Qt::CaseInsensitive); ++k)
        name = base + u'_' + QString::number(k);
      columnNames << name;
    }
    // Parameters are described only after the output buffers are in place, first into the 8 slots
    // the area starts with.
    isc_dsql_describe_bind(status, &statement, 1, input.get());
    check(status);
    if (input.needsMore()) {
      input.resize(input.count());
      isc_dsql_describe_bind(status, &statement, 1, input.get());
      check(status);
    }
    input.allocateBuffers();
    for (int i = 0; i < input.count(); ++i) {
      // The described types are kept because bindParameter overwrites sqltype and sqlsubtype on
      // every call. Without these copies, a second run would see the previous binding's types.
      inputTypes.push_back(static_cast<short>(input.var(i).sqltype & ~1));
      inputSubtypes.push_back(input.var(i).sqlsubtype);
    }
    if (input.count() != parameterNames.size()) {
      // Positional "?" markers written directly in the text: name them by position.
      parameterNames.clear();
      for (int i = 0; i < input.count(); ++i) parameterNames << QString::number(i + 1);
    }
  }

  // A number crosses in its own binary type; the engine converts it to the column's type.
  template <typename Number>
  void bindNumber(int i, short type, Number number) {
    XSQLVAR& v = input.var(i);
    v.sqltype = static_cast<short>(type | 1);
    v.sqlscale = 0;
    v.sqllen = sizeof number;
    std::memcpy(input.bind(i, sizeof number), &number, sizeof number);
    input.setNull(i, false);
  }

  void bindParameter(int i, const QVariant& value) {
    XSQLVAR& v = input.var(i);
    const short describedType = inputTypes[i];
    // A null keeps the described type, subtype and buffer size, with the indicator set to -1.
    if (value.isNull() || !value.isValid()) {
      v.sqltype = static_cast<short>(describedType | 1);
      v.sqlsubtype = inputSubtypes[i];
      input.bind(i);
      input.setNull(i, true);
      return;
    }
    // A number bound to a CHAR or VARCHAR parameter takes the text route, so the column receives
    // its digits; a Bool crosses as 1 or 0.
    const bool describedAsText = describedType == SQL_TEXT || describedType == SQL_VARYING;
    switch (value.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Bool:
        if (!describedAsText) return bindNumber(i, SQL_INT64, ISC_INT64{value.toLongLong()});
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        if (!describedAsText) return bindNumber(i, SQL_DOUBLE, value.toDouble());
        break;
      default:
        break;
    }
    // Anything else crosses as text and the engine converts it to the column's type. Text keeps
    // the character set the engine described (the connection's, or NONE for NONE columns).
    const QString text = value.typeId() == QMetaType::Double
                             ? QString::number(value.toDouble(), 'g', 17)
                             : value.toString();
    const QByteArray bytes = encodeText(text);
    // The value crosses as a VARCHAR: a 2-byte length, then the bytes. "abc" gives sqllen 3 and
    // the bytes 3, 'a', 'b', 'c' in an 8-byte buffer. A parameter not described as text gets
    // subtype 0.
    v.sqltype = SQL_VARYING | 1;
    v.sqlsubtype = describedAsText ? inputSubtypes[i] : 0;
    v.sqllen = static_cast<short>(bytes.size());
    char* data = input.bind(i, static_cast<std::size_t>(bytes.size()) + 2);
    const short length = static_cast<short>(bytes.size());
    std::memcpy(data, &length, 2);
    std::memcpy(data + 2, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    input.setNull(i, false);
  }

  // Values are positional: parameters[i] fills the i-th marker, in the order of parameterNames.
  void bindAll(const QVector<QVariant>& parameters) {
    if (parameters.size() != input.count())
      throw DatabaseError(DatabaseError::Kind::Statement,
                          QStringLiteral("Запросу передано %1 параметров вместо %2.")
                              .arg(parameters.size())
                              .arg(input.count()));
    for (int i = 0; i < input.count(); ++i) bindParameter(i, parameters[i]);
  }

  void run(const QVector<QVariant>& parameters) {
    bindAll(parameters);
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = transaction.engineHandle();
    // A statement without parameters passes no input area.
    isc_dsql_execute(status, &tr, &statement, 1, input.count() ? input.get() : nullptr);
    check(status);
  }

  // Reads the blob in segments of up to 8192 bytes. isc_segment marks a partial segment, whose
  // bytes are kept; any other nonzero code ends the loop. The blob is closed before an error is
  // thrown, and the end-of-blob code is not treated as an error.
  QByteArray readBlob(ISC_QUAD id) {
    ISC_STATUS_ARRAY status;
    isc_db_handle db = database.engineHandle();
    isc_tr_handle tr = transaction.engineHandle();
    isc_blob_handle blob = 0;
    isc_open_blob2(status, &db, &tr, &blob, &id, 0, nullptr);
    check(status);
    QByteArray bytes;
    char segment[8192];
    for (;;) {
      unsigned short length = 0;
      const ISC_STATUS rc = isc_get_segment(status, &blob, &length, sizeof segment, segment);
      if (rc != 0 && rc != isc_segment) break;
      bytes.append(segment, length);
    }
    ISC_STATUS_ARRAY closeStatus;
    isc_close_blob(closeStatus, &blob);
    if (status[1] != 0 && status[1] != isc_segstr_eof) check(status);
    return bytes;
  }

  QVariant columnValue(int i) {
    if (output.isNull(i)) return {};
    const XSQLVAR& v = output.var(i);
    const char* data = v.sqldata;
    // For text columns the low byte of sqlsubtype is the character-set id, compared with
    // kCharsetOctets.
    const int charset = v.sqlsubtype & 0xFF;
    // A negative scale yields a double: NUMERIC(9,2) stored as 12345 with scale -2 reads as
    // 123.45. Otherwise the integer itself comes back as a qlonglong.
    auto scaled = [&](auto number) -> QVariant {
      if (v.sqlscale < 0) return static_cast<double>(number) / std::pow(10.0, -v.sqlscale);
      return QVariant::fromValue(static_cast<qlonglong>(number));
    };
    switch (v.sqltype & ~1) {
      case SQL_TEXT: {
        QByteArrayView bytes(data, v.sqllen);
        if (charset == kCharsetOctets) return QByteArray(bytes.data(), bytes.size());
        // Fixed-length text comes padded with blanks; the padding is not part of the value.
        while (!bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
        return fromWindows1251(bytes);
      }
      case SQL_VARYING: {
        short length;
        std::memcpy(&length, data, 2);
        if (charset == kCharsetOctets) return QByteArray(data + 2, length);
        return fromWindows1251(QByteArrayView(data + 2, length));
      }
      case SQL_SHORT: {
        short n;
        std::memcpy(&n, data, sizeof n);
        // An unscaled SHORT or LONG comes back as int, while INT64 always goes through scaled and
        // comes back as qlonglong or double.
        if (v.sqlscale == 0) return static_cast<int>(n);
        return scaled(n);
      }
      case SQL_LONG: {
        ISC_LONG n;
        std::memcpy(&n, data, sizeof n);
        if (v.sqlscale == 0) return static_cast<int>(n);
        return scaled(n);
      }
      case SQL_INT64: {
        ISC_INT64 n;
        std::memcpy(&n, data, sizeof n);
        return scaled(n);
      }
      case SQL_FLOAT: {
        float f;
        std::memcpy(&f, data, sizeof f);
        return static_cast<double>(f);
      }
      case SQL_DOUBLE:
      case SQL_D_FLOAT: {
        double d;
        std::memcpy(&d, data, sizeof d);
        return d;
      }
      case SQL_TYPE_DATE: {
        ISC_DATE date;
        std::memcpy(&date, data, sizeof date);
        tm parts{};
        isc_decode_sql_date(&date, &parts);
        return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
      }
      case SQL_TYPE_TIME: {
        ISC_TIME time;
        std::memcpy(&time, data, sizeof time);
        tm parts{};
        isc_decode_sql_time(&time, &parts);
        // Milliseconds come from the ten-thousandths of a second, as in toDateTime.
        return QTime(parts.tm_hour, parts.tm_min, parts.tm_sec,
                     static_cast<int>(time % 10000) / 10);
      }
      case SQL_TIMESTAMP: {
        ISC_TIMESTAMP stamp;
        std::memcpy(&stamp, data, sizeof stamp);
        return toDateTime(stamp);
      }
      case SQL_BOOLEAN:
        return *reinterpret_cast<const unsigned char*>(data) != 0;
      case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, data, sizeof id);
        const QByteArray bytes = readBlob(id);
        // Subtype 1 is a text blob, decoded from Windows-1251; any other blob is returned as raw
        // bytes.
        if (v.sqlsubtype == 1) return fromWindows1251(bytes);  // text blob (LIST results)
        return bytes;
      }
      default:
        throw DatabaseError(DatabaseError::Kind::Statement,
                            QStringLiteral("Поле «%1» имеет тип, который программа не читает.")
                                .arg(columnNames.value(i)));
    }
  }

  // Asks the engine for the record counts of the last execution. The reply opens with the item tag
  // and a 2-byte length, so the entries start at offset 3. Each entry is a tag, a 2-byte
  // little-endian length and a value of that length. Only update, delete and insert counts are
  // summed, so a select counts 0.
  int rowsAffected() {
    const char items[] = {isc_info_sql_records};
    char buffer[128];
    ISC_STATUS_ARRAY status;
    isc_dsql_sql_info(status, &statement, sizeof items, items, sizeof buffer, buffer);
    check(status);
    // A reply without the records item counts as no rows changed.
    if (buffer[0] != isc_info_sql_records) return 0;
    int total = 0;
    const char* p = buffer + 3;
    while (*p != isc_info_end && p < buffer + sizeof buffer) {
      const char item = *p++;
      const short length = static_cast<short>(isc_vax_integer(p, 2));
      p += 2;
      const ISC_LONG count = isc_vax_integer(p, length);
      p += length;
      if (item == isc_info_req_update_count || item == isc_info_req_delete_count ||
          item == isc_info_req_insert_count)
        total += count;
    }
    return total;
  }
};

// The transaction is started before preparing because isc_dsql_prepare needs its handle. If
// preparing throws after the statement was allocated, the handle is dropped here, since the
// destructor does not run for an object whose constructor threw.
PreparedStatement::PreparedStatement(Transaction& transaction, const QString& sql)
    : impl_(std::make_unique<Impl>(transaction)) {
  transaction.startIfInactive();
  try {
    impl_->prepare(sql);
  } catch (...) {
    if (impl_->statement) {
      ISC_STATUS_ARRAY status;
      isc_dsql_free_statement(status, &impl_->statement, DSQL_drop);
    }
    throw;
  }
}

PreparedStatement::~PreparedStatement() {
  // A statement that outlives its connection is left unfreed.
  if (impl_->statement && impl_->database.connected()) {
    ISC_STATUS_ARRAY status;
    isc_dsql_free_statement(status, &impl_->statement, DSQL_drop);
  }
}

const QStringList& PreparedStatement::parameterNames() const {
  return impl_->parameterNames;
}
const QStringList& PreparedStatement::columnNames() const {
  return impl_->columnNames;
}

// Restarts the transaction if a commit or rollback ended it. A statement with output columns opens
// a cursor when executed, so the cursor is closed at once and the statement can run again. The
// result is the engine's count of inserted, updated and deleted rows.
int PreparedStatement::execute(const QVector<QVariant>& parameters) {
  impl_->transaction.startIfInactive();
  impl_->run(parameters);
  if (!impl_->columnNames.isEmpty()) {
    ISC_STATUS_ARRAY status;
    isc_dsql_free_statement(status, &impl_->statement, DSQL_close);
  }
  return impl_->rowsAffected();
}

QVector<QVector<QVariant>> PreparedStatement::fetchAll(const QVector<QVariant>& parameters) {
  impl_->transaction.startIfInactive();
  impl_->run(parameters);
  QVector<QVector<QVariant>> rows;
  const int columns = static_cast<int>(impl_->columnNames.size());
  ISC_STATUS_ARRAY status;
  try {
    for (;;) {
      const ISC_STATUS rc = isc_dsql_fetch(status, &impl_->statement, 1, impl_->output.get());
      // 100 is the fetch's end-of-cursor code; any other nonzero code is an error that check
      // throws.
      if (rc == 100) break;
      impl_->check(status);
      QVector<QVariant> row(columns);
      for (int i = 0; i < columns; ++i) row[i] = impl_->columnValue(i);
      rows.push_back(std::move(row));
    }
  } catch (...) {
    // The cursor is closed on any failure, including a column that cannot be read, so the
    // statement can be executed again later.
    isc_dsql_free_statement(status, &impl_->statement, DSQL_close);
    throw;
  }
  isc_dsql_free_statement(status, &impl_->statement, DSQL_close);
  return rows;
}

}  // namespace qor::db
