/*
 * Turns an engine status vector into a DatabaseError. checkStatus collects the error codes and the
 * engine's text, and gives a server database's failures to serverFailure first. Otherwise it
 * classifies by the operating system's error number, then by codes, then by words in the engine
 * text. The chosen kind picks the Russian message shown to the user, and some kinds append the
 * engine's own wording for whoever investigates.
 */
#include "engine_status.h"

#include <errno.h>

#include <QVector>

#include "database_error.h"
#include "database_location.h"
#include "server_failures.h"
#include "windows1251.h"

namespace qor::db::detail {
namespace {

using Kind = DatabaseError::Kind;

// Every cluster is a tag followed by one value, except isc_arg_cstring, which has two. For example
// {isc_arg_gds, A, isc_arg_cstring, len, ptr, isc_arg_gds, B, isc_arg_end} yields {A, B}.
QVector<long> errorCodes(const ISC_STATUS* status) {
  // The vector is a sequence of clusters: isc_arg_gds <code>, isc_arg_string <ptr>, ...
  QVector<long> codes;
  for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
    const ISC_STATUS arg = *p++;
    if (arg == isc_arg_gds) codes << static_cast<long>(*p);
    if (arg == isc_arg_cstring) ++p;  // length, then pointer
    ++p;
  }
  return codes;
}

bool contains(const QVector<long>& codes, long code) {
  return codes.contains(code);
}

// The operating system's error number that the engine put in the vector, 0 when none: it tells a
// full disk from a read-only one whatever language the system speaks.
int systemError(const ISC_STATUS* status) {
  // Walks the clusters the same way as errorCodes and returns the first isc_arg_unix value only.
  for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
    const ISC_STATUS arg = *p++;
    if (arg == isc_arg_unix) return static_cast<int>(*p);
    if (arg == isc_arg_cstring) ++p;
    ++p;
  }
  return 0;
}

bool containsAny(const QVector<long>& codes, std::initializer_list<long> wanted) {
  for (const long code : wanted)
    if (codes.contains(code)) return true;
  return false;
}

