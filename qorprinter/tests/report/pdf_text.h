#pragma once
// The text of a PDF file as a reader would copy it, via poppler's pdftotext.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace qor::report::testing {

inline QString pdfText(const QString& path, int page = 0) {
  QProcess process;
  QStringList arguments{"-layout", "-enc", "UTF-8"};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  process.start("pdftotext", arguments << path << "-");
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPageCount(const QString& path) {
  QProcess process;
  process.start("pdfinfo", {path});
  process.waitForFinished(60000);
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.section(':', 1).trimmed().toInt();
  return -1;
}

}  // namespace qor::report::testing
