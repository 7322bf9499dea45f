#include "text_layout.h"

#include "dot_matrix.h"
#include "template_fonts.h"
#include "text_markup.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVarLengthArray>

#include <cmath>
#include <list>
#include <memory>
#include <thread>
#include <unordered_map>

namespace qor::report {

namespace {

// How many characters of a text are shaped at most for a box `maxHeight` tall: as many as the
// lines that could show hold at half the width of an "i", the narrowest glyph worth counting.
struct CharacterBudget {
  double lineStep = 1, perLine = 1;
  double forHeight(double maxHeight) const {
    return (std::ceil(std::max(0.0, maxHeight) / lineStep) + 1) * perLine;
  }
};

struct LayoutKey {
  QString text;
  FontSpec font;
  HAlign hAlign = HAlign::Left;
  bool wordWrap = false, htmlTags = false;
  double gapX = 0, lineSpacing = 0, lineWidth = 0;
  bool operator==(const LayoutKey&) const = default;
};
LayoutKey keyOf(const QString& text, const TextStyle& style, double lineWidth) {
  return {text,           style.font, style.hAlign,      style.wordWrap,
          style.htmlTags, style.gapX, style.lineSpacing, lineWidth};
}
struct LayoutKeyHash {
  // Not noexcept: the map then keeps every key's hash instead of hashing the texts beside it
  // again on every look-up.
  std::size_t operator()(const LayoutKey& key) const {
    return qHashMulti(0, key.text, key.font.name, key.font.height, key.lineWidth);
  }
};

}  // namespace

struct LaidOutText {
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  // Per paragraph: laid out on one line known to fit the box (its width need not be measured).
  std::vector<bool> fitting;
  double height = 0;       // of the lines, without gaps
  bool truncated = false;  // lines past the height asked for were left out
  // What the whole text needed of the height asked for, to come out the same for another
  // height (see fitsHeight): the lowest top of a line it laid out, and the characters it had
  // to be allowed to shape.
  double lowestLineTop = 0;
  double charactersNeeded = 0;
  // The lines stopped at the height asked for, though all the text had shown: a line
  // separator at its end may still have begun another.
  bool stoppedAtHeight = false;
  double maxHeight = 0;  // asked for
  CharacterBudget budget;
  LayoutKey key;  // what was laid out
  // Its layouts hold fonts of the thread that made them, and are drawn on that thread only.
  std::thread::id thread = std::this_thread::get_id();

