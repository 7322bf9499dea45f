/*
 * Builds three in-memory data sets under the data set names and field names the statement template
 * reads, and registers all three in one registry that a Report can prepare from. The constructor
 * first fills the participants, spreading them over grades 1 to 11 in turn, and then re-sorts them
 * by grade and falling score. It then replaces the empty averages set with one row per grade and
 * the empty counts set with a single row. The registry is handed the addresses of the member data
 * sets, so it is only usable while the sample itself is alive.
 */
#pragma once
// In-memory rows shaped like the statement of results' data sets, for checking the statement
// template without a results file and for timing it on large schools.
#include "report_dataset.h"

#include <QStringList>

#include <memory>

namespace qor::report::testing {

struct StatementSample {
  MemoryDataSet participants{
      "frxDBDataset1",
      {"KEN_CODE", "CODE3", "CLASS", "CLASSINT", "NAME", "SCORE", "PLACEINSCHOOL", "PLACEINOBLAST",
       "PLACEINUNITEDREGION", "PLACEINRUSSIA", "BETTERTHANINRUSSIA", "NAME_SCHOOL", "NAME_OBLAST",
       "NAME_REGION", "RESULT1", "RESULT2", "RESULT3"}};
  // Start with no fields; the constructor replaces both sets once it has built their field lists.
  MemoryDataSet averages{"frxDBDataset2", {}};
  MemoryDataSet counts{"frxDBDataset3", {}};
  DataSetRegistry registry;

  // `perGrade` participants in each of grades 1 to 11 of one school with code `kenCode`.
  explicit StatementSample(int participantCount, const QString& kenCode = "50123") {
    const QStringList surnames = {"Иванов", "Петрова", "Сидоров", "Кузнецова", "Смирнов", "Орлова"};
    for (int i = 0; i < participantCount; ++i) {
      const int grade = 1 + i % 11;
      // Falls by one for every eleven participants: i = 0..10 score 120 and i = 11..21 score 119,
      // wrapping after one hundred such steps.
      const int score = 120 - (i / 11) % 100;
      // Grades 1 to 3 get a null percent; the others get 0.5 + (i % 50) / 100, so i = 14 gives
      // "0.64".
      const QVariant percent =
          grade <= 3 ? QVariant() : QVariant(QString::number(0.5 + (i % 50) / 100.0));
      participants.appendRow({kenCode, kenCode.right(3), grade, grade,
                              surnames[i % surnames.size()] + " Участник" + QString::number(i + 1),
                              score, QString::number(1 + i / 11), "3-5", QString::number(10 + i),
                              "100-120", percent, "МБОУ СОШ № 7", "Городской округ Королёв",
                              "Московская область", "aBcde.xaBcd", "abCde", "AbcdE"});
    }
    // Grades run in the order the statement's query delivers them.
    QList<QVariantList> sorted = rows(participants);
    // Index 3 is CLASSINT and 5 is SCORE, so rows go by grade ascending and then by score
    // descending, and the stable sort keeps equal rows in the order they were appended.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QVariantList& a, const QVariantList& b) {
                       return a[3].toInt() != b[3].toInt() ? a[3].toInt() < b[3].toInt()
                                                           : a[5].toInt() > b[5].toInt();
                     });
    participants.setRows(sorted);

    QStringList averageFields{"CLASS"};
    // With CLASS this makes 53 fields, AVG1..AVG26 and then RAVG1..RAVG26, which matches the grade
    // plus 52 values appended per row below.
    for (int t = 1; t <= 26; ++t) averageFields << QString("AVG%1").arg(t);
    for (int t = 1; t <= 26; ++t) averageFields << QString("RAVG%1").arg(t);
    averages = MemoryDataSet("frxDBDataset2", averageFields);
    for (int grade = 1; grade <= 11; ++grade) {
      QVariantList row{grade};
      // Values run from 1.0 to 4.9: grade 2 and t = 25 give (50 % 40) / 10 = 1.0, so 2.0.
      for (int t = 1; t <= 52; ++t) row << 1.0 + ((grade * t) % 40) / 10.0;
      averages.appendRow(row);
    }
    QStringList countFields{"ID"};
    QVariantList countRow{1};
    // Makes 44 fields from SCHOOL1 to RUSSIA11 after ID, each holding grade * 10 plus the length
    // of the level's name; for example, OBLAST3 holds 36.
    for (const char* level : {"SCHOOL", "OBLAST", "REGION", "RUSSIA"})
      for (int grade = 1; grade <= 11; ++grade) {
        countFields << QString("%1%2").arg(level).arg(grade);
        countRow << grade * 10 + QString(level).size();
      }
    counts = MemoryDataSet("frxDBDataset3", countFields, {countRow});
    for (auto* d : {&participants, &averages, &counts}) registry.add(d);
  }

 private:
  // Reads every row by walking the cursor from first() to eof(), so the cursor is left at the end;
  // the constructor replaces the rows straight afterwards.
  static QList<QVariantList> rows(MemoryDataSet& d) {
    QList<QVariantList> all;
    const QStringList fields = d.fieldNames();
    for (d.first(); !d.eof(); d.next()) {
      QVariantList row;
      for (const QString& f : fields) row << d.value(f);
      all << row;
    }
    return all;
  }
};

}  // namespace qor::report::testing
