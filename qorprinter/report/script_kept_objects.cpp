/*
 * Indexes the named raw elements of a template's pages and bands by upper-case name, so a script
 * can read and set where they stand and whether they print. The index holds pointers into the
 * report's element lists, so it stays valid only while those lists are not resized; property and
 * setProperty reach the element through it and throw for any property but the few handled.
 */
#include "script_kept_objects.h"

#include "fr3_values.h"
#include "report_error.h"

namespace qor::report {

namespace {

const QStringList& placeAttributes() {
  static const QStringList names = {"Left", "Top", "Width", "Height"};
  return names;
}

// The attribute as the element holds it, found whatever the case of its letters.
Attribute* attributeOf(RawElement& element, const QString& name) {
  for (Attribute& a : element.attributes)
    if (a.name.compare(name, Qt::CaseInsensitive) == 0) return &a;
  return nullptr;
}

[[noreturn]] void noProperty(const QStringList& path) {
  throw ReportError(
      QStringLiteral("у объекта «%1» нет свойства «%2»").arg(path.front(), path.mid(1).join(u'.')));
}

}  // namespace

ScriptKeptObjects::ScriptKeptObjects(ReportTemplate& report) {
  const auto add = [this](QList<RawElement>& elements) {
    for (RawElement& element : elements) {
      const QString name = element.attribute(u"Name");
      // Unnamed elements are skipped; with duplicate names the later element replaces the earlier.
      if (!name.isEmpty()) elements_.insert(name.toUpper(), &element);
    }
  };
  for (ReportPage& page : report.pages) {
    add(page.extraElements);
    for (Band& band : page.bands) add(band.extraElements);
  }
}

bool ScriptKeptObjects::contains(const QString& name) const {
  return elements_.contains(name.toUpper());
}

std::optional<Value> ScriptKeptObjects::property(const QStringList& path) const {
  const RawElement* element = elements_.value(path.front().toUpper());
  if (!element) return std::nullopt;
  // A bare name returns the name as the script wrote it, not as the element holds it.
  if (path.size() == 1) return path.front();
  if (path.size() != 2) noProperty(path);
  const QString& name = path[1];
  if (name.compare(u"Name", Qt::CaseInsensitive) == 0) return element->attribute(u"Name");
  if (name.compare(u"Visible", Qt::CaseInsensitive) == 0)
    return fr3::parseBool(element->attribute(u"Visible")).value_or(true);
  for (const QString& place : placeAttributes())
    if (name.compare(place, Qt::CaseInsensitive) == 0)
      return fr3::parseNumber(element->attribute(place)).value_or(0);
  // Any other property, such as Font, throws.
  noProperty(path);
}

bool ScriptKeptObjects::setProperty(const QStringList& path, const Value& value) {
  RawElement* element = elements_.value(path.front().toUpper());
  if (!element) return false;
  if (path.size() != 2) noProperty(path);
  QString name = path[1];
  QString text;
  // Name is readable but not settable: it falls through to noProperty.
  if (name.compare(u"Visible", Qt::CaseInsensitive) == 0) {
    name = QStringLiteral("Visible");
    text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  } else {
    const auto place =
        std::find_if(placeAttributes().begin(), placeAttributes().end(),
                     [&](const QString& p) { return name.compare(p, Qt::CaseInsensitive) == 0; });
    if (place == placeAttributes().end()) noProperty(path);
    name = *place;
    text = fr3::formatNumber(value.toDouble());
  }
  // An existing attribute is found whatever its case and overwritten; otherwise it is appended
  // with the canonical spelling, such as "Top".
  if (Attribute* a = attributeOf(*element, name))
    a->value = text;
  else
    element->attributes.append({name, text});
  return true;
}

}  // namespace qor::report
