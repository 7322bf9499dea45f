#pragma once

#include <QString>
#include <QVector>

namespace qor::sample {

// A participant of the sample school as the results file stores him.
struct Participant {
  int id = 0;
  QString surname;
  QString name;
  int grade = 0;
  int score = 0;
  QString diploma;  // "I", "II", "III" or empty
  QString placeInSchool;
  QString placeInMunicipality;
  QString placeInRegion;
  QString answers3;    // answers to the 3-point tasks
  QString answers4;    // 4-point tasks; for grades 1 to 3 also the 5-point ones (characters 6-10)
  QString answers5;    // 5-point tasks (grades 4 and up)
  int skills[7] = {};  // L_UUD, R_UUD, P_UUD, K_UUD, I_IK, F_IK, KT_IK
};

// The all-Russia place of a score in a grade.
struct RussiaPlace {
  int score = 0;
  int grade = 0;
  QString place;
  double betterThan = 0;  // share of participants in Russia with a lower score
};

struct SampleSchool {
  QVector<Participant> participants;
  QVector<RussiaPlace> russiaPlaces;
  int gradeOutsideRange = 0;              // the grade value outside 1..11 that one participant has
  int participantWithoutRussiaPlace = 0;  // id
};

// Grades 1..11 plus one grade outside that range.
constexpr int kGradeOutsideRange = 0;

// Builds the school deterministically from the number of participants (at least 14, so that
// every grade, the shared places and the special participants are present).
SampleSchool makeSampleSchool(int participantCount);

// A deterministic pseudo-random sequence (SplitMix64), the same on every platform.
class SampleRandom {
 public:
  explicit SampleRandom(quint64 seed) : state_(seed) {}
  quint64 next();
  int below(int bound) { return static_cast<int>(next() % static_cast<quint64>(bound)); }
  int between(int low, int high) { return low + below(high - low + 1); }

 private:
  quint64 state_;
};

}  // namespace qor::sample
