#pragma once
// Objects of a template that the engine keeps as they were read rather than as objects of its
// own (cross-tabs above all), reached by a script by their names: where they stand and whether
// they print, which their handlers read (DBCross1.Top + DBCross1.Height) and set.

#include "template_model.h"
#include "value.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace qor::report {

class ScriptKeptObjects {
 public:
  // The named elements on the pages and bands of `report`, the preparation's own copy, which
  // the setters change.
  explicit ScriptKeptObjects(ReportTemplate& report);

  bool contains(const QString& name) const;
  // Left, Top, Width, Height (pixels), Visible and Name of {"DBCross1", "Top"}; nothing when the
  // first name is none of them; another property throws ReportError.
  std::optional<Value> property(const QStringList& path) const;
  // Returns false when the first name is none of them.
  bool setProperty(const QStringList& path, const Value& value);

 private:
  QHash<QString, RawElement*> elements_;  // by upper-case name
};

}  // namespace qor::report