// Order decides the kind: a system error number wins over every code, so a full disk reported
// along with isc_io_error is DiskFull, not FileMissing. Among codes the earlier check wins, so a
// vector holding both isc_login and isc_io_error is Credentials.
Kind classify(const QVector<long>& codes, int systemErrorNumber, const QString& text) {
  switch (systemErrorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Kind::DiskFull;
    case EROFS:
      return Kind::FileReadOnly;
    case EACCES:
    case EPERM:
      return Kind::NoPermission;
    default:
      break;
  }
  if (contains(codes, isc_wrong_ods)) return Kind::WrongVersion;
  // Opening for writing a file that only allows reading.
  if (contains(codes, isc_no_priv) &&
      text.contains(QLatin1String("read-write access to database"), Qt::CaseInsensitive))
    return Kind::FileReadOnly;
  if (containsAny(codes, {isc_db_corrupt, isc_bad_checksum, isc_page_type_err, isc_bug_check}))
    return Kind::Damaged;
  if (containsAny(codes, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                          isc_lost_db_connection, isc_att_shutdown, isc_shutdown}))
    return Kind::ConnectionLost;
  if (contains(codes, isc_bad_db_format)) return Kind::NotADatabase;
  if (contains(codes, isc_login)) return Kind::Credentials;
  if (contains(codes, isc_dsql_relation_err) || contains(codes, isc_dsql_field_err) ||
      contains(codes, isc_dsql_procedure_err))
    return Kind::MissingObject;
  if (contains(codes, isc_io_error)) {
    // A file too short to hold the database header page.
    if (text.contains(QLatin1String("less than expected"), Qt::CaseInsensitive))
      return Kind::NotADatabase;
    // The engine reports a file held by another process as an I/O error of "open" with the
    // operating system's "resource busy/unavailable" reason.
    if (text.contains(QLatin1String("unavailable"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("busy"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("lock"), Qt::CaseInsensitive))
      return Kind::FileLocked;
    // Any other I/O error lands here; its message shows the engine text, so the actual reason
    // stays visible.
    return Kind::FileMissing;
  }
  if (contains(codes, isc_lock_conflict)) return Kind::FileLocked;
  // Anything unrecognised, including an ordinary failed statement, becomes Statement, whose
  // message is the engine text under a generic heading.
  return Kind::Statement;
}

// The engine's own wording, below the Russian message, for whoever has to look into the fault.
QString detail(const QString& engineText) {
  return QStringLiteral("\n\nСообщение ядра базы данных:\n") + engineText;
}

// MissingObject and FileMissing put the engine text inline, and the kinds that need looking into
// append it through detail. WrongVersion, NotADatabase, Credentials and FileLocked show no engine
// text.
QString userMessage(Kind kind, const QString& databaseName, const QString& text) {
  switch (kind) {
    case Kind::WrongVersion:
      return QStringLiteral(
                 "Файл результатов «%1» создан другой версией Firebird и не может быть открыт. "
                 "Запросите в оргкомитете файл для Firebird 3 или преобразуйте этот файл "
                 "(резервная копия и восстановление утилитой gbak той версии, которой он создан, "
                 "затем восстановление в Firebird 3).")
          .arg(databaseName);
    case Kind::NotADatabase:
      return QStringLiteral(
                 "Файл «%1» не является файлом результатов (это не база данных Firebird).")
          .arg(databaseName);
    case Kind::Credentials:
      return QStringLiteral(
                 "Не удалось войти в базу данных «%1»: неверное имя пользователя или пароль.")
          .arg(databaseName);
    case Kind::MissingObject:
      return QStringLiteral(
                 "В файле результатов «%1» нет нужной таблицы или поля. Возможно, файл "
                 "повреждён или относится к другому конкурсу.\n\n%2")
          .arg(databaseName, text);
    case Kind::FileLocked:
      return QStringLiteral(
                 "Файл результатов «%1» занят другой программой. Закройте её и повторите попытку.")
          .arg(databaseName);
    case Kind::FileMissing:
      return QStringLiteral("Не удалось открыть файл результатов «%1».\n\n%2")
          .arg(databaseName, text);
    case Kind::FileReadOnly:
      return QStringLiteral(
                 "Файл результатов «%1» доступен только для чтения, а программе нужно "
                 "записывать в него. Снимите с файла атрибут «Только чтение» или скопируйте "
                 "файл в папку, где разрешена запись, и повторите попытку.")
                 .arg(databaseName) +
             detail(text);
    case Kind::NoPermission:
      return QStringLiteral(
                 "Нет доступа к файлу результатов «%1»: операционная система запретила чтение "
                 "или запись. Проверьте права на файл и на папку, в которой он лежит.")
                 .arg(databaseName) +
             detail(text);
    case Kind::DiskFull:
      return QStringLiteral(
                 "На диске, где лежит файл результатов «%1», не осталось места: последние "
                 "изменения не записаны. Ранее сохранённые данные не потеряны. Освободите место "
                 "на диске и повторите попытку.")
                 .arg(databaseName) +
             detail(text);
    case Kind::Damaged:
      return QStringLiteral(
                 "Файл результатов «%1» повреждён. Запросите в оргкомитете новый файл или "
                 "возьмите его из резервной копии.")
                 .arg(databaseName) +
             detail(text);
    case Kind::ConnectionLost:
      return QStringLiteral(
                 "Связь с файлом результатов «%1» потеряна: последнее изменение не записано. "
                 "Повторите действие; если ошибка повторится, перезапустите программу.")
                 .arg(databaseName) +
             detail(text);
    default:
      return QStringLiteral("Ошибка базы данных:\n%1").arg(text);
  }
}

}  // namespace

// fb_interpret advances p past each message it formats and returns 0 when none is left. The
// messages are joined one per line, each limited to the 1024-byte buffer.
QString engineText(const ISC_STATUS* status) {
  QString text;
  const ISC_STATUS* p = status;
  char buffer[1024];
  while (fb_interpret(buffer, sizeof buffer, &p) > 0) {
    if (!text.isEmpty()) text += u'\n';
    text += QString::fromUtf8(buffer);
  }
  return text;
}

void checkStatus(const ISC_STATUS* status, const QString& databaseName) {
  // status[0] == 1 marks a status vector and a nonzero status[1] an error; a vector with status[1]
  // == 0 returns without throwing.
  if (!(status[0] == 1 && status[1] != 0)) return;
  const QVector<long> codes = errorCodes(status);
  const QString text = engineText(status);
  // A local file has no server: its lost connection is told below, without one.
  if (const std::optional<Kind> server =
          isServerName(databaseName) ? serverFailure(codes) : std::nullopt)
    throw DatabaseError(*server, serverFailureMessage(*server, databaseName, text), text, codes);
  // Reached for every local file, and for a server name whose codes serverFailure does not claim.
  const Kind kind = classify(codes, systemError(status), text);
  throw DatabaseError(kind, userMessage(kind, databaseName, text), text, codes);
}

}  // namespace qor::db::detail
