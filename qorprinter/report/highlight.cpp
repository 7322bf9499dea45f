/*
 * Reads a text object's conditional highlights and lays one over a prepared item. Highlights come
 * from two places: flattened "Highlight." attributes on the text itself, and TfrxHighlight
 * elements nested at any depth among its extra elements. Both are read by readHighlight and kept
 * in that order. Highlights whose condition is blank are dropped. applyHighlight then overwrites
 * the item's font parts, fill and frame as the highlight's flags allow.
 */
#include "highlight.h"

#include "fr3_values.h"

namespace qor::report {

namespace {

// Reads a highlight from attributes named as in the file, less the prefix ("Highlight." on a
// text, nothing on a highlight element).
Highlight readHighlight(const QList<Attribute>& attributes, const QString& prefix) {
  Highlight h;
  // These record whether the attributes name a fill or a frame at all, even when the value fails
  // to parse; the Apply flags are masked with them below.
  bool hasFill = false, hasFrame = false;
  for (const Attribute& a : attributes) {
    // An empty prefix matches every attribute.
    if (!a.name.startsWith(prefix)) continue;
    const QString name = a.name.mid(prefix.size());
    if (name == u"Condition") {
      h.condition = a.value;
    } else if (name.startsWith(u"Font.")) {
      // Font attributes are kept raw and parsed only in applyHighlight, so a value that fails to
      // parse leaves the item's font as it was.
      h.font.append({name, a.value});
    } else if (name == u"Color" || name == u"Fill.BackColor") {
      if (const auto color = fr3::parseColor(a.value)) h.fill = *color;
      hasFill = true;
    } else if (name == u"Frame.Typ") {
      h.frame.sides = fr3::parseFrameSides(a.value).value_or(0);
      hasFrame = true;
    } else if (name == u"Frame.Width") {
      h.frame.width = fr3::parseNumber(a.value).value_or(1);
    } else if (name == u"Frame.Color") {
      h.frame.color = fr3::parseColor(a.value).value_or(kBlack);
    } else if (name == u"Frame.Style") {
      h.frame.style = fr3::parseLineStyle(a.value).value_or(FrameSpec::LineStyle::Solid);
    } else if (name == u"ApplyFont") {
      h.applyFont = fr3::parseBool(a.value).value_or(true);
    } else if (name == u"ApplyFill") {
      h.applyFill = fr3::parseBool(a.value).value_or(true);
    } else if (name == u"ApplyFrame") {
      // Unlike font and fill, an unreadable ApplyFrame turns the frame off.
      h.applyFrame = fr3::parseBool(a.value).value_or(false);
    } else if (name == u"Visible") {
      h.visible = fr3::parseBool(a.value).value_or(true);
    }
  }
  // Older files have no Apply flags: what the highlight names is what it changes.
  h.applyFill = h.applyFill && hasFill;
  h.applyFrame = h.applyFrame && hasFrame;
  return h;
}

void collectElements(const QList<RawElement>& elements, std::vector<Highlight>& out) {
  for (const RawElement& element : elements) {
    // Only non-highlight elements are searched further; a TfrxHighlight's own children are not.
    if (element.name == u"TfrxHighlight")
      out.push_back(readHighlight(element.attributes, QString()));
    else
      collectElements(element.children, out);
  }
}

}  // namespace

std::vector<Highlight> highlightsOf(const MemoObject& memo) {
  std::vector<Highlight> highlights;
  for (const Attribute& a : memo.extraAttributes)
    if (a.name == u"Highlight.Condition") {
      // readHighlight scans every attribute itself, so one pass is enough, and the break keeps the
      // flattened highlight from being added more than once.
      highlights.push_back(readHighlight(memo.extraAttributes, QStringLiteral("Highlight.")));
      break;
    }
  collectElements(memo.extraElements, highlights);
  // Whitespace-only conditions are dropped too, from both sources.
  std::erase_if(highlights, [](const Highlight& h) { return h.condition.trimmed().isEmpty(); });
  return highlights;
}

bool applyHighlight(const Highlight& highlight, PreparedItem& item) {
  // false tells the caller the item was left untouched.
  if (!highlight.visible) return false;
  if (highlight.applyFont) {
    FontSpec& font = item.style.font;
    for (const Attribute& a : highlight.font) {
      if (a.name == u"Font.Name") {
        font.name = a.value;
      } else if (a.name == u"Font.Height") {
        // Heights are taken only when they parse and lie within ±1000: "-13" is applied, "5000" is
        // ignored.
        if (const auto height = fr3::parseNumber(a.value); height && std::abs(*height) <= 1000)
          font.height = *height;
      } else if (a.name == u"Font.Style") {
        font.style = fr3::parseFontStyle(a.value).value_or(font.style);
      } else if (a.name == u"Font.Color") {
        font.color = fr3::parseColor(a.value).value_or(font.color);
      }
    }
  }
  // Fill and frame are replaced whole, not merged with the item's own.
  if (highlight.applyFill) item.fill = highlight.fill;
  if (highlight.applyFrame) item.frame = highlight.frame;
  return true;
}

}  // namespace qor::report
