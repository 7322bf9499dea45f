/*
 * Writes a sample results file. writeSampleResults refuses an existing path, creates the database
 * file and calls fill. fill defines every table and the view and commits them, then builds the
 * school with makeSampleSchool and inserts names, participants, all-Russia places, counts and
 * averages before a second commit. The INSERTs name no columns, so each row's values follow the
 * order of the table's columns in the CREATE statements. Any exception on the way closes the
 * connection, deletes the file and is rethrown.
 */
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <stdexcept>

#include "db/engine_lifetime.h"
#include "db/prepared_statement.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "sample/database_file.h"
#include "sample_results.h"
#include "sample_school.h"

namespace qor::sample {
namespace {

// The file's own region, municipality and school, and a neighbour of each (Dest = 0), which the
// program must never read or write.
const QString kRegionCode = QStringLiteral("52");
const QString kMunicipalityCode = QStringLiteral("014");
const QString kSchoolCode = QStringLiteral("027");

// Run in this order by fill; the UUD view reads Answers, so it comes after that table.
const char* const kSchema[] = {
    "CREATE TABLE Region (Code VARCHAR(2), Code1 VARCHAR(2), NAME_REGION VARCHAR(120), "
    "Regok VARCHAR(250), Dest SMALLINT)",
    "CREATE TABLE OBLAST (CODE1 VARCHAR(2), Code2 VARCHAR(3), NAME_OBLAST VARCHAR(120), "
    "Dest SMALLINT)",
    "CREATE TABLE Schools (CODE1 VARCHAR(2), Code2 VARCHAR(3), Code3 VARCHAR(3), "
    "NAME_School VARCHAR(250), Attr VARCHAR(60), Dest SMALLINT)",
    "CREATE TABLE Answers (ID INTEGER NOT NULL PRIMARY KEY, Surname VARCHAR(40), "
    "Name VARCHAR(40), Class SMALLINT, Score INTEGER, Reserve SMALLINT DEFAULT 0, "
    "Diplom VARCHAR(5) DEFAULT '', PlaceInSchool VARCHAR(12), PlaceInOblast VARCHAR(12), "
    "PlaceInUnitedRegion VARCHAR(12), Code1 VARCHAR(2), Code2 VARCHAR(3), Code3 VARCHAR(3), "
    "Result1 VARCHAR(12), Result2 VARCHAR(12), Result3 VARCHAR(12), L_UUD SMALLINT, "
    "R_UUD SMALLINT, P_UUD SMALLINT, K_UUD SMALLINT, I_IK SMALLINT, F_IK SMALLINT, "
    "KT_IK SMALLINT)",
    "CREATE TABLE PlacesInRussia (Score INTEGER, Class SMALLINT, PlaceInRussia VARCHAR(20), "
    "BetterThanInRussia DOUBLE PRECISION)",
    "CREATE TABLE count_forreport (code VARCHAR(8), CountName INTEGER)",
    "CREATE TABLE D_Sch (Class SMALLINT, TaskNo SMALLINT, Cnt INTEGER)",
    // Participants' learning-skill values averaged per grade.
    "CREATE VIEW UUD (Class, L_UUD, R_UUD, P_UUD, K_UUD, Cnt) AS SELECT Class, AVG(L_UUD), "
    "AVG(R_UUD), AVG(P_UUD), AVG(K_UUD), COUNT(*) FROM Answers GROUP BY Class",
};

// ID is followed by 44 count columns: SCHOOL1 to SCHOOL11, then OBLAST, REGION and RUSSIA alike.
// That makes 45 columns, matching the 45 values writeCounts inserts.
QString countTable() {
  QString sql = QStringLiteral("CREATE TABLE Count_forReportNew (ID INTEGER");
  for (const char* level : {"SCHOOL", "OBLAST", "REGION", "RUSSIA"})
    for (int grade = 1; grade <= 11; ++grade)
      sql += QStringLiteral(", %1%2 INTEGER").arg(QLatin1String(level)).arg(grade);
  return sql + u')';
}

// CLASS is followed by AVG1 to AVG26 and RAVG1 to RAVG26: 53 columns, matching the row plus the
// all-Russia averages in writeCounts.
QString averagesTable() {
  QString sql = QStringLiteral("CREATE TABLE Count_forReportAVGNew (CLASS SMALLINT");
  for (const char* level : {"AVG", "RAVG"})
    for (int task = 1; task <= 26; ++task)
      sql += QStringLiteral(", %1%2 NUMERIC(6,2)").arg(QLatin1String(level)).arg(task);
  return sql + u')';
}

// Runs one statement many times with rows of values.
void insertRows(db::Transaction& write, const QString& sql,
                const QVector<QVector<QVariant>>& rows) {
  db::PreparedStatement statement(write, sql);
  for (const QVector<QVariant>& row : rows) {
    // Asked to end (SIGTERM, Ctrl+C): stop between rows; the caller removes the unfinished file.
    if (db::EngineLifetime::terminationSignal() != 0)
      throw std::runtime_error("Запись прервана: программу попросили завершить работу.");
    statement.execute(row);
  }
}

// For 3 gives ":P1,:P2,:P3".
QString placeholders(int count) {
  QStringList marks;
  for (int i = 1; i <= count; ++i) marks << QStringLiteral(":P%1").arg(i);
  return marks.join(u',');
}

void writeNames(db::Transaction& write) {
  insertRows(write, QStringLiteral("INSERT INTO Region VALUES (:Code,:Code1,:Name,:Regok,:Dest)"),
             {{kRegionCode, kRegionCode, QStringLiteral("Нижегородская область"),
               QStringLiteral("Региональный оргкомитет конкурса «Qor» Нижегородской области"), 1},
              {QStringLiteral("33"), QStringLiteral("33"), QStringLiteral("Владимирская область"),
               QStringLiteral("Региональный оргкомитет конкурса «Qor» Владимирской области"), 0}});
  insertRows(write, QStringLiteral("INSERT INTO OBLAST VALUES (:Code1,:Code2,:Name,:Dest)"),
             {{kRegionCode, kMunicipalityCode, QStringLiteral("Кстовский муниципальный район"), 1},
              {kRegionCode, QStringLiteral("015"), QStringLiteral("Городской округ Бор"), 0}});
  insertRows(write,
             QStringLiteral("INSERT INTO Schools VALUES (:Code1,:Code2,:Code3,:Name,:Attr,:Dest)"),
             {{kRegionCode, kMunicipalityCode, kSchoolCode,
               QStringLiteral("МБОУ «Средняя общеобразовательная школа № 3 г. Кстово»"),
               QStringLiteral("СОШ"), 1},
              {kRegionCode, kMunicipalityCode, QStringLiteral("031"),
               QStringLiteral("МБОУ «Гимназия № 4 г. Кстово»"), QStringLiteral("гимназия"), 0},
              {kRegionCode, QStringLiteral("015"), QStringLiteral("002"),
               QStringLiteral("МАОУ «Лицей № 2 г. Бор»"), QStringLiteral("лицей"), 0}});
}

void writeParticipants(db::Transaction& write, const SampleSchool& school) {
  // Answers has 23 columns: the 16 values listed below, with Reserve fixed at 0, then the 7 skills
  // appended in L_UUD to KT_IK order.
  db::PreparedStatement insert(
      write, QStringLiteral("INSERT INTO Answers VALUES (") + placeholders(23) + u')');
  for (const Participant& p : school.participants) {
    QVector<QVariant> row{p.id,
                          p.surname,
                          p.name,
                          p.grade,
                          p.score,
                          0,
                          p.diploma,
                          p.placeInSchool,
                          p.placeInMunicipality,
                          p.placeInRegion,
                          kRegionCode,
                          kMunicipalityCode,
                          kSchoolCode,
                          p.answers3,
                          p.answers4,
                          p.answers5};
    for (int skill : p.skills) row << skill;
    insert.execute(row);
  }
  QVector<QVector<QVariant>> places;
  for (const RussiaPlace& r : school.russiaPlaces)
    places.push_back({r.score, r.grade, r.place, r.betterThan});
  // One row for each score and grade pair kept by makeSampleSchool; the participant without an
  // all-Russia place finds no row here.
  insertRows(write, QStringLiteral("INSERT INTO PlacesInRussia VALUES (:S,:C,:P,:B)"), places);
}

void writeCounts(db::Transaction& write, const SampleSchool& school) {
  QMap<int, int> perGrade;
  for (const Participant& p : school.participants) ++perGrade[p.grade];

  QVector<QVariant> counts{1};
  // For each level, a grade's count is the school's count times a factor, plus grade × factor / 3
  // above the school level. For 3 participants of grade 5 the region gets 3 × 71 + 5 × 71 / 3 =
  // 213 + 118 = 331. The outside-range grade has no column and is not counted.
  for (int factor : {1, 9, 71, 5300})
    for (int grade = 1; grade <= 11; ++grade)
      counts << perGrade.value(grade) * factor + (factor > 1 ? grade * factor / 3 : 0);
  db::PreparedStatement(
      write, QStringLiteral("INSERT INTO Count_forReportNew VALUES (") + placeholders(45) + u')')
      .execute(counts);

  // A fixed seed of its own keeps the averages the same on every run, apart from the school's
  // sequence.
  SampleRandom random(26);
  db::PreparedStatement averages(
      write,
      QStringLiteral("INSERT INTO Count_forReportAVGNew VALUES (") + placeholders(53) + u')');
  QVector<QVector<QVariant>> tasks;
  for (int grade = 1; grade <= 11; ++grade) {
    QVector<QVariant> row{grade};
    QVector<QVariant> russia;
    for (int task = 1; task <= 26; ++task) {
      // Tasks 1-10 are worth 3 points, 11-20 four and 21-26 five. The school average lies anywhere
      // from 0 to the points, the all-Russia one from 20% to 80% of them, both in steps of 0.01.
      const int points = task <= 10 ? 3 : (task <= 20 ? 4 : 5);
      row << random.between(0, points * 100) / 100.0;
      russia << random.between(points * 20, points * 80) / 100.0;
      tasks.push_back({grade, task, random.between(5, 95)});
    }
    averages.execute(row + russia);
  }
  insertRows(write, QStringLiteral("INSERT INTO D_Sch VALUES (:C,:T,:N)"), tasks);

  // The school certificate sums CountName over the school's rows.
  const QString ownSchool = kRegionCode + kMunicipalityCode + kSchoolCode;
  // The school's key joins the three codes, "52014027". Its two rows sum to the number of
  // participants ((n − 3) + 3), while the other school's row "52014031" stays out of that sum.
  insertRows(write, QStringLiteral("INSERT INTO count_forreport VALUES (:Code,:N)"),
             {{ownSchool, static_cast<int>(school.participants.size()) - 3},
              {ownSchool, 3},
              {kRegionCode + kMunicipalityCode + QStringLiteral("031"), 41}});
}

// Declared ahead so writeSampleResults can come first in the file.
void fill(db::ResultsDatabase& database, const SampleOptions& options);

}  // namespace

void writeSampleResults(const QString& path, const SampleOptions& options) {
  if (QFileInfo::exists(path))
    throw std::runtime_error(QStringLiteral("Файл «%1» уже существует.").arg(path).toStdString());
  db::ResultsDatabase database;
  // Covers both the creation of the file and its filling.
  try {
    sample::createDatabaseFile(database, path, options.characterSet);
    fill(database, options);
  } catch (...) {
    // A half-written file must not pass for a results file.
    try {
      // A failing close is swallowed so that the original exception is the one rethrown.
      database.close();
    } catch (const std::exception&) {
    }
    QFile::remove(path);
    throw;
  }
}

namespace {
void fill(db::ResultsDatabase& database, const SampleOptions& options) {
  // The same transaction serves both phases and is used again after its first commit.
  db::Transaction& write = *database.writeTransaction();
  // Tables must be committed before rows go into them.
  for (const char* ddl : kSchema) db::PreparedStatement(write, QString::fromUtf8(ddl)).execute();
  db::PreparedStatement(write, countTable()).execute();
  db::PreparedStatement(write, averagesTable()).execute();
  write.commit();

  // Built only after the schema commit; a count under 14 is raised to 14 inside makeSampleSchool.
  const SampleSchool school = makeSampleSchool(options.participants);
  writeNames(write);
  writeParticipants(write, school);
  writeCounts(write, school);
  write.commit();
  // The file is left closed, although createDatabaseFile opened it.
  database.close();
}
}  // namespace

}  // namespace qor::sample
