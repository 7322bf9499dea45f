#include "band_split.h"

#include "text_layout.h"

#include <algorithm>
#include <optional>

namespace qor::report {

namespace {

QString chopTrailingSpace(QStringView text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text.toString();
}

// A box cut at `cut`: its upper part stays, the lower part goes to `rest` from its top.
void cutBox(PreparedItem& item, double cut, PreparedItem& rest) {
  rest = item;
  rest.rect = QRectF(item.rect.left(), 0, item.rect.width(), item.rect.bottom() - cut);
  item.rect.setBottom(cut);
}

// A text cut at `cut` between whole lines: the lines above it stay in `item`, the rest go to
// `lower`; returns how much taller `lower` grew than the box's part under the cut, or nothing
// when not even the first line fits above it.
std::optional<double> cutText(PreparedItem& item, double cut, double pageHeight,
                              PreparedItem& lower) {
  const QString text = item.text;
  const qsizetype shown = linesFitting(text, item.style, item.rect.width(), cut - item.rect.top());
  if (shown == 0 && !text.isEmpty()) return std::nullopt;
  // A text longer than its box (one that does not stretch) stays cut at the box's bottom on the
  // next page too; one its box held whole takes the room its lines need, and so does a growing
  // text as tall as a page: it was measured no further, the rest of it is its own all the same.
  const bool grows = item.rect.height() >= pageHeight ||
                     textHeight(text, item.style, item.rect.width(), item.rect.height() + 1) <=
                         item.rect.height() + 0.5;
  cutBox(item, cut, lower);
  item.text = chopTrailingSpace(QStringView(text).left(shown));
  lower.text = text.mid(shown);
  const double needed =
      textHeight(lower.text, lower.style, lower.rect.width(), std::max(pageHeight, 1.0));
  if (!grows || needed <= lower.rect.height()) return 0.0;
  const double growth = needed - lower.rect.height();
  lower.rect.setHeight(needed);
  return growth;
}

}  // namespace

qsizetype linesFitting(const QString& text, const TextStyle& style, double width, double height) {
  // Where a line may end: before a word, after a paragraph, at the text's end. The longest run
  // of whole words that fits ends with the last line that fits, since one more word would
  // start a line of its own.
  std::vector<qsizetype> ends;
  for (qsizetype i = 1; i < text.size(); ++i)
    if (text[i - 1].isSpace() && !text[i].isSpace()) ends.push_back(i);
  ends.push_back(text.size());
  const auto fits = [&](qsizetype end) {
    return textHeight(chopTrailingSpace(QStringView(text).left(end)), style, width, height) <=
           height + 0.01;
  };
  // The heights of longer beginnings never fall: the last end that fits is found by halving.
  std::size_t low = 0, high = ends.size();  // ends[0, low) fit, ends[high, size) do not
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (fits(ends[middle]))
      low = middle + 1;
    else
      high = middle;
  }
  return low == 0 ? 0 : ends[low - 1];
}

bool printsNothing(const RenderedBand& part) {
  return std::all_of(part.items.begin(), part.items.end(), [](const PreparedItem& item) {
    if (item.frame.sides != 0 || item.fill != kNoColor) return false;
    switch (item.kind) {
      case PreparedItem::Kind::Text:
        return item.text.isEmpty();
      case PreparedItem::Kind::Barcode:  // one that could not be encoded
        return !item.barcode && item.text.isEmpty();
      case PreparedItem::Kind::Picture:
        return item.image.isNull();
      case PreparedItem::Kind::Line:
      case PreparedItem::Kind::Shape:
      case PreparedItem::Kind::Gradient:
        break;
    }
    return false;
  });
}

std::pair<RenderedBand, RenderedBand> splitBand(RenderedBand band, double cut, double pageHeight) {
  RenderedBand first, rest;
  first.band = rest.band = band.band;
  first.height = cut;
  // The cut texts whose remaining lines need more room than their boxes had under the cut: what
  // lies under them moves down by the difference.
  struct Grown {
    double left, right, growth;
  };
  std::vector<Grown> grown;
  std::vector<char> wholeBelow;  // per item of `rest`
  for (PreparedItem& item : band.items) {
    if (item.rect.bottom() <= cut + 0.01) {
      first.items.push_back(std::move(item));
      continue;
    }
    if (item.rect.top() >= cut - 0.01) {
      item.rect.translate(0, -cut);
      rest.items.push_back(std::move(item));
      wholeBelow.push_back(1);
      continue;
    }
    PreparedItem lower;
    switch (item.kind) {
      case PreparedItem::Kind::Text:
        if (const auto growth =
                item.style.rotation == 0 ? cutText(item, cut, pageHeight, lower) : std::nullopt) {
          if (*growth > 0) grown.push_back({lower.rect.left(), lower.rect.right(), *growth});
          first.items.push_back(std::move(item));
          rest.items.push_back(std::move(lower));
          wholeBelow.push_back(0);
          break;
        }
        // A turned text, or one whose first line does not fit above the cut, moves whole.
        [[fallthrough]];
      case PreparedItem::Kind::Picture:
      case PreparedItem::Kind::Barcode:
        item.rect.moveTop(0);
        rest.items.push_back(std::move(item));
        wholeBelow.push_back(0);
        break;
      case PreparedItem::Kind::Line:
      case PreparedItem::Kind::Shape:
      case PreparedItem::Kind::Gradient:
        cutBox(item, cut, lower);
        first.items.push_back(std::move(item));
        rest.items.push_back(std::move(lower));
        wholeBelow.push_back(0);
        break;
    }
  }
  rest.height = std::max(0.0, band.height - cut);
  for (std::size_t i = 0; i < rest.items.size(); ++i) {
    QRectF& rect = rest.items[i].rect;
    if (wholeBelow[i]) {
      double shift = 0;
      for (const Grown& g : grown)
        if (g.left < rect.right() && rect.left() < g.right) shift = std::max(shift, g.growth);
      rect.translate(0, shift);
    }
    rest.height = std::max(rest.height, rect.bottom());
  }
  return {std::move(first), std::move(rest)};
}

}  // namespace qor::report