  // Whether laying the text out for a box `maxHeight` tall gives these same lines: texts are
  // measured while the pages are prepared, against the page's height, and laid out again to
  // be drawn, against their box's.
  bool fitsHeight(double otherHeight) const {
    if (otherHeight == maxHeight) return true;
    return !truncated && !stoppedAtHeight && otherHeight >= lowestLineTop &&
           budget.forHeight(otherHeight) >= charactersNeeded;
  }
  bool drawsAs(const LayoutKey& other, double otherHeight) const {
    return thread == std::this_thread::get_id() && other == key && fitsHeight(otherHeight);
  }
};

namespace {

using Formats = QList<QTextLayout::FormatRange>;

// A line is never longer than this many characters when measured for its width.
constexpr qsizetype kMaxMeasuredLine = 20000;

QTextOption optionFor(const TextStyle& style) {
  QTextOption option;
  // Whole-pixel advances, as the fonts are hinted at the text's pixel size (see breakLines).
  option.setUseDesignMetrics(false);
  // Lines are broken here (breakLines), so the layout only follows the breaks it is given;
  // justified text alone is left to the layout, which justifies only lines it broke itself.
  option.setWrapMode(style.wordWrap && style.hAlign == HAlign::Block
                         ? QTextOption::WrapAtWordBoundaryOrAnywhere
                         : QTextOption::NoWrap);
  switch (style.hAlign) {
    case HAlign::Left:
      option.setAlignment(Qt::AlignLeft);
      break;
    case HAlign::Right:
      option.setAlignment(Qt::AlignRight);
      break;
    case HAlign::Center:
      option.setAlignment(Qt::AlignHCenter);
      break;
    case HAlign::Block:
      option.setAlignment(Qt::AlignJustify);
      break;
  }
  return option;
}

// The font at its design widths: hinting changes a glyph's advance even where the layout is
// asked for design metrics.
QFont unhinted(QFont font) {
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// One unbroken line of a paragraph, for the x of every character position, shaping and all.
class UnbrokenLine {
 public:
  UnbrokenLine(const QString& paragraph, const Formats& formats, const QFont& font,
               QTextOption option, bool designMetrics)
      : layout_(paragraph, font) {
    layout_.setCacheEnabled(true);  // measured many times once laid out
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft);
    option.setUseDesignMetrics(designMetrics);
    layout_.setTextOption(option);
    layout_.setFormats(formats);
    layout_.beginLayout();
    line_ = layout_.createLine();
    line_.setLineWidth(1e7);
    layout_.endLayout();
  }
  double width(qsizetype from, qsizetype to) const {
    return std::abs(line_.cursorToX(int(to)) - line_.cursorToX(int(from)));
  }

 private:
  QTextLayout layout_;
  QTextLine line_;
};

// Where a paragraph breaks into lines, measured the way the templates were laid out: on Windows
// at 96 dpi, where a font is hinted at its pixel size and every glyph advances a whole number of
// pixels (its design width scaled to the pixel size and rounded to whole pixels, or the width
// of the font's own bitmap for that size). The installed stand-ins share the originals' design
// widths but not always their hinting: where rounding makes a line wider than its design width
// (eleven-pixel Times' "_" rounds 5.5 up to 6), the narrower design width is taken, so either
// measure the author may have seen keeps a label on one line.
// A line holds as many words as fit in `fitWidth`: their width without the spaces at the line's
// end. How far the last glyph's ink reaches past its advance (a hinted "e" at 8 px, an italic
// "f") does not count. A word wider than a whole line breaks between characters.
struct LineBreaks {
  std::vector<qsizetype> starts;  // where new lines start
  // A line fits only at its design width, so the paragraph is drawn at design widths.
  bool designMetrics = false;
};
LineBreaks breakLines(const QString& paragraph, const Formats& formats, const QFont& font,
                      const QTextOption& option, double fitWidth) {
  LineBreaks result;
  std::vector<qsizetype>& breaks = result.starts;
  if (paragraph.isEmpty()) return result;
  const UnbrokenLine hinted(paragraph, formats, font, option, false);
  const UnbrokenLine design(paragraph, formats, unhinted(font), option, true);
  const auto trimmed = [&](qsizetype from, qsizetype to) {
    while (to > from && paragraph[to - 1].isSpace()) --to;
    return to;
  };
  const auto width = [&](qsizetype from, qsizetype to) {
    to = trimmed(from, to);
    return std::min(hinted.width(from, to), design.width(from, to));
  };
  constexpr double kTolerance = 0.01;
  const auto nextBoundary = [&](QTextBoundaryFinder& finder, qsizetype from) {
    finder.setPosition(from);
    return finder.toNextBoundary();
  };
  QTextBoundaryFinder words(QTextBoundaryFinder::Line, paragraph);
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, paragraph);
  qsizetype start = 0;
  while (start < paragraph.size()) {
    qsizetype fits = -1;
    for (qsizetype b = nextBoundary(words, start); b > start; b = words.toNextBoundary()) {
      if (width(start, b) > fitWidth + kTolerance) break;
      fits = b;
      if (b >= paragraph.size()) break;
    }
    if (fits >= paragraph.size()) break;
    if (fits < 0) {
      // Not even the first word fits: as many characters of it as fit, at least one.
      fits = nextBoundary(characters, start);
      for (qsizetype c = characters.toNextBoundary(); c > start && c < paragraph.size();
           c = characters.toNextBoundary()) {
        if (width(start, c) > fitWidth + kTolerance) break;
        fits = c;
      }
      if (fits <= start) fits = paragraph.size();
    }
    breaks.push_back(fits);
    start = fits;
  }
  for (std::size_t i = 0; i <= breaks.size() && !result.designMetrics; ++i) {
    const qsizetype from = i == 0 ? 0 : breaks[i - 1];
    const qsizetype to = i < breaks.size() ? breaks[i] : paragraph.size();
    result.designMetrics = hinted.width(from, trimmed(from, to)) > fitWidth + kTolerance;
  }
  return result;
}

// Arabic and the other scripts whose letters join are drawn at design widths: their shapes are
// drawn to meet, and advances rounded to whole pixels open gaps between them that a reader of
// the PDF takes for spaces, splitting words as it copies or searches them.
bool hasJoiningScript(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar ch) {
    return ch.joiningType() == QChar::Joining_Dual || ch.joiningType() == QChar::Joining_Right;
  });
}

