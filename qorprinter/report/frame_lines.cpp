#include "frame_lines.h"

#include <algorithm>
#include <tuple>

namespace qor::report {

namespace {

// A stretch of a horizontal line (`at` its y, from left to right) or of a vertical one (`at` its
// x, from top to bottom).
struct Run {
  double at, from, to;
};

// Positions computed from a template's millimetres by different sums differ in the last bits.
constexpr double kSame = 1e-6;

void joinRuns(std::vector<Run>& runs, bool horizontal, std::vector<QLineF>& out) {
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return std::tie(a.at, a.from, a.to) < std::tie(b.at, b.from, b.to);
  });
  const auto add = [&](const Run& r) {
    out.push_back(horizontal ? QLineF(r.from, r.at, r.to, r.at) : QLineF(r.at, r.from, r.at, r.to));
  };
  for (std::size_t i = 0; i < runs.size();) {
    Run joined = runs[i];
    for (++i;
         i < runs.size() && runs[i].at - joined.at <= kSame && runs[i].from <= joined.to + kSame;
         ++i)
      joined.to = std::max(joined.to, runs[i].to);
    add(joined);
  }
}

}  // namespace

std::vector<QLineF> joinedLines(const std::vector<QLineF>& lines) {
  std::vector<QLineF> out;
  std::vector<Run> horizontal, vertical;
  for (const QLineF& line : lines) {
    if (line.y1() == line.y2())
      horizontal.push_back(
          {line.y1(), std::min(line.x1(), line.x2()), std::max(line.x1(), line.x2())});
    else if (line.x1() == line.x2())
      vertical.push_back(
          {line.x1(), std::min(line.y1(), line.y2()), std::max(line.y1(), line.y2())});
    else
      out.push_back(line);
  }
  joinRuns(horizontal, true, out);
  joinRuns(vertical, false, out);
  return out;
}

FrameLines::FrameLines(QPainter& painter)
    : painter_(painter), gathering_(!painter.testRenderHint(QPainter::Antialiasing)) {}

void FrameLines::add(const QPen& pen, const QLineF* lines, int count) {
  if (count == 0) return;
  const bool joinable = gathering_ && pen.style() == Qt::SolidLine &&
                        pen.capStyle() == Qt::SquareCap &&
                        pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255;
  if (!lines_.empty() && (!joinable || pen != pen_)) flush();
  if (!joinable) {
    // Each side a path of its own: where two sides of a translucent or patterned line meet,
    // one path holding both would be filled once, lighter at the corner than two lines.
    painter_.setPen(pen);
    for (int i = 0; i < count; ++i) painter_.drawLine(lines[i]);
    return;
  }
  pen_ = pen;
  lines_.insert(lines_.end(), lines, lines + count);
}

void FrameLines::beforeText(const QColor& color) {
  if (!lines_.empty() && color != pen_.color()) flush();
}

void FrameLines::flush() {
  if (lines_.empty()) return;
  const std::vector<QLineF> joined = joinedLines(lines_);
  lines_.clear();
  painter_.setPen(pen_);
  painter_.drawLines(joined.data(), static_cast<int>(joined.size()));
}

}  // namespace qor::report
