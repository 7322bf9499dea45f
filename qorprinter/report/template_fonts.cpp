#include "template_fonts.h"

#include "prepared_report.h"
#include "template_model.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>

namespace qor::report {

namespace {

// Fonts with the advance widths of the one a template names, glyph for glyph.
const QHash<QString, QString>& sameWidths() {
  static const QHash<QString, QString> table = {
      {"arial", "Liberation Sans"},
      {"helvetica", "Liberation Sans"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"courier", "Liberation Mono"},
      {"calibri", "Carlito"},
      {"cambria", "Caladea"},
      {"tahoma", "Tahoma"},
  };
  return table;
}

// Stand-ins for fonts no free font matches, chosen by width: the installed font whose text runs
// closest to the original's length, narrower rather than wider, so that a header its author
// fitted into a box still fits. Measured on Latin and Cyrillic text, the stand-ins run (against
// Arial = 100): Liberation Sans Narrow 82, Carlito 90, Liberation Serif 92, Tahoma 98,
// DejaVu Sans Condensed 100, Liberation Sans Bold 106, DejaVu Sans 111, Liberation Mono 117.
const QHash<QString, QString>& nearestWidths() {
  static const QHash<QString, QString> table = {
      // The dialog fonts of older Windows: bitmap faces a little narrower than Arial.
      {"ms sans serif", "Tahoma"},
      {"microsoft sans serif", "Tahoma"},
      {"ms shell dlg", "Tahoma"},
      {"ms shell dlg 2", "Tahoma"},
      {"segoe ui", "Tahoma"},
      {"verdana", "DejaVu Sans"},
      {"calibri light", "Carlito"},
      {"candara", "Carlito"},
      {"corbel", "Carlito"},
      {"bahnschrift", "Carlito"},
      {"franklin gothic medium", "Liberation Sans Narrow"},
      {"arial black", "DejaVu Sans"},
      {"trebuchet ms", "Liberation Sans"},
      {"century gothic", "DejaVu Sans"},
      {"lucida console", "Liberation Mono"},
      {"consolas", "Liberation Mono"},
      {"georgia", "Liberation Serif"},
      {"book antiqua", "Liberation Serif"},
      {"palatino linotype", "Liberation Serif"},
      {"garamond", "Liberation Serif"},
      {"bell mt", "Liberation Serif"},
      {"bookman old style", "DejaVu Serif"},
      {"century schoolbook", "DejaVu Serif"},
      {"clarendon", "DejaVu Serif"},
      {"constantia", "Caladea"},
  };
  return table;
}

}  // namespace

void loadWineTahoma() {
  static QMutex mutex;
  static bool loaded = false;
  const QMutexLocker lock(&mutex);
  if (loaded || !QGuiApplication::instance()) return;
  loaded = true;
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
  for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                      QLatin1String(file));
}

QString arabicFamily() {
  static const bool installed =
      QGuiApplication::instance() && QFontDatabase::hasFamily(QStringLiteral("KacstBook"));
  return installed ? QStringLiteral("KacstBook") : QString();
}

InstalledFont installedFont(const QString& templateFamily) {
  loadWineTahoma();
  const QString key = templateFamily.trimmed().toLower();
  // Cached: looking a family up in the font database is slow and every text asks.
  static QMutex mutex;
  static QHash<QString, InstalledFont> known;
  const QMutexLocker lock(&mutex);
  if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
  InstalledFont font;
  if (const auto same = sameWidths().constFind(key);
      same != sameWidths().constEnd() && QFontDatabase::hasFamily(*same)) {
    font.family = *same;
  } else if (!key.isEmpty() && QFontDatabase::hasFamily(templateFamily.trimmed())) {
    font.family = templateFamily.trimmed();
  } else {
    font.family = nearestWidths().value(key, QStringLiteral("Liberation Sans"));
    font.replaced = true;
  }
  known.insert(key, font);
  return font;
}

QStringList fontReplacementMessages(const ReportTemplate& report, const PreparedReport& prepared) {
  QStringList families;
  const auto add = [&](const QString& family) {
    if (family.trimmed().isEmpty() || families.contains(family.trimmed(), Qt::CaseInsensitive))
      return;
    families << family.trimmed();
  };
  const auto addObjects = [&](const std::vector<std::unique_ptr<ReportObject>>& objects) {
    for (const auto& object : objects) {
      if (object->kind() == ObjectKind::Memo || object->kind() == ObjectKind::SysMemo) {
        const auto& memo = static_cast<const MemoObject&>(*object);
        if (!memo.parentFont) add(memo.font.name);
      } else if (object->kind() == ObjectKind::Barcode) {
        add(static_cast<const BarcodeObject&>(*object).font.name);
      }
    }
  };
  for (const ReportPage& page : report.pages) {
    add(page.font.name);
    addObjects(page.objects);
    for (const Band& band : page.bands) {
      if (!band.parentFont) add(band.font.name);
      addObjects(band.objects);
    }
  }
  for (const PreparedPage& page : prepared.pages)
    for (const PreparedItem& item : page.items)
      if (item.kind == PreparedItem::Kind::Text || item.kind == PreparedItem::Kind::Barcode)
        add(item.style.font.name);
  // One line for each font printed in place of others.
  QStringList standIns;
  QHash<QString, QStringList> replacedBy;
  for (const QString& family : families) {
    const InstalledFont font = installedFont(family);
    if (!font.replaced) continue;
    if (!replacedBy.contains(font.family)) standIns << font.family;
    replacedBy[font.family] << family;
  }
  QStringList messages;
  for (const QString& standIn : standIns) {
    const QStringList& originals = replacedBy[standIn];
    messages << (originals.size() == 1
                     ? QStringLiteral("Шрифт «%1» не установлен, текст напечатан шрифтом «%2»: "
                                      "строки могут переноситься иначе, чем в шаблоне")
                     : QStringLiteral("Шрифты «%1» не установлены, текст напечатан шрифтом "
                                      "«%2»: строки могут переноситься иначе, чем в шаблоне"))
                    .arg(originals.join(QStringLiteral("», «")), standIn);
  }
  return messages;
}

}  // namespace qor::report
