// Reports exported to PDF carry real, searchable text in the right paper size.
#include "page_renderer.h"
#include "pdf_compression.h"
#include "report_error.h"
#include "report_layout.h"
#include "support/pdf_text.h"
#include "template_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace qor::report;
using namespace qor::report::testing;
using namespace qor::test;

TEST(PdfExport, WritesSearchableRussianTextAndLeavesOffNonPrintingObjects) {
  TemplateBuilder t;
  t.page().font.name = "Times New Roman";
  Band& band = t.band(BandKind::ReportTitle, "Title", 0, 60);
  MemoObject& heading =
      TemplateBuilder::memo(band, "Heading", "Результаты конкурса «Qor»", 0, 0, 500, 24);
  heading.parentFont = false;
  heading.font.name = "Arial";
  heading.font.style = FontSpec::Bold;
  heading.frame.sides = FrameSpec::Left | FrameSpec::Right | FrameSpec::Top | FrameSpec::Bottom;
  TemplateBuilder::memo(band, "Form", "Напечатано на бланке", 0, 30).printable = false;
  Band& second = t.band(BandKind::MasterData, "MasterData1", 100, 20);
  second.rowCount = 1;
  second.startNewPage = true;
  TemplateBuilder::memo(second, "Next", "Вторая страница");
  ReportPage landscape = t.page();
  landscape.landscape = true;
  landscape.paperWidth = 297;
  landscape.paperHeight = 210;
  t.report.pages.push_back(landscape);

  QTemporaryDir dir;
  const QString path = dir.filePath("out.pdf");
  exportPdf(prepareReport(t.report, nullptr), path, "Ведомость");
  EXPECT_EQ(pdfPageCount(path), 4);
  const QString first = pdfText(path, 1);
  EXPECT_TRUE(first.contains("Результаты конкурса «Qor»")) << first.toStdString();
  EXPECT_FALSE(first.contains("бланке"));
  EXPECT_TRUE(pdfText(path, 2).contains("Вторая страница"));

  QProcess info;
  info.start("pdfinfo", {"-f", "3", "-l", "3", path});
  info.waitForFinished();
  const QString pageInfo = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(pageInfo.contains("842 x 595 pts")) << pageInfo.toStdString();
}

// Qt's PDF writer asks zlib for its default level; while a PDF is exported it gets the fast one,
// and every other caller what it asked for.
TEST(PdfExport, PagesAreCompressedFastAndOtherCompressionAsAsked) {
  QByteArray page;
  for (int row = 0; row < 2000; ++row)
    page += QByteArray::number(row * 37.795275) + " 59.7952755 m\n" +
            QByteArray::number(row * 41.5) + " 95.7952755 l\nS\n";
  const auto deflated = [&](int level) {
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, level), Z_OK);
    QByteArray out(int(deflateBound(&stream, uLong(page.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(page.data());
    stream.avail_in = uInt(page.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
  };
  const QByteArray atDefault = deflated(Z_DEFAULT_COMPRESSION);
  const QByteArray atLevel3 = deflated(3), atLevel9 = deflated(9);
  ASSERT_NE(atDefault, atLevel3);
  EXPECT_EQ(atDefault, deflated(6));
  const FastPdfCompression exporting;
  EXPECT_EQ(deflated(Z_DEFAULT_COMPRESSION), atLevel3);
  EXPECT_EQ(deflated(9), atLevel9);
  { const FastPdfCompression nested; }
  EXPECT_EQ(deflated(Z_DEFAULT_COMPRESSION), atLevel3) << "an inner export ended the outer one's";
}

TEST(PdfExport, AnUnwritablePathIsAReportError) {
  EXPECT_THROW(exportPdf(PreparedReport{{PreparedPage{}}, {}, {}}, "/nonexistent-folder/x.pdf"),
               ReportError);
}

// Joined Arabic letters are drawn as their contextual shapes (one glyph each, a ligature for
// lam-alef), yet the file must copy and search as the letters typed, in every font that has them.
TEST(PdfExport, ArabicCopiesAsTheLettersTypedWhileDrawnJoined) {
  const QString words[] = {
      QStringLiteral("الجمهورية الجزائرية"),  // initial, medial and final shapes
      QStringLiteral("السلام عليكم"),         // the lam-alef ligature
      QStringLiteral("مخصص لمصلحة"),
  };
  TemplateBuilder t;
  Band& band = t.band(BandKind::ReportTitle, "Title", 0, 200);
  const char* fonts[] = {"Tahoma", "DejaVu Sans"};
  double top = 0;
  for (const char* font : fonts) {
    for (const QString& text : words) {
      MemoObject& memo = TemplateBuilder::memo(band, "Arabic", text, 0, top, 400, 20);
      memo.parentFont = false;
      memo.font.name = font;
      top += 22;
    }
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("arabic.pdf");
  exportPdf(prepareReport(t.report, nullptr), path);

  // pdftotext marks right-to-left runs with embedding controls; the letters are what count.
  QString text = pdfText(path);
  text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
  for (const QString& typed : words) EXPECT_EQ(text.count(typed), 2) << typed.toStdString();
  EXPECT_FALSE(
      text.contains(QRegularExpression(QStringLiteral("[\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}]"))))
      << text.toStdString();
  EXPECT_EQ(pdfPageCount(path), 1);  // the rewritten file still reads as a whole
}