// Gives the runs of Arabic in `paragraph` the Arabic font (see arabicFamily), a run taking in
// the spaces, punctuation and joining marks between its words so that a phrase is shaped and
// spaced in one font. Returns whether there was any.
bool setArabicFont(const QString& paragraph, Formats& formats) {
  const QString family = arabicFamily();
  if (family.isEmpty()) return false;
  const auto isArabic = [](QChar ch) {
    return ch.script() == QChar::Script_Arabic || ch.script() == QChar::Script_Inherited ||
           ch == QChar(0x0640) || ch == QChar(0x200C) || ch == QChar(0x200D);  // tatweel, joiners
  };
  const auto bridges = [](QChar ch) {
    return ch.script() == QChar::Script_Common && !ch.isDigit() && !ch.isLetter();
  };
  QTextCharFormat arabic;
  arabic.setFontFamilies(QStringList{family});
  bool any = false;
  for (qsizetype i = 0; i < paragraph.size();) {
    if (!isArabic(paragraph[i])) {
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    for (qsizetype k = end; k < paragraph.size(); ++k) {
      if (isArabic(paragraph[k]))
        end = k + 1;
      else if (!bridges(paragraph[k]))
        break;
    }
    formats.append({int(i), int(end - i), arabic});
    any = true;
    i = end;
  }
  return any;
}

// Whether the paragraph may be laid out on one line when it fits: not when bidirectional text
// (where a line's start need not be at the paragraph's start) or a line separator of its own
// could make it measure differently from the way breakLines does.
bool mayFitOnOneLine(const QString& paragraph) {
  for (const QChar c : paragraph) {
    if (c.unicode() < 0x0590) continue;
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return false;
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirLRI:
      case QChar::DirFSI:
      case QChar::DirPDF:
      case QChar::DirPDI:
        return false;
      default:
        break;
    }
  }
  return true;
}

// Most texts fit their box on one line: the paragraph laid out once, in the hinted font, when
// all of it fits in `fitWidth` — exactly what breakLines would decide (no break, no design
// widths) at a third of the cost, as it shapes the text twice more. Null when it does not fit.
std::unique_ptr<QTextLayout> layOutIfItFits(const QString& paragraph, const Formats& formats,
                                            const QFont& font, const QTextOption& option,
                                            double lineWidth, double fitWidth, double y) {
  if (!mayFitOnOneLine(paragraph)) return nullptr;
  auto layout = std::make_unique<QTextLayout>(paragraph, font);
  layout->setCacheEnabled(true);  // see layOut
  layout->setTextOption(option);
  layout->setFormats(formats);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  if (!line.isValid()) {
    layout->endLayout();
    return nullptr;
  }
  line.setLineWidth(lineWidth);
  line.setPosition(QPointF(0, y));
  qsizetype end = paragraph.size();
  while (end > 0 && paragraph[end - 1].isSpace()) --end;
  const double width = std::abs(line.cursorToX(int(end)) - line.cursorToX(0));
  const bool fits = width <= fitWidth + 0.01 && !layout->createLine().isValid();
  layout->endLayout();
  return fits ? std::move(layout) : nullptr;
}

// How far a laid-out line's glyphs advance, without the spaces at its end or the overhang of its
// last glyph.
double advanceWidth(const QTextLayout& layout, const QTextLine& line) {
  const QString& text = layout.text();
  qsizetype end = line.textStart() + line.textLength();
  while (end > line.textStart() && text[end - 1].isSpace()) --end;
  return std::abs(line.cursorToX(int(end)) - line.cursorToX(line.textStart()));
}

// The paragraph with a line separator where each line ends; its formats move with the text.
QString withLineBreaks(const QString& paragraph, const std::vector<qsizetype>& breaks,
                       Formats& formats) {
  QString out;
  out.reserve(paragraph.size() + qsizetype(breaks.size()));
  qsizetype from = 0;
  for (const qsizetype at : breaks) {
    out += QStringView(paragraph).mid(from, at - from);
    out += QChar::LineSeparator;
    from = at;
  }
  out += QStringView(paragraph).mid(from);
  // A separator goes in before the character at its position.
  const auto moved = [&](qsizetype position, bool includeAt) {
    qsizetype before = 0;
    for (const qsizetype at : breaks)
      if (at < position || (includeAt && at == position)) ++before;
    return position + before;
  };
  for (auto& range : formats) {
    const qsizetype start = moved(range.start, true);
    const qsizetype end = moved(range.start + range.length, false);
    range.start = int(start);
    range.length = int(end - start);
  }
  return out;
}

