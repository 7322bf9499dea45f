// The shared connection against a real Firebird server: every way of naming it, the login, and what
// the user is told when the server cannot be reached or goes away.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "db/database_error.h"
#include "db/login.h"
#include "db/prepared_statement.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "test_server.h"

namespace qor::test {
namespace {

using Kind = db::DatabaseError::Kind;

int participantCount(db::ResultsDatabase& database) {
  const auto rows = db::PreparedStatement(*database.readTransaction(),
                                          QStringLiteral("select count(*) from Answers"))
                        .fetchAll();
  return rows.value(0).value(0).toInt();
}

// Opens `name` as the ordinary user and expects a DatabaseError of `kind`; returns its message.
QString openingFails(const QString& name, Kind kind, const db::Login& login) {
  db::ResultsDatabase database;
  database.setLogin(login);
  database.setDatabaseName(name);
  try {
    database.open();
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), kind) << error.engineText().toStdString();
    // The engine's own words follow the Russian ones, for whoever looks after the server.
    EXPECT_TRUE(error.message().endsWith(QStringLiteral("\n\n") + error.engineText()) ||
                kind == Kind::Credentials)
        << error.message().toStdString();
    EXPECT_FALSE(database.connected());
    return error.message();
  }
  ADD_FAILURE() << "opened " << name.toStdString();
  return {};
}

class ServerNameFormTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ServerNameFormTest, ReachesTheResultsFileAsTheOrdinaryUser) {
  REQUIRE_TEST_SERVER();
  const QString name = QString::fromLatin1(GetParam())
                           .arg(QString::number(TestServer::port()), TestServer::databasePath());
  db::ResultsDatabase database;
  database.setLogin(TestServer::ordinaryLogin());
  database.setDatabaseName(name);
  database.open();
  EXPECT_GT(participantCount(database), 0);
  database.close();
}

INSTANTIATE_TEST_SUITE_P(Forms, ServerNameFormTest,
                         ::testing::Values("127.0.0.1/%1:%2", "inet://127.0.0.1:%1/%2",
                                           "inet4://127.0.0.1:%1/%2"));

TEST(ServerLoginTest, TheEnginesEnvironmentVariablesGiveTheLoginWhenTheConfigurationDoesNot) {
  REQUIRE_TEST_SERVER();
  const db::Login ordinary = TestServer::ordinaryLogin();
  qputenv("ISC_USER", ordinary.user.toUtf8());
  qputenv("ISC_PASSWORD", ordinary.password.toUtf8());
  db::ResultsDatabase database;
  database.setLogin(db::effectiveLogin({}));
  database.setDatabaseName(TestServer::databaseName());
  database.open();
  qunsetenv("ISC_USER");
  qunsetenv("ISC_PASSWORD");
  const auto user = db::PreparedStatement(*database.readTransaction(),
                                          QStringLiteral("select current_user from rdb$database"))
                        .fetchAll();
  EXPECT_EQ(user.value(0).value(0).toString().trimmed(), ordinary.user);
}

TEST(ServerLoginTest, AWrongPasswordOrTheBuiltInLoginIsRefused) {
  REQUIRE_TEST_SERVER();
  db::Login wrong = TestServer::ordinaryLogin();
  wrong.password += QStringLiteral("x");
  EXPECT_TRUE(openingFails(TestServer::databaseName(), Kind::Credentials, wrong)
                  .contains(QStringLiteral("неверное имя пользователя или пароль")));
  // The server's administrator has a password of its own, not the program's built-in one.
  openingFails(TestServer::databaseName(), Kind::Credentials, db::builtInLogin());
}

struct Unreachable {
  const char* name;  // %1: a port, %2: the path
  bool serverPort;   // the test server's port (else one where nothing listens)
  const char* host;  // as the message names it
};

// Test names show the case, not its bytes.
void PrintTo(const Unreachable& c, std::ostream* os) {
  *os << c.name;
}

class UnreachableServerTest : public ::testing::TestWithParam<Unreachable> {};

