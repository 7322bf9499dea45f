// The sample generator: the same options give the same file content, and a large file for
// benchmarks keeps the features a small one has.

#include <QTemporaryDir>

#include "results_file_fixture.h"
#include "sample/sample_school.h"

namespace qor::test {
namespace {

// Each table is read in a fixed order, so two files compare equal only when their contents match
// row for row.
QVector<QStringList> everything(const QString& file) {
  QVector<QStringList> rows;
  for (const char* table : {"Answers order by ID", "PlacesInRussia order by Class, Score",
                            "Count_forReportNew", "Count_forReportAVGNew order by Class",
                            "count_forreport order by code, CountName", "Region order by Code"})
    rows += queryRows(file, QStringLiteral("select * from ") + table);
  return rows;
}

TEST(SampleGenerator, IsDeterministic) {
  QTemporaryDir dir;
  sample::writeSampleResults(dir.filePath("a.qor"));
  sample::writeSampleResults(dir.filePath("b.qor"));
  // Two separate runs with default options must give identical contents.
  EXPECT_EQ(everything(dir.filePath("a.qor")), everything(dir.filePath("b.qor")));
}

TEST(SampleGenerator, RefusesToOverwriteAFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.qor");
  sample::writeSampleResults(path);
  // The second write to the same path throws and leaves the first file with its 60 participants.
  EXPECT_THROW(sample::writeSampleResults(path), std::runtime_error);
  EXPECT_EQ(queryRows(path, "select count(*) from Answers")[0][0], "60");
}

TEST(SampleGenerator, LargeSchoolsKeepEveryFeature) {
  // A small school and a benchmark-sized one must both keep twelve distinct grades, exactly one
  // participant in the grade outside the range, at least two shared places and at least one
  // diploma.
  for (int count : {14, 5000}) {
    const sample::SampleSchool school = sample::makeSampleSchool(count);
    int outside = 0, shared = 0, diplomas = 0;
    QSet<int> grades;
    for (const sample::Participant& p : school.participants) {
      grades.insert(p.grade);
      outside += p.grade == school.gradeOutsideRange;
      // A shared place is written as a range, so it contains a hyphen.
      shared += p.placeInSchool.contains(u'-');
      diplomas += !p.diploma.isEmpty();
    }
    EXPECT_EQ(school.participants.size(), count);
    EXPECT_EQ(grades.size(), 12) << count;
    EXPECT_EQ(outside, 1) << count;
    EXPECT_GE(shared, 2) << count;
    EXPECT_GE(diplomas, 1) << count;
    // Counts all-Russia places that match, by grade and score, the participant meant to have none.
    // A match would give that participant a place after all.
    int lonelyPlaces = 0;
    for (const sample::RussiaPlace& r : school.russiaPlaces)
      for (const sample::Participant& p : school.participants)
        if (p.id == school.participantWithoutRussiaPlace && p.score == r.score &&
            p.grade == r.grade)
          ++lonelyPlaces;
    EXPECT_EQ(lonelyPlaces, 0) << count;
  }
}

}  // namespace
}  // namespace qor::test
