#pragma once
// The answers to the contest's tasks, printed in the statement's "4. Ответы к задачам" table:
// one row per group of grades that solve the same tasks ("2-3 кл", "4-6 кл", "7-8 кл",
// "8-9 кл", "10-11 кл"), one column per task (1 to 26).
//
// The results file holds no table of answers, but every participant's answer sheet writes the
// right answers in capitals ("аБвx.Г": tasks 2 and 6 right, 4 with several answers, 5 without
// one). The answer to a task is the capital letter the participants of the group wrote most.

#include <QChar>
#include <QString>

#include <array>

namespace qor::db {
class Query;
}

namespace qor::report {
class ReportTemplate;
}

namespace qor::app {

inline constexpr int kAnswerGroups = 5;
inline constexpr int kAnswerTasks = 26;

struct AnswerKey {
  // letters[group][task], 0-based; a null character where no participant answered right.
  std::array<std::array<QChar, kAnswerTasks>, kAnswerGroups> letters{};
  bool isEmpty() const;
};

// Reads the answer sheets of the statement's participants: fields CLASS and RESULT1, RESULT2,
// RESULT3 (the 3-, 4- and 5-point answers, in task order).
AnswerKey answerKeyOf(const db::Query& participants);

// Writes the key into the table of the statement template (objects "Answer<row>_<task>"). A
// file without any answers gets no empty table: the heading says there are none and the table
// is left out. Templates without the table are left as they are.
void fillAnswerTable(report::ReportTemplate& statement, const AnswerKey& key);

}  // namespace qor::app