TEST_P(UnreachableServerTest, IsToldInRussianWithTheEnginesText) {
  REQUIRE_TEST_SERVER();
  const Unreachable& c = GetParam();
  // The test server listens on 127.0.0.1 only: on ::1 nothing answers at its port.
  const int port = c.serverPort ? TestServer::port() : (TestServer::port() == 1 ? 2 : 1);
  const QString name =
      QString::fromLatin1(c.name).arg(QString::number(port), TestServer::databasePath());
  const QString message = openingFails(name, Kind::Unreachable, TestServer::ordinaryLogin());
  EXPECT_TRUE(message.startsWith(
      QStringLiteral("Не удаётся связаться с сервером «%1»").arg(QString::fromLatin1(c.host))))
      << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, UnreachableServerTest,
                         ::testing::Values(Unreachable{"127.0.0.1/%1:%2", false, "127.0.0.1"},
                                           Unreachable{"inet://127.0.0.1:%1/%2", false,
                                                       "127.0.0.1"},
                                           Unreachable{"[::1]/%1:%2", true, "::1"},
                                           Unreachable{"inet6://[::1]:%1/%2", true, "::1"}));

// A service on 127.0.0.1 that answers every connection as a server that will not take it does
// (a server shutting down, say): it reads the client's greeting and answers with a refusal.
class RefusingService {
 public:
  RefusingService() {
    listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listening_, 8) != 0 ||
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "no listening socket for the refusing service";
    port_ = ntohs(address.sin_port);
    serving_ = std::thread([this] { serve(); });
  }
  ~RefusingService() {
    ::shutdown(listening_, SHUT_RDWR);  // ends the accept below
    serving_.join();
    ::close(listening_);
  }
  RefusingService(const RefusingService&) = delete;
  RefusingService& operator=(const RefusingService&) = delete;

  int port() const { return port_; }

 private:
  void serve() {
    for (int client; (client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      std::array<char, 4096> greeting;
      if (::recv(client, greeting.data(), greeting.size(), 0) > 0) {
        // The wire protocol's answer "rejected" (operation 4, a big-endian 32-bit number).
        const std::array<unsigned char, 4> rejected{0, 0, 0, 4};
        [[maybe_unused]] const ssize_t sent = ::send(client, rejected.data(), rejected.size(), 0);
      }
      ::close(client);
    }
  }

  int listening_ = -1;
  int port_ = 0;
  std::thread serving_;
};

TEST(RefusingServerTest, IsToldInRussianNamingTheHostWithTheEnginesText) {
  RefusingService service;
  const QString name = QStringLiteral("127.0.0.1/%1:/srv/results/school.qor").arg(service.port());
  const QString message = openingFails(name, Kind::Refused, db::builtInLogin());
  EXPECT_TRUE(
      message.startsWith(QStringLiteral("Сервер «127.0.0.1» отказал в соединении с файлом")))
      << message.toStdString();
}

TEST(LostServerTest, IsToldAsALostConnectionAndAReconnectWorksOnceTheServerIsBack) {
  REQUIRE_TEST_SERVER();
  db::ResultsDatabase database;
  database.setLogin(TestServer::ordinaryLogin());
  database.setDatabaseName(TestServer::databaseName());
  database.open();
  const int participants = participantCount(database);

  TestServer::stop();
  try {
    participantCount(database);
    ADD_FAILURE() << "read from a stopped server";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), Kind::ConnectionLost) << error.engineText().toStdString();
    EXPECT_TRUE(
        error.message().startsWith(QStringLiteral("Соединение с сервером «127.0.0.1» потеряно")))
        << error.message().toStdString();
  }
  try {
    database.reconnect();
    ADD_FAILURE() << "reconnected to a stopped server";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), Kind::Unreachable) << error.engineText().toStdString();
  }

  TestServer::start();
  database.reconnect();
  EXPECT_EQ(participantCount(database), participants);
}

TEST(LostServerTest, AWriteAfterTheServerWasRestartedConnectsAnew) {
  REQUIRE_TEST_SERVER();
  const QString firstMark =
      QStringLiteral("select Reserve from Answers where ID = (select min(ID) from Answers)");
  const QString flipFirstMark = QStringLiteral(
      "update Answers set Reserve = 1 - Reserve where ID = "
      "(select min(ID) from Answers)");
  const int before = TestServer::isqlRows(firstMark).value(0).toInt();
  db::ResultsDatabase database;
  database.setLogin(TestServer::ordinaryLogin());
  database.setDatabaseName(TestServer::databaseName());
  database.open();

  TestServer::stop();
  TestServer::start();
  // The write transaction starts on the dropped connection: it connects anew by itself, as a second
  // press of a save button does once the server is back.
  db::PreparedStatement(*database.writeTransaction(), flipFirstMark).execute();
  database.writeTransaction()->commit();

  EXPECT_EQ(TestServer::isqlRows(firstMark).value(0).toInt(), 1 - before);
  TestServer::isqlRun(flipFirstMark + u';');
}

}  // namespace
}  // namespace qor::test
