#pragma once
// Cross-tabs that the template's script fills ("TfrxCrossView") instead of a data set. A handler
// (the cross-tab's own OnBeforePrint, or a band's) adds records one by one,
//   Cross1.AddValue([Class, Term], [Subject], [Score, 1]);
// the row's values, the column's and the cells', each list as long as the cross-tab has levels
// of that kind; Cross1.ClearValues starts it afresh. When the cross-tab prints it sums up what was
// added by then, exactly as a cross-tab fed by a data set sums up its records; what was added
// stays for its next printing unless the script clears it.

#include "cross_tab.h"
#include "template_model.h"
#include "value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qor::report {

class ScriptCrossTabs {
 public:
  // The script-filled cross-tabs of the template's pages, on bands or on the page itself.
  explicit ScriptCrossTabs(const ReportTemplate& report);

  bool contains(const QString& name) const;
  // Cross1.AddValue (three lists as arrays) and Cross1.ClearValues; nothing when `path`
  // names no such cross-tab or method. A record of the wrong shape throws ReportError.
  std::optional<Value> call(const QStringList& path, const std::vector<Value>& arguments);
  // What the script has added to the cross-tab since the start or its last ClearValues; null
  // for a name that is no script-filled cross-tab.
  const std::vector<CrossTabRecord>* records(const QString& name) const;

 private:
  struct Filled {
    QString name;  // as the template writes it
    CrossTabLevels levels;
    std::vector<CrossTabRecord> records;
  };
  QHash<QString, Filled> tabs_;  // by upper-case name
  std::size_t values_ = 0;       // all values held, bounded like the rest of a script's memory
};

}  // namespace qor::report
