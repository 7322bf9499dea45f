#include "dot_matrix.h"

#include "template_color.h"
#include "text_layout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>
#include <optional>

namespace qor::report {

namespace {

// The names of the "FontStyle" set, in the order of their bits.
constexpr std::array<const char*, 9> kStyleNames = {
    "fsxBold",      "fsxItalic", "fsxUnderline", "fsxSuperScript", "fsxSubScript",
    "fsxCondensed", "fsxWide",   "fsx12cpi",     "fsx15cpi"};

// How many whole cells of `cell` fit in `length`, allowing for rounding in the file.
int wholeCells(double length, double cell) {
  return std::max(0, static_cast<int>(std::floor(length / cell + 0.01)));
}

double snapped(double value, double cell) {
  return std::round(value / cell) * cell;
}

// The lines a text prints in: its paragraphs, each broken after the last space that lets a line
// hold at most `columns` characters when the text wraps (a longer word is cut at the line end).
QStringList cellLines(const QString& text, int columns, bool wordWrap) {
  QStringList lines;
  for (QString paragraph : text.split(u'\n')) {
    if (paragraph.endsWith(u'\r')) paragraph.chop(1);
    while (wordWrap && columns > 0 && paragraph.size() > columns) {
      const qsizetype space = paragraph.lastIndexOf(u' ', columns);
      if (space > 0) {
        lines << paragraph.left(space);
        paragraph = paragraph.mid(space + 1);
      } else {
        lines << paragraph.left(columns);
        paragraph = paragraph.mid(columns);
      }
    }
    lines << paragraph;
  }
  return lines;
}

// The arms of a box-drawing character (U+2500...U+257F), as four digits for its left, right,
// upper and lower arm: 0 none, 1 light, 2 heavy, 3 double. Empty for the dashed lines, arcs and
// diagonals, which print in the font.
constexpr std::array<const char*, 128> kBoxArms = {
    "1100", "2200", "0011", "0022", "",     "",     "",     "",      // ─━│┃┄┅┆┇
    "",     "",     "",     "",     "0101", "0201", "0102", "0202",  // ┈┉┊┋┌┍┎┏
    "1001", "2001", "1002", "2002", "0110", "0210", "0120", "0220",  // ┐┑┒┓└┕┖┗
    "1010", "2010", "1020", "2020", "0111", "0211", "0121", "0112",  // ┘┙┚┛├┝┞┟
    "0122", "0221", "0212", "0222", "1011", "2011", "1021", "1012",  // ┠┡┢┣┤┥┦┧
    "1022", "2021", "2012", "2022", "1101", "2101", "1201", "2201",  // ┨┩┪┫┬┭┮┯
    "1102", "2102", "1202", "2202", "1110", "2110", "1210", "2210",  // ┰┱┲┳┴┵┶┷
    "1120", "2120", "1220", "2220", "1111", "2111", "1211", "2211",  // ┸┹┺┻┼┽┾┿
    "1121", "1112", "1122", "2121", "1221", "2112", "1212", "2221",  // ╀╁╂╃╄╅╆╇
    "2212", "2122", "1222", "2222", "",     "",     "",     "",      // ╈╉╊╋╌╍╎╏
    "3300", "0033", "0301", "0103", "0303", "3001", "1003", "3003",  // ═║╒╓╔╕╖╗
    "0310", "0130", "0330", "3010", "1030", "3030", "0311", "0133",  // ╘╙╚╛╜╝╞╟
    "0333", "3011", "1033", "3033", "3301", "1103", "3303", "3310",  // ╠╡╢╣╤╥╦╧
    "1130", "3330", "3311", "1133", "3333", "",     "",     "",      // ╨╩╪╫╬╭╮╯
    "",     "",     "",     "",     "1000", "0010", "0100", "0001",  // ╰╱╲╳╴╵╶╷
    "2000", "0020", "0200", "0002", "1200", "0012", "2100", "0021",  // ╸╹╺╻╼╽╾╿
};

struct BoxArms {
  int left = 0, right = 0, up = 0, down = 0;
};

std::optional<BoxArms> boxArms(QChar c) {
  const int index = c.unicode() - 0x2500;
  if (index < 0 || index >= int(kBoxArms.size()) || kBoxArms[index][0] == 0) return std::nullopt;
  const char* arms = kBoxArms[index];
  return BoxArms{arms[0] - '0', arms[1] - '0', arms[2] - '0', arms[3] - '0'};
}

// Draws a box-drawing character as lines from the middle of its cell to the cell's edges, so
// that it joins the characters in the cells around it. A double arm is two thin lines either
// side of the middle; where arms meet, each line stops at the line it runs into, as on paper.
void drawBoxCharacter(QPainter& painter, const QRectF& cell, const BoxArms& arms, QColor color) {
  const double gap = std::min(2.0, cell.width() / 4);
  const auto offset = [&](int weight) { return weight == 3 ? gap : 0.0; };
  // One axis at a time: `along` runs with the arms drawn, `across` with the other two.
  const auto drawAxis = [&](bool vertical, int before, int after, int nearSide, int farSide) {
    const double c = vertical ? cell.center().y() : cell.center().x();
    const double across = vertical ? cell.center().x() : cell.center().y();
    const double start = vertical ? cell.top() : cell.left();
    const double end = vertical ? cell.bottom() : cell.right();
    const auto line = [&](double from, double to, double at, double width) {
      painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
      if (vertical)
        painter.drawLine(QPointF(at, from), QPointF(at, to));
      else
        painter.drawLine(QPointF(from, at), QPointF(to, at));
    };
    for (const int side : {-1, 1}) {
      const int weight = side < 0 ? before : after;
      if (weight == 0) continue;
      const double edge = side < 0 ? start : end;
      if (weight == 3) {
        for (const int sign : {-1, 1}) {
          const int nearArm = sign < 0 ? nearSide : farSide;
          const int farArm = sign < 0 ? farSide : nearSide;
          const double inner = nearArm  ? c + side * offset(nearArm)
                               : farArm ? c - side * offset(farArm)
                                        : c;
          line(inner, edge, across + sign * gap, 1);
        }
        continue;
      }
      const double crossing = std::max(offset(nearSide), offset(farSide));
      const bool opposite = (side < 0 ? after : before) != 0;
      double inner = c;
      if (nearSide && farSide)
        inner = opposite ? c : c + side * crossing;  // stops at the near line of a through one
      else if (nearSide || farSide)
        inner = c - side * crossing;  // a corner reaches the far line
      line(inner, edge, across, weight == 2 ? 2 : 1);
    }
  };
  drawAxis(false, arms.left, arms.right, arms.up, arms.down);
  drawAxis(true, arms.up, arms.down, arms.left, arms.right);
}

// The printer's font for `style`, without hinting: its design advances scale exactly to a cell.
QFont cellFont(const TextStyle& style) {
  QFont font = qtFont(style.font);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

double DotMatrixStyle::cellWidth() const {
  double perInch = flags & Pitch15 ? 15 : flags & Pitch12 ? 12 : 10;
  // Condensed print squeezes ten characters to the inch into seventeen (and twelve into twenty).
  if (flags & Condensed) perInch *= 12.0 / 7.0;
  if (flags & Wide) perInch /= 2;
  return kTemplateDpi / perInch;
}

DotMatrixStyle parseDotMatrixStyle(const QString& attribute) {
  DotMatrixStyle style;
  bool isNumber = false;
  const int bits = attribute.trimmed().toInt(&isNumber);
  if (isNumber) {
    style.flags = bits & ((1 << kStyleNames.size()) - 1);
    return style;
  }
  QString names = attribute.trimmed();
  if (names.startsWith(u'[')) names.remove(0, 1);
  if (names.endsWith(u']')) names.chop(1);
  for (const QString& name : names.split(u',', Qt::SkipEmptyParts))
    for (std::size_t bit = 0; bit < kStyleNames.size(); ++bit)
      if (name.trimmed().compare(QLatin1String(kStyleNames[bit]), Qt::CaseInsensitive) == 0)
        style.flags |= 1 << bit;
  return style;
}

void snapToCharacterGrid(ReportPage& page) {
  const auto snapObject = [](ReportObject& object) {
    object.left = snapped(object.left, kDotMatrixColumn);
    object.top = snapped(object.top, kDotMatrixRow);
    object.width = snapped(object.width, kDotMatrixColumn);
    object.height = snapped(object.height, kDotMatrixRow);
  };
  for (Band& band : page.bands) {
    band.top = snapped(band.top, kDotMatrixRow);
    band.height = snapped(band.height, kDotMatrixRow);
    for (auto& object : band.objects) snapObject(*object);
  }
  for (auto& object : page.objects) snapObject(*object);
}

TextStyle dotMatrixTextStyle(const MemoObject& memo) {
  const DotMatrixStyle dotMatrix = parseDotMatrixStyle(memo.dotMatrixFontStyle);
  TextStyle style;
  style.font.name = memo.font.name;
  style.font.color = memo.font.color;
  style.font.height = -kDotMatrixRow;
  if (dotMatrix.flags & DotMatrixStyle::Bold) style.font.style |= FontSpec::Bold;
  if (dotMatrix.flags & DotMatrixStyle::Italic) style.font.style |= FontSpec::Italic;
  if (dotMatrix.flags & DotMatrixStyle::Underline) style.font.style |= FontSpec::Underline;
  style.hAlign = memo.hAlign;
  style.vAlign = memo.vAlign;
  style.wordWrap = memo.wordWrap;
  style.gapX = style.gapY = style.lineSpacing = 0;
  style.cellWidth = dotMatrix.cellWidth();
  style.cellHeight = kDotMatrixRow;
  return style;
}

double cellTextHeight(const QString& text, const TextStyle& style, double width) {
  if (text.isEmpty()) return 0;
  return double(cellLines(text, wholeCells(width, style.cellWidth), style.wordWrap).size()) *
         style.cellHeight;
}

double cellTextWidth(const QString& text, const TextStyle& style) {
  qsizetype longest = 0;
  for (const QString& line : cellLines(text, 0, false)) longest = std::max(longest, line.size());
  return double(longest) * style.cellWidth;
}

void drawCellText(QPainter& painter, const QRectF& box, const QString& text,
                  const TextStyle& style) {
  if (text.isEmpty()) return;
  const double cellWidth = style.cellWidth, cellHeight = style.cellHeight;
  const int columns = wholeCells(box.width(), cellWidth);
  const int rows = std::max(1, wholeCells(box.height(), cellHeight));
  const QStringList lines = cellLines(text, columns, style.wordWrap);
  const int unusedRows = std::max(0, rows - int(lines.size()));
  int row = style.vAlign == VAlign::Center   ? unusedRows / 2
            : style.vAlign == VAlign::Bottom ? unusedRows
                                             : 0;
  const QFont font = cellFont(style);
  const QFontMetricsF metrics(font);
  // The font's characters are narrowed or widened to the cell: a printer in condensed or wide
  // print does the same to its own.
  const double scale = cellWidth / std::max(0.1, metrics.horizontalAdvance(u'M'));
  const double baseline = (cellHeight - metrics.height()) / 2 + metrics.ascent();
  const QColor color = drawingColor(style.font.color, ColorUse::Text);
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setFont(font);
  for (const QString& line : lines) {
    if (row >= rows) break;
    const int unused = std::max(0, columns - int(line.size()));
    const int firstColumn = style.hAlign == HAlign::Right    ? unused
                            : style.hAlign == HAlign::Center ? unused / 2
                                                             : 0;
    const double top = box.top() + row * cellHeight;
    // Runs of ordinary characters print as text (a reader can copy them); box-drawing ones as
    // lines.
    qsizetype runStart = 0;
    const auto printRun = [&](qsizetype runEnd) {
      if (runEnd > runStart) {
        painter.save();
        painter.translate(box.left() + double(firstColumn + runStart) * cellWidth, top + baseline);
        painter.scale(scale, 1);
        painter.setPen(color);
        painter.drawText(QPointF(0, 0), line.mid(runStart, runEnd - runStart));
        painter.restore();
      }
      runStart = runEnd + 1;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
      const auto arms = boxArms(line[i]);
      if (!arms) continue;
      printRun(i);
      const QRectF cell(box.left() + double(firstColumn + i) * cellWidth, top, cellWidth,
                        cellHeight);
      drawBoxCharacter(painter, cell, *arms, color);
    }
    printRun(line.size());
    ++row;
  }
  painter.restore();
}

}  // namespace qor::report
