#pragma once
// One line for each kind of problem in a report's messages. A template whose placeholder data
// does not suit it repeats the same problem for every row and every text that reads the field
// ("Memo3: «amount1» не является числом", then «amount2», then Memo21...); the user needs each
// problem once, with where it happened and the values it happened with.

#include <QStringList>

namespace qor::report {

// Merges messages that differ only in where they happened (the part before the first ": " outside
// «quotes») and in their last «quoted value» into one line:
//   "«…» не является числом: Memo3 — «amount1», «amount2»; Band1 — «amount1»"
// A message said once, or one without a quoted value, is kept as it is. Each merged line takes
// the place of the first of its messages, and names at most a few places and values of each,
// with how many more there were.
QStringList mergeRepeatedMessages(const QStringList& messages);

}  // namespace qor::report
