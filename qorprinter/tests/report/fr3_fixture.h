#pragma once
// Small ".fr3" templates written out as text, the way they arrive from organisers, and the
// PDF they print.
#include "fr3_loader.h"
#include "page_renderer.h"
#include "report_layout.h"
#include "support/pdf_text.h"

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace qor::report::testing {

using qor::test::pdfPageCount;
using qor::test::pdfText;
using qor::test::pdfWords;
using qor::test::wordBox;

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

// A template's script as the designer stores it in an attribute: line breaks as character
// references.
inline QString scriptAttribute(const QString& code) {
  QString escaped = code.toHtmlEscaped();
  escaped.replace("\n", "&#13;&#10;");
  return QStringLiteral("ScriptText.Text=\"%1\"").arg(escaped);
}

// The PDF's page as pdftoppm draws it, at 96 dpi unless said: one template pixel to one pixel
// of the image.
inline QImage pdfPageImage(const QString& pdf, int page = 1, int dpi = 96) {
  QProcess render;
  render.start("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                            QString::number(page), "-png", "-singlefile", pdf, pdf + "-page"});
  render.waitForFinished(120000);
  return QImage(pdf + "-page.png");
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
