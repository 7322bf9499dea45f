// How a configured database name is read: local files for the embedded engine, every form of a name
// on a server, and where a relative name in a configuration file points.

#include <gtest/gtest.h>

#include "db/database_location.h"

namespace qor::test {
namespace {

struct Name {
  const char* name;
  const char* host;  // empty for a local file
};

// Test names show the case, not its bytes.
void PrintTo(const Name& c, std::ostream* os) {
  *os << '"' << c.name << '"';
}

class DatabaseNameTest : public ::testing::TestWithParam<Name> {};

TEST_P(DatabaseNameTest, IsALocalFileOrAServerWithItsHost) {
  const Name& c = GetParam();
  const QString name = QString::fromUtf8(c.name);
  EXPECT_EQ(db::isServerName(name), *c.host != '\0') << c.name;
  EXPECT_EQ(db::serverHost(name), QString::fromUtf8(c.host)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Forms, DatabaseNameTest,
                         ::testing::Values(
                             // Local files, whatever colons their names hold after the first slash.
                             Name{"/home/school/Результаты.qor", ""}, Name{"results.qor", ""},
                             Name{"data/results.qor", ""}, Name{"/mnt/a:b/results.qor", ""},
                             Name{"./results:1.qor", ""}, Name{"", ""},
                             // Servers.
                             Name{"region-server:/var/lib/qor/results.qor", "region-server"},
                             Name{"10.0.0.5:results", "10.0.0.5"},
                             Name{"10.0.0.5/3051:/var/lib/qor/results.qor", "10.0.0.5"},
                             Name{"server/gds_db:/data/results.qor", "server"},
                             Name{"[::1]:/data/results.qor", "::1"},
                             Name{"[fe80::1%eth0]/3051:/data/r.qor", "fe80::1%eth0"},
                             Name{"inet://10.0.0.5:3051//data/results.qor", "10.0.0.5"},
                             Name{"inet://server/results", "server"},
                             Name{"inet4://server:3051/results", "server"},
                             Name{"inet6://[::1]:3051//data/results.qor", "::1"},
                             // Not complete server names: the engine would find no file on a server
                             // either.
                             Name{"server:", ""}, Name{"inet://server:3051", ""}));

struct Configured {
  const char* value;
  const char* expected;  // %1: the program folder
};

// Test names show the case, not its bytes.
void PrintTo(const Configured& c, std::ostream* os) {
  *os << '"' << c.value << '"';
}

class ConfiguredNameTest : public ::testing::TestWithParam<Configured> {};

TEST_P(ConfiguredNameTest, RelativeNamesAreTakenFromTheFolderOthersAsWritten) {
  const QString folder = QStringLiteral("/opt/qor/");
  QString expected = QString::fromUtf8(GetParam().expected);
  expected.replace(QStringLiteral("%1"), folder);
  EXPECT_EQ(db::resolveDatabaseName(QString::fromUtf8(GetParam().value), folder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConfiguredNameTest,
    ::testing::Values(Configured{"school.qor", "%1school.qor"},
                      Configured{"  school.qor ", "%1school.qor"},
                      Configured{"data/school.qor", "%1data/school.qor"}, Configured{"", "%1"},
                      Configured{"/tmp/school.qor", "/tmp/school.qor"},
                      Configured{"10.0.0.5/3051:/srv/school.qor", "10.0.0.5/3051:/srv/school.qor"},
                      Configured{"inet6://[::1]/srv/school.qor", "inet6://[::1]/srv/school.qor"}));

}  // namespace
}  // namespace qor::test
