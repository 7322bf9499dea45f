#include "sample_school.h"

#include <QMap>
#include <algorithm>
#include <array>

namespace qor::sample {
namespace {

// Surnames in the masculine form; the feminine is made by the usual rule (Иванов → Иванова,
// Жуковский → Жуковская), and surnames that do not change (Ковальчук) stay as they are.
constexpr std::array kSurnames = {
    u"Иванов",    u"Смирнов",   u"Кузнецов",   u"Попов",    u"Васильев", u"Петров",
    u"Соколов",   u"Михайлов",  u"Новиков",    u"Фёдоров",  u"Морозов",  u"Волков",
    u"Алексеев",  u"Лебедев",   u"Семёнов",    u"Егоров",   u"Павлов",   u"Козлов",
    u"Степанов",  u"Николаев",  u"Орлов",      u"Андреев",  u"Макаров",  u"Никитин",
    u"Захаров",   u"Зайцев",    u"Соловьёв",   u"Борисов",  u"Яковлев",  u"Григорьев",
    u"Романов",   u"Воробьёв",  u"Сергеев",    u"Кузьмин",  u"Фролов",   u"Александров",
    u"Дмитриев",  u"Королёв",   u"Гусев",      u"Киселёв",  u"Ильин",    u"Максимов",
    u"Поляков",   u"Сорокин",   u"Виноградов", u"Ковалёв",  u"Белов",    u"Медведев",
    u"Антонов",   u"Тарасов",   u"Жуков",      u"Баранов",  u"Филиппов", u"Комаров",
    u"Давыдов",   u"Беляев",    u"Герасимов",  u"Богданов", u"Осипов",   u"Сидоров",
    u"Матвеев",   u"Титов",     u"Марков",     u"Миронов",  u"Крылов",   u"Куликов",
    u"Карпов",    u"Власов",    u"Мельников",  u"Денисов",  u"Гаврилов", u"Тихонов",
    u"Казаков",   u"Афанасьев", u"Данилов",    u"Савельев", u"Тимофеев", u"Фомин",
    u"Жуковский", u"Левицкий",  u"Ковальчук",  u"Шевченко", u"Черных",   u"Седых",
};

constexpr std::array kBoysNames = {
    u"Александр", u"Дмитрий", u"Максим", u"Сергей",  u"Андрей", u"Алексей", u"Артём",
    u"Илья",      u"Кирилл",  u"Михаил", u"Никита",  u"Матвей", u"Роман",   u"Егор",
    u"Арсений",   u"Иван",    u"Денис",  u"Евгений", u"Даниил", u"Тимофей", u"Владислав",
    u"Игорь",     u"Павел",   u"Руслан", u"Марк",    u"Лев",    u"Глеб",    u"Степан",
};

constexpr std::array kGirlsNames = {
    u"Анастасия", u"Мария",      u"Анна",    u"Виктория", u"Екатерина", u"Наталья",
    u"Ольга",     u"Елизавета",  u"Софья",   u"Полина",   u"Дарья",     u"Алина",
    u"Ксения",    u"Александра", u"Валерия", u"Вероника", u"Арина",     u"Варвара",
    u"Ульяна",    u"Татьяна",    u"Юлия",    u"Ирина",    u"Алёна",     u"Милана",
};

QString feminineSurname(const QString& surname) {
  if (surname.endsWith(QStringLiteral("ский")) || surname.endsWith(QStringLiteral("цкий")))
    return surname.chopped(2) + QStringLiteral("ая");
  if (surname.endsWith(u'в') || surname.endsWith(u'н')) return surname + u'а';
  return surname;  // Ковальчук, Шевченко, Черных: the same for both sexes
}

// Tasks and their points: grades 1 to 3 have 8 + 5 + 5 tasks, the others 10 + 10 + 6 (26).
struct TaskPlan {
  int threes, fours, fives;
};
TaskPlan planOf(int grade) {
  return (grade >= 1 && grade <= 3) ? TaskPlan{8, 5, 5} : TaskPlan{10, 10, 6};
}
int maxScoreOf(int grade) {
  const TaskPlan plan = planOf(grade);
  return plan.threes * 3 + plan.fours * 4 + plan.fives * 5;
}

// An answer sheet: for each task the letter given; the right answer in capitals, a wrong one in
// small letters, "x" for several answers, "." for none.
QString answerSheet(SampleRandom& random, int grade, int taskOffset, int tasks, int ability,
                    int points, int& score) {
  static const QString kLetters = QStringLiteral("абвгд");
  QString sheet;
  for (int t = 0; t < tasks; ++t) {
    const int key = (grade * 7 + (taskOffset + t) * 3) % 5;  // the answer key of the task
    const int roll = random.below(100);
    if (roll < ability) {
      sheet += kLetters[key].toUpper();
      score += points;
    } else if (roll < ability + 6) {
      sheet += u'x';
    } else if (roll < ability + 14) {
      sheet += u'.';
    } else {
      sheet += kLetters[(key + 1 + random.below(4)) % 5];
    }
  }
  return sheet;
}

QString placeRange(int first, int count) {
  return count > 1 ? QStringLiteral("%1-%2").arg(first).arg(first + count - 1)
                   : QString::number(first);
}

// Places among the participants of one grade of the school: equal scores share a place
// written as a range ("3-5").
void assignSchoolPlaces(QVector<Participant*>& grade) {
  std::stable_sort(grade.begin(), grade.end(),
                   [](const Participant* a, const Participant* b) { return a->score > b->score; });
  for (int i = 0; i < grade.size();) {
    int j = i;
    while (j < grade.size() && grade[j]->score == grade[i]->score) ++j;
    for (int k = i; k < j; ++k) grade[k]->placeInSchool = placeRange(i + 1, j - i);
    i = j;
  }
}

// Places in the municipality, the region and Russia depend on score and grade alone, so that
// participants with equal scores share them.
int placeStart(int gap, int scale) {
  return 1 + gap * gap * scale / 4 + gap * scale;
}
int tiedCount(int score, int scale) {
  return 1 + (score * 7 + scale) % (scale + 1);
}

}  // namespace

quint64 SampleRandom::next() {
  quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

SampleSchool makeSampleSchool(int participantCount) {
  participantCount = std::max(participantCount, 14);
  SampleRandom random(2012);
  SampleSchool school;
  school.gradeOutsideRange = kGradeOutsideRange;

  for (int i = 0; i < participantCount; ++i) {
    Participant p;
    p.id = i + 1;
    // The first twelve cover grades 1 to 11 and the one grade outside that range; the
    // thirteenth joins grade 5, where two participants will share a place.
    if (i < 11)
      p.grade = i + 1;
    else if (i == 11)
      p.grade = kGradeOutsideRange;
    else if (i == 12)
      p.grade = 5;
    else
      p.grade = 1 + random.below(11);
    const bool girl = random.below(2) == 1;
    const QString surname = QString::fromUtf16(kSurnames[random.below(kSurnames.size())]);
    p.surname = girl ? feminineSurname(surname) : surname;
    p.name = QString::fromUtf16(girl ? kGirlsNames[random.below(kGirlsNames.size())]
                                     : kBoysNames[random.below(kBoysNames.size())]);
    const int ability = 25 + random.below(70);
    const TaskPlan plan = planOf(p.grade);
    int score = 0;
    p.answers3 = answerSheet(random, p.grade, 0, plan.threes, ability, 3, score);
    p.answers4 = answerSheet(random, p.grade, plan.threes, plan.fours, ability, 4, score);
    const QString fives =
        answerSheet(random, p.grade, plan.threes + plan.fours, plan.fives, ability, 5, score);
    // Grades 1 to 3 keep the 5-point answers behind the 4-point ones in the same column.
    if (p.grade >= 1 && p.grade <= 3)
      p.answers4 += fives;
    else
      p.answers5 = fives;
    p.score = score;
    for (int& skill : p.skills) skill = random.between(20, 100);
    school.participants.push_back(p);
  }

  // A shared place for sure: the second of grade 5 answered as the first did.
  QMap<int, QVector<Participant*>> byGrade;
  for (Participant& p : school.participants) byGrade[p.grade].push_back(&p);
  Participant& first = *byGrade[5][0];
  Participant& second = *byGrade[5][1];
  second.score = first.score;
  second.answers3 = first.answers3;
  second.answers4 = first.answers4;
  second.answers5 = first.answers5;

  for (auto it = byGrade.begin(); it != byGrade.end(); ++it) assignSchoolPlaces(it.value());

  QMap<QPair<int, int>, RussiaPlace> russia;
  for (Participant& p : school.participants) {
    const int gap = maxScoreOf(p.grade) - p.score;
    p.placeInMunicipality = placeRange(placeStart(gap, 1), tiedCount(p.score, 2));
    p.placeInRegion = placeRange(placeStart(gap, 4), tiedCount(p.score, 5));
    const int russiaFirst = placeStart(gap, 60);
    const int russiaTotal = 40000 + 1000 * p.grade;
    RussiaPlace place{p.score, p.grade, placeRange(russiaFirst, tiedCount(p.score, 40)),
                      std::max(0.0, 1.0 - static_cast<double>(russiaFirst + 20) / russiaTotal)};
    russia.insert({p.score, p.grade}, place);
    if (russiaFirst <= 300)
      p.diploma = QStringLiteral("I");
    else if (russiaFirst <= 1200)
      p.diploma = QStringLiteral("II");
    else if (russiaFirst <= 3000)
      p.diploma = QStringLiteral("III");
  }

  // One participant (of grade 7) has a score that the all-Russia list does not hold.
  Participant* lonely = byGrade[7].back();
  for (bool unique = false; !unique;) {
    unique = true;
    for (const Participant* other : byGrade[7])
      if (other != lonely && other->score == lonely->score) unique = false;
    if (!unique) lonely->score += 1;
  }
  russia.remove({lonely->score, lonely->grade});
  lonely->diploma.clear();
  school.participantWithoutRussiaPlace = lonely->id;

  school.russiaPlaces = russia.values().toVector();
  return school;
}

}  // namespace qor::sample