// Lays the text out in lines `lineWidth` wide until the lines reach `maxHeight`. Text that could
// not show above that height is never handed to the shaper: each paragraph is cut to the
// characters the remaining lines could hold at the narrowest glyph, which keeps the work
// proportional to the box, not to the text.
LaidOutText layOut(const QString& source, const TextStyle& style, double lineWidth,
                   double maxHeight) {
  LaidOutText result;
  const MarkedUpText marked = style.htmlTags ? parseMarkup(source) : MarkedUpText{source, {}};
  const QString& text = marked.text;
  const QFont font = qtFont(style.font);
  const QTextOption option = optionFor(style);
  const bool breakHere = style.wordWrap && option.wrapMode() == QTextOption::NoWrap;
  const QFontMetricsF metrics(font);
  lineWidth = std::max(1.0, lineWidth);
  // Text its author fitted on a line may run into the box's right gap, never past the box.
  const double fitWidth = lineWidth + std::max(0.0, style.gapX);
  const double narrowest = std::max(0.5, metrics.horizontalAdvance(u'i') / 2);
  result.budget = {std::max(1.0, metrics.height() + style.lineSpacing),
                   std::min(lineWidth, 1e6) / narrowest + 2};
  double charBudget = result.budget.forHeight(maxHeight);
  result.maxHeight = maxHeight;
  double charactersShaped = 0;
  double y = 0;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    const qsizetype next =
        end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    if (y > maxHeight || charBudget < 1) {
      result.truncated = true;
      break;
    }
    result.lowestLineTop = std::max(result.lowestLineTop, y);
    result.charactersNeeded = std::max(
        result.charactersNeeded, charactersShaped + double(std::max<qsizetype>(end - start, 1)));
    charactersShaped += double(end - start) + 1;
    const qsizetype length = std::min<qsizetype>(end - start, qsizetype(charBudget));
    charBudget -= double(length) + 1;
    bool cut = length < end - start;
    QString paragraph = text.mid(start, length);
    Formats formats = formatsOf(marked.formats, start, length);
    // Arabic in its own font keeps to the lines of the text's font, as on Windows, where a
    // fallback font's letters sit on the line of the font asked for: the Arabic font's taller
    // ascent and descent would otherwise push the lines apart and out of the author's box.
    const bool plainLines = formats.isEmpty();
    const bool arabic = setArabicFont(paragraph, formats);
    if (breakHere && y <= maxHeight) {
      if (auto line = layOutIfItFits(paragraph, formats, font, option, lineWidth, fitWidth, y)) {
        y += std::max(1.0, line->lineAt(0).height() + style.lineSpacing);
        result.paragraphs.push_back(std::move(line));
        result.fitting.push_back(true);
        result.truncated = result.truncated || cut;
        start = next;
        continue;
      }
    }
    QTextOption paragraphOption = option;
    if (breakHere) {
      const LineBreaks breaks = breakLines(paragraph, formats, font, option, fitWidth);
      paragraph = withLineBreaks(paragraph, breaks.starts, formats);
      paragraphOption.setUseDesignMetrics(breaks.designMetrics);
    }
    if (hasJoiningScript(paragraph)) paragraphOption.setUseDesignMetrics(true);
    auto layout = std::make_unique<QTextLayout>(
        paragraph, paragraphOption.useDesignMetrics() ? unhinted(font) : font);
    // A layout lets go of its shaped glyphs once laid out unless asked to keep them, and shapes
    // the text again each time it is drawn or measured.
    layout->setCacheEnabled(true);
    layout->setTextOption(paragraphOption);
    layout->setFormats(formats);
    layout->beginLayout();
    for (;;) {
      if (y > maxHeight) {
        result.stoppedAtHeight = true;
        const int lines = layout->lineCount();
        const QTextLine last = lines > 0 ? layout->lineAt(lines - 1) : QTextLine();
        const qsizetype shown = last.isValid() ? last.textStart() + last.textLength() : 0;
        cut = cut || shown < paragraph.size();
        break;
      }
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      result.lowestLineTop = std::max(result.lowestLineTop, y);
      line.setLineWidth(lineWidth);
      if (arabic && plainLines) {
        line.setPosition(QPointF(0, y + metrics.ascent() - line.ascent()));
        y += std::max(1.0, metrics.height() + style.lineSpacing);
        continue;
      }
      line.setPosition(QPointF(0, y));
      y += std::max(1.0, line.height() + style.lineSpacing);  // lines never go back up
    }
    layout->endLayout();
    result.paragraphs.push_back(std::move(layout));
    result.fitting.push_back(false);
    result.truncated = result.truncated || cut;
    start = next;
  }
  result.height = std::max(0.0, y - style.lineSpacing);
  return result;
}

