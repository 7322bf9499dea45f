#pragma once
// The text of a PDF file as a reader would copy it, via poppler's pdftotext and pdfinfo.
#include <QProcess>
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

}  // namespace qor::test
