#include "style_sheet.h"

#include "fr3_loader.h"

#include <QHash>

#include <optional>

namespace qor::report {

namespace {

// One style, with what it sets: a style that names no font leaves the texts' fonts alone.
struct Style {
  std::optional<FontSpec> font;
  std::optional<FrameSpec> frame;
  std::optional<TemplateColor> fill;
};

// The text's style name, kept among its attributes as written.
QString styleNameOf(const ReportObject& object) {
  if (object.kind() != ObjectKind::Memo && object.kind() != ObjectKind::SysMemo) return {};
  return attributeValue(object.extraAttributes, u"Style");
}

bool hasPrefix(const QList<Attribute>& attributes, QStringView prefix) {
  for (const Attribute& a : attributes)
    if (a.name.startsWith(prefix, Qt::CaseInsensitive)) return true;
  return false;
}

// Newer designers let a style leave out its font, fill or frame ("ApplyFont"="False").
bool applies(const RawElement& item, QStringView flag) {
  return item.attribute(flag).compare(u"False", Qt::CaseInsensitive) != 0;
}

// The sheet's styles by name. It is the report's "Styles" element (older files call it
// "TfrxStyles"), one item per style.
QHash<QString, Style> readStyleSheet(const ReportTemplate& report) {
  QHash<QString, Style> styles;
  for (const RawElement& sheet : report.extraElements) {
    if (sheet.name != u"Styles" && sheet.name != u"TfrxStyles") continue;
    for (const RawElement& item : sheet.children) {
      const QString name = item.attribute(u"Name");
      if (name.isEmpty()) continue;
      QList<Attribute> attributes;
      for (const Attribute& a : item.attributes)
        if (a.name != u"Name" && !a.name.startsWith(u"Apply")) attributes.append(a);
      QStringList problems;
      const auto memo =
          innerMemo(attributes, QStringLiteral("Стиль «%1»").arg(name), FontSpec(), problems);
      Style style;
      if (applies(item, u"ApplyFont") &&
          (hasPrefix(attributes, u"Font.") || hasPrefix(attributes, u"TextFill.")))
        style.font = memo->font;
      if (applies(item, u"ApplyFrame") && hasPrefix(attributes, u"Frame."))
        style.frame = memo->frame;
      if (applies(item, u"ApplyFill") &&
          (hasPrefix(attributes, u"Color") || hasPrefix(attributes, u"Fill.")))
        style.fill = memo->fillColor;
      styles.insert(name, style);
    }
  }
  return styles;
}

template <typename Report, typename Visit>
void forEachObject(Report& report, Visit visit) {
  for (auto& page : report.pages) {
    for (auto& object : page.objects) visit(*object);
    for (auto& band : page.bands)
      for (auto& object : band.objects) visit(*object);
  }
}

}  // namespace

bool usesStyleSheet(const ReportTemplate& report) {
  const QHash<QString, Style> styles = readStyleSheet(report);
  if (styles.isEmpty()) return false;
  bool uses = false;
  forEachObject(report, [&](const ReportObject& object) {
    uses = uses || styles.contains(styleNameOf(object));
  });
  return uses;
}

void applyStyleSheet(ReportTemplate& report) {
  const QHash<QString, Style> styles = readStyleSheet(report);
  if (styles.isEmpty()) return;
  forEachObject(report, [&](ReportObject& object) {
    const auto it = styles.find(styleNameOf(object));
    if (it == styles.end()) return;
    auto& memo = static_cast<MemoObject&>(object);
    if (it->font) {
      memo.font = *it->font;
      memo.parentFont = false;
    }
    if (it->frame) memo.frame = *it->frame;
    if (it->fill) memo.fillColor = *it->fill;
  });
}

}  // namespace qor::report
