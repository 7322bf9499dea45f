#pragma once
// Small ".fr3" templates written out as text, the way they arrive from organisers, and the
// words of the PDF they print with their places on the page (pdftotext -bbox).
#include "fr3_loader.h"
#include "page_renderer.h"
#include "report_layout.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace qor::report::testing {

// A report with one page holding `pageContent` (bands and objects as XML): A4 with 10 mm
// margins unless `pageAttributes` says otherwise.
inline QByteArray fr3Report(const QString& pageContent, const QString& pageAttributes = {},
                            const QString& reportAttributes = {}) {
  QString attributes = pageAttributes;
  for (const char* fallback : {"PaperWidth=\"210\"", "PaperHeight=\"297\"", "LeftMargin=\"10\"",
                               "RightMargin=\"10\"", "TopMargin=\"10\"", "BottomMargin=\"10\""}) {
    const QString name = QString::fromLatin1(fallback).section('=', 0, 0);
    if (!pageAttributes.contains(name + "=")) attributes += QStringLiteral(" ") + fallback;
  }
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<TfrxReport Version=\"2025.1\" %1>"
             "<TfrxReportPage Name=\"Page1\" %2>%3</TfrxReportPage></TfrxReport>")
      .arg(reportAttributes, attributes, pageContent)
      .toUtf8();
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

// Loads the template, prepares it and writes the PDF into `dir`; returns its path.
inline QString printToPdf(const QByteArray& xml, const QTemporaryDir& dir,
                          const DataSetRegistry* dataSets = nullptr,
                          QStringList* messages = nullptr) {
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), dataSets);
  if (messages) *messages = prepared.messages;
  const QString path = dir.filePath("out.pdf");
  exportPdf(prepared, path);
  return path;
}

}  // namespace qor::report::testing
