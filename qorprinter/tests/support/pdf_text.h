#pragma once
// The text of a PDF file as a reader would copy it, via poppler's pdftotext and pdfinfo.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace qor::test {

// The whole text, or one page's (1 is the first), laid out as on the page.
inline QString pdfText(const QString& path, int page = 0) {
  QProcess process;
  QStringList arguments{"-layout", "-enc", "UTF-8"};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  process.start("pdftotext", arguments << path << "-");
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Per page, the lines of text in reading order, trimmed, blank lines left out.
inline std::vector<QStringList> pdfPageLines(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", path, "-"});
  process.waitForFinished(60000);
  std::vector<QStringList> pages;
  // pdftotext ends every page with a form feed.
  const QStringList pageTexts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
  for (qsizetype i = 0; i + 1 < pageTexts.size(); ++i) {
    QStringList lines;
    for (const QString& line : pageTexts[i].split(u'\n'))
      if (!line.trimmed().isEmpty()) lines << line.trimmed();
    pages.push_back(lines);
  }
  return pages;
}

inline int pdfPageCount(const QString& path) {
  QProcess process;
  process.start("pdfinfo", {path});
  process.waitForFinished(60000);
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.section(':', 1).trimmed().toInt();
  return -1;
}

struct PdfWord {
  QString text;
  QRectF box;  // in points from the page's top-left corner
};

// Every word of page `page` (1-based) of the PDF with its box.
inline std::vector<PdfWord> pdfWords(const QString& path, int page = 1) {
  QProcess process;
  process.start("pdftotext",
                {"-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
  process.waitForFinished(60000);
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back(
        {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

// The box of the first word `text` on the page; an empty box when it is not there.
inline QRectF wordBox(const std::vector<PdfWord>& words, const QString& text) {
  for (const PdfWord& w : words)
    if (w.text == text) return w.box;
  return {};
}

}  // namespace qor::test