// Texts repeat from row to row (marks, places, the same school), and every text of a page is
// measured while the pages are prepared and laid out again to be drawn once all are: laid-out
// texts are kept, per thread, under everything that shapes them, the most recently used first,
// as many as a statement of ten thousand participants prints between measuring a row and
// drawing it. Long texts are laid out afresh each time.
class LayoutCache {
 public:
  // The text laid out for this key and a box `maxHeight` tall, if kept.
  std::shared_ptr<const LaidOutText> find(const LayoutKey& key, double maxHeight) {
    const auto it = index_.find(key);
    if (it == index_.end() || !it->second->laid->fitsHeight(maxHeight)) return nullptr;
    used_.splice(used_.begin(), used_, it->second);
    return it->second->laid;
  }
  void keep(const LayoutKey& key, std::shared_ptr<const LaidOutText> laid) {
    if (const auto it = index_.find(key); it != index_.end()) {
      it->second->laid = std::move(laid);
      used_.splice(used_.begin(), used_, it->second);
      return;
    }
    used_.push_front({key, std::move(laid)});
    index_.emplace(key, used_.begin());
    characters_ += key.text.size();
    while (used_.size() > kTexts || characters_ > kCharacters) {
      characters_ -= used_.back().key.text.size();
      index_.erase(used_.back().key);
      used_.pop_back();
    }
  }

 private:
  // About 1 kB a short text, 30 bytes a character more.
  static constexpr std::size_t kTexts = 32768;
  static constexpr qsizetype kCharacters = 1 << 20;
  struct Entry {
    LayoutKey key;
    std::shared_ptr<const LaidOutText> laid;
  };
  std::list<Entry> used_;  // the most recently used first
  std::unordered_map<LayoutKey, std::list<Entry>::iterator, LayoutKeyHash> index_;
  qsizetype characters_ = 0;
};

std::shared_ptr<const LaidOutText> laidOut(const QString& text, const TextStyle& style,
                                           double lineWidth, double maxHeight) {
  constexpr qsizetype kLongestKept = 1000;
  const LayoutKey key = keyOf(text, style, lineWidth);
  const auto laidOutNow = [&] {
    auto laid = std::make_shared<LaidOutText>(layOut(text, style, lineWidth, maxHeight));
    laid->key = key;
    return std::shared_ptr<const LaidOutText>(std::move(laid));
  };
  if (text.size() > kLongestKept) return laidOutNow();
  thread_local LayoutCache kept;
  if (auto laid = kept.find(key, maxHeight)) return laid;
  auto laid = laidOutNow();
  kept.keep(key, laid);
  return laid;
}

}  // namespace

QFont qtFont(const FontSpec& spec) {
  // Kept per thread: a font made afresh is matched against the installed ones again when it is
  // first measured, which costs more than laying out a short text. Fonts are not shared across
  // threads.
  struct Key {
    QString name;
    int pixelSize, style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
      return qHashMulti(0, key.name, key.pixelSize, key.style);
    }
  };
  thread_local std::unordered_map<Key, QFont, KeyHash> fonts;
  const int pixelSize = std::max(1, qRound(std::abs(spec.height)));
  Key key{spec.name, pixelSize, spec.style};
  if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
  // A template naming a new font for every text would grow the cache without end.
  if (fonts.size() > 1000) fonts.clear();
  QFont font(installedFont(spec.name).family);
  font.setPixelSize(pixelSize);
  font.setBold(spec.style & FontSpec::Bold);
  font.setItalic(spec.style & FontSpec::Italic);
  font.setUnderline(spec.style & FontSpec::Underline);
  font.setStrikeOut(spec.style & FontSpec::StrikeOut);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return fonts.emplace(std::move(key), font).first->second;
}

