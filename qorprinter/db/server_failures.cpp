#include "server_failures.h"

#include <ibase.h>

#include "database_location.h"

namespace qor::db::detail {

std::optional<DatabaseError::Kind> serverFailure(const QVector<long>& codes) {
  using Kind = DatabaseError::Kind;
  // A connection that was working and broke: the server stopped, was restarted or the network
  // went away. Reading or writing fails on the established connection.
  for (const long code : {isc_net_read_err, isc_net_write_err, isc_conn_lost,
                          isc_lost_db_connection, isc_att_shutdown, isc_net_server_shutdown})
    if (codes.contains(code)) return Kind::ConnectionLost;
  // No connection could be made: no server listens there, the host is unknown or unreachable.
  for (const long code : {isc_network_error, isc_net_connect_err, isc_net_connect_listen_err,
                          isc_net_lookup_err, isc_net_init_error})
    if (codes.contains(code)) return Kind::Unreachable;
  // Something answers on the server's port but will not take the connection: a server that is
  // shutting down (it keeps listening while it closes its databases), or another service there.
  if (codes.contains(isc_connect_reject)) return Kind::Refused;
  return std::nullopt;
}

QString serverFailureMessage(DatabaseError::Kind kind, const QString& databaseName,
                             const QString& engineText) {
  QString host = serverHost(databaseName);
  if (host.isEmpty()) host = databaseName;
  QString text;
  switch (kind) {
    case DatabaseError::Kind::ConnectionLost:
      text = QStringLiteral(
          "Соединение с сервером «%1» потеряно. Проверьте, что сервер работает и доступен по "
          "сети, и повторите попытку.");
      break;
    case DatabaseError::Kind::Refused:
      text = QStringLiteral(
          "Сервер «%1» отказал в соединении с файлом результатов. Возможно, сервер базы данных "
          "сейчас останавливается или перезапускается, или на его порту работает другая "
          "программа. Подождите минуту и повторите попытку; если отказ повторится, обратитесь к "
          "администратору сервера и проверьте адрес и порт в файле настроек.");
      break;
    default:
      text = QStringLiteral(
          "Не удаётся связаться с сервером «%1», на котором находится файл результатов. "
          "Проверьте, что сервер запущен и доступен по сети, и повторите попытку.");
      break;
  }
  return text.arg(host) + QStringLiteral("\n\n") + engineText;
}

}  // namespace qor::db::detail
