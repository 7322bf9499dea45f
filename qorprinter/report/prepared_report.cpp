/*
 * Joins a page's non-empty texts, one per line, in item order for search.
 */
#include "prepared_report.h"

namespace qor::report {

QString PreparedPage::text() const {
  QStringList parts;
  for (const auto& item : items)
    if (item.kind == PreparedItem::Kind::Text && !item.text.isEmpty()) parts << item.text;
  return parts.join(u'\n');
}

}  // namespace qor::report
