#include "text_markup.h"

#include <QColor>
#include <QRegularExpression>

#include <vector>

namespace qor::report {

namespace {

// One open tag: what it changes.
struct OpenTag {
  QString name;
  QTextCharFormat format;
};

QString attributeOf(const QString& tag, const QString& name) {
  const QRegularExpression pattern(
      QStringLiteral(R"re(\b%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re").arg(name),
      QRegularExpression::CaseInsensitiveOption);
  const auto match = pattern.match(tag);
  if (!match.hasMatch()) return {};
  for (int i = 1; i <= 3; ++i)
    if (match.capturedLength(i) > 0) return match.captured(i);
  return {};
}

// The format a recognised opening tag applies; false for a tag printed as written.
bool formatOfTag(const QString& name, const QString& tag, QTextCharFormat& format) {
  if (name == u"b") {
    format.setFontWeight(QFont::Bold);
  } else if (name == u"i") {
    format.setFontItalic(true);
  } else if (name == u"u") {
    format.setFontUnderline(true);
  } else if (name == u"s" || name == u"strike") {
    format.setFontStrikeOut(true);
  } else if (name == u"sub") {
    format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  } else if (name == u"sup") {
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  } else if (name == u"font") {
    const QColor color = QColor::fromString(attributeOf(tag, QStringLiteral("color")));
    if (color.isValid()) format.setForeground(color);
    bool ok = false;
    const double points = attributeOf(tag, QStringLiteral("size")).toDouble(&ok);
    // Sizes are points, as in the designer; the pixel size is what the layout uses.
    if (ok && points > 0 && points <= 500) {
      QFont font;
      font.setPixelSize(std::max(1, qRound(points * 96 / 72)));
      format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    }
  } else {
    return false;
  }
  return true;
}

const std::pair<QStringView, QChar> kEntities[] = {
    {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}, {u"&quot;", u'"'}, {u"&nbsp;", QChar(0xA0)},
};

}  // namespace

MarkedUpText parseMarkup(const QString& source) {
  MarkedUpText result;
  std::vector<OpenTag> open;
  qsizetype runStart = 0;
  // Closes the run of text written under the current tags.
  const auto endRun = [&] {
    if (result.text.size() > runStart && !open.empty()) {
      QTextCharFormat merged;
      for (const OpenTag& tag : open) merged.merge(tag.format);
      result.formats.append({int(runStart), int(result.text.size() - runStart), merged});
    }
    runStart = result.text.size();
  };
  // Where the next ">" is, found once for every tag rather than once for every "<": a text of a
  // million "<" and no ">" is read in one pass.
  qsizetype nextClose = -2;  // -2: not looked for yet; -1: there is none
  for (qsizetype i = 0; i < source.size();) {
    const QChar c = source[i];
    if (c == u'&') {
      bool replaced = false;
      for (const auto& [entity, character] : kEntities)
        if (QStringView(source).mid(i).startsWith(entity, Qt::CaseInsensitive)) {
          result.text += character;
          i += entity.size();
          replaced = true;
          break;
        }
      if (!replaced) result.text += source[i++];
      continue;
    }
    if (c == u'<' && nextClose != -1 && nextClose < i) nextClose = source.indexOf(u'>', i);
    const qsizetype close = c == u'<' ? nextClose : -1;
    // A tag of ours is short; a "<" far from the next ">" is text.
    constexpr qsizetype kLongestTag = 200;
    if (close < 0 || close - i > kLongestTag) {
      result.text += source[i++];
      continue;
    }
    const QString tag = source.mid(i, close - i + 1);
    const bool closing = tag.startsWith(QStringLiteral("</"));
    static const QRegularExpression namePattern(QStringLiteral(R"(^</?\s*([A-Za-z]+))"));
    const QString name = namePattern.match(tag).captured(1).toLower();
    if (name == u"br") {
      result.text += u'\n';
      i = close + 1;
      continue;
    }
    QTextCharFormat format;
    if (!closing && formatOfTag(name, tag, format)) {
      endRun();
      open.push_back({name, format});
      i = close + 1;
      continue;
    }
    if (closing) {
      const auto it = std::find_if(open.rbegin(), open.rend(),
                                   [&](const OpenTag& t) { return t.name == name; });
      if (it != open.rend()) {
        endRun();
        open.erase(std::next(it).base());
        i = close + 1;
        continue;
      }
    }
    result.text += source[i++];  // not a tag of ours: printed as written
  }
  endRun();
  return result;
}

QList<QTextLayout::FormatRange> formatsOf(const QList<QTextLayout::FormatRange>& formats,
                                          qsizetype from, qsizetype length) {
  QList<QTextLayout::FormatRange> out;
  for (const auto& range : formats) {
    const qsizetype start = std::max<qsizetype>(range.start, from);
    const qsizetype end = std::min<qsizetype>(range.start + range.length, from + length);
    if (end > start) out.append({int(start - from), int(end - start), range.format});
  }
  return out;
}

}  // namespace qor::report