double textHeight(const QString& text, const TextStyle& style, double width, double maxHeight,
                  std::weak_ptr<const LaidOutText>* measured) {
  if (text.isEmpty()) return 0;
  if (style.cellWidth > 0) return cellTextHeight(text, style, width);
  const auto laid = laidOut(text, style, width - 2 * style.gapX, maxHeight);
  if (measured) *measured = laid;
  return laid->height + 2 * style.gapY;
}

double textWidth(const QString& source, const TextStyle& style) {
  if (style.cellWidth > 0) return cellTextWidth(source, style);
  const QString text = style.htmlTags ? parseMarkup(source).text : source;
  const QFontMetricsF metrics(qtFont(style.font));
  double widest = 0;
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    QStringView line = QStringView(text).mid(start, std::min(end - start, kMaxMeasuredLine));
    if (line.endsWith(u'\r')) line.chop(1);
    widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    start = end + 1;
  }
  return std::ceil(widest) + 2 * style.gapX + 1;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
              const std::weak_ptr<const LaidOutText>& measured) {
  if (text.isEmpty()) return;
  if (style.cellWidth > 0) return drawCellText(painter, box, text, style);
  QRectF inner = box.adjusted(style.gapX, style.gapY, -style.gapX, -style.gapY);
  const bool vertical = style.rotation == 90 || style.rotation == 270;
  if (vertical) {
    // Vertical text: laid out along the box's height, drawn with the painter turned.
    inner = QRectF(-box.height() / 2 + style.gapX, -box.width() / 2 + style.gapY,
                   box.height() - 2 * style.gapX, box.width() - 2 * style.gapY);
  }
  // Only what fits in the box shows; a text too long for it starts at the top.
  // The lines laid out when the text was measured, while kept, save looking them up.
  auto laidText = measured.lock();
  if (!laidText || !laidText->drawsAs(keyOf(text, style, inner.width()), inner.height()))
    laidText = laidOut(text, style, inner.width(), inner.height());
  const LaidOutText& laid = *laidText;
  double top = inner.top();
  if (!laid.truncated && style.vAlign == VAlign::Center)
    top += (inner.height() - laid.height) / 2;
  else if (!laid.truncated && style.vAlign == VAlign::Bottom)
    top += inner.height() - laid.height;
  // A line may take the box less its left gap. One wider than that (measured narrower than it
  // is drawn, see breakLines) is narrowed to it, so nothing inside the author's box is cut off.
  const double room = inner.width() + std::max(0.0, style.gapX);
  // How far each line's glyphs advance; a line known to fit need not be measured.
  QVarLengthArray<double, 8> widths;
  bool narrowed = false;
  for (std::size_t p = 0; p < laid.paragraphs.size(); ++p) {
    const QTextLayout& layout = *laid.paragraphs[p];
    for (int i = 0; i < layout.lineCount(); ++i) {
      widths.push_back(
          laid.fitting[p] && inner.width() >= 1 ? 0 : advanceWidth(layout, layout.lineAt(i)));
      narrowed = narrowed || widths.back() > room + 0.01;
    }
  }
  // Lines that all lie inside the box need no clipping, which a PDF pays for with every text. A
  // narrowed line may still reach past the box where its alignment moved it.
  const bool inside = !vertical && !laid.truncated && !narrowed && style.gapX >= 0 &&
                      style.gapY >= 0 && laid.height <= inner.height() + 0.01;
  const QPen pen = painter.pen();
  if (!inside) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
  }
  // Glyphs are filled with the pen's colour, whatever its width: a pen of the text's colour (the
  // frame's, mostly) is kept rather than changed and changed back for every text.
  const QColor color = drawingColor(style.font.color, ColorUse::Text);
  const bool penKept =
      pen.style() != Qt::NoPen && pen.brush().style() == Qt::SolidPattern && pen.color() == color;
  if (!penKept) painter.setPen(color);
  if (vertical) {
    painter.translate(box.center());
    painter.rotate(-style.rotation);
  }
  auto width = widths.cbegin();
  for (const auto& layout : laid.paragraphs) {
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double natural = *width++;
      if (natural <= room + 0.01) {
        line.draw(&painter, QPointF(inner.left(), top));
        continue;
      }
      painter.save();
      painter.translate(inner.left(), 0);
      painter.scale(room / natural, 1);
      line.draw(&painter, QPointF(-line.x(), top));
      painter.restore();
    }
  }
  if (!inside)
    painter.restore();
  else if (!penKept)
    painter.setPen(pen);
}

}  // namespace qor::report
