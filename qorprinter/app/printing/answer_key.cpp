/*
 * Derives the answer key from the participants' answer sheets and writes it into the statement
 * template. answerKeyOf counts how often each capital letter stands at each task's position, per
 * grade group, and keeps the most frequent letter. fillAnswerTable then fills the Answer cells,
 * or, for an empty key, marks the heading and hides the table.
 */
#include "app/printing/answer_key.h"

#include <QHash>

#include "db/query.h"
#include "template_model.h"

namespace qor::app {

namespace {

// The grades of each row of the table.
struct GradeRange {
  int first, last;
};
// The ranges overlap: a grade 8 sheet votes in both the 7-8 and the 8-9 rows.
constexpr GradeRange kGroups[kAnswerGroups] = {{2, 3}, {4, 6}, {7, 8}, {8, 9}, {10, 11}};

// The table's heading, its column and row titles in the program's statement template.
const QString kHeading = QStringLiteral("Memo180");
constexpr int kTaskTitles[] = {181, 207};  // "Задание", then tasks 1 to 26
constexpr int kRowTitles[] = {208, 235, 262, 289, 316};

QString cellName(int group, int task) {
  return QStringLiteral("Answer%1_%2").arg(group + 1).arg(task + 1);
}

}  // namespace

bool AnswerKey::isEmpty() const {
  for (const auto& row : letters)
    for (QChar letter : row)
      if (!letter.isNull()) return false;
  return true;
}

AnswerKey answerKeyOf(const db::Query& participants) {
  const int gradeField = participants.fieldIndex(QStringLiteral("CLASS"));
  int sheetFields[3];
  for (int i = 0; i < 3; ++i)
    sheetFields[i] = participants.fieldIndex(QStringLiteral("RESULT%1").arg(i + 1));
  AnswerKey key;
  if (gradeField < 0 || sheetFields[0] < 0) return key;
  std::array<std::array<QHash<QChar, int>, kAnswerTasks>, kAnswerGroups> votes;
  for (int row = 0; row < participants.recordCount(); ++row) {
    bool isNumber = false;
    const int grade = participants.valueAt(row, gradeField).toString().trimmed().toInt(&isNumber);
    if (!isNumber) continue;
    QString sheet;
    // A missing RESULT2 or RESULT3 is left out, so the sheet is the found fields joined in order.
    for (int field : sheetFields)
      if (field >= 0) sheet += participants.valueAt(row, field).toString().trimmed();
    for (int group = 0; group < kAnswerGroups; ++group) {
      if (grade < kGroups[group].first || grade > kGroups[group].last) continue;
      // Only positions present on the sheet vote: a 10-character sheet votes for tasks 1 to 10
      // only. Lower case, punctuation and spaces never vote.
      for (int task = 0; task < std::min<int>(kAnswerTasks, sheet.size()); ++task)
        if (sheet[task].isUpper()) ++votes[group][task][sheet[task]];
    }
  }
  for (int group = 0; group < kAnswerGroups; ++group)
    for (int task = 0; task < kAnswerTasks; ++task) {
      // On a tie the smaller character wins, so the choice does not depend on the hash's order.
      // With 3 votes for В and 3 for Б, Б is kept. A task with no votes keeps the null character.
      QChar best;
      int most = 0;
      for (auto it = votes[group][task].cbegin(); it != votes[group][task].cend(); ++it)
        if (it.value() > most || (it.value() == most && it.key() < best)) {
          best = it.key();
          most = it.value();
        }
      key.letters[group][task] = best;
    }
  return key;
}

void fillAnswerTable(report::ReportTemplate& statement, const AnswerKey& key) {
  // The first cell tells whether the template has the table at all.
  if (!statement.findObject(cellName(0, 0))) return;
  if (!key.isEmpty()) {
    for (int group = 0; group < kAnswerGroups; ++group)
      for (int task = 0; task < kAnswerTasks; ++task)
        if (auto* cell =
                dynamic_cast<report::MemoObject*>(statement.findObject(cellName(group, task))))
          cell->text =
              key.letters[group][task].isNull() ? QString() : QString(key.letters[group][task]);
    return;
  }
  if (auto* heading = dynamic_cast<report::MemoObject*>(statement.findObject(kHeading)))
    heading->text += QStringLiteral(": в файле результатов ответов нет");
  QStringList hidden;
  for (int title = kTaskTitles[0]; title <= kTaskTitles[1]; ++title)
    hidden << QStringLiteral("Memo%1").arg(title);
  for (int title : kRowTitles) hidden << QStringLiteral("Memo%1").arg(title);
  for (int group = 0; group < kAnswerGroups; ++group)
    for (int task = 0; task < kAnswerTasks; ++task) hidden << cellName(group, task);
  for (const QString& name : hidden)
    if (report::ReportObject* object = statement.findObject(name)) object->visible = false;
}

}  // namespace qor::app
