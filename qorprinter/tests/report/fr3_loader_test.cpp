// Reading and writing ".fr3" templates as the organisers' designer saves them.
#include "fr3_loader.h"
#include "compressed_template.h"
#include "fr3_saver.h"
#include "report.h"
#include "report_error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace qor::report;

namespace {

// Every template puts the given objects inside one MasterData band on Page1. The data set list and
// the data page come before the page, so saving has non-page elements to keep.
QByteArray reportWithBand(const QString& bandContent, const QString& pageAttributes = {}) {
  // The pageAttributes and the band content are filled into %1 and %2 in one arg() call, so
  // markers inside the band content are not rescanned.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<TfrxReport Version=\"4.9.72\" ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\">"
             "<Datasets><item DataSet=\"frxDBDataset1\" DataSetName=\"frxDBDataset1\"/></Datasets>"
             "<TfrxDataPage Name=\"Data\" Height=\"1000\" Width=\"1000\"/>"
             "<TfrxReportPage Name=\"Page1\" %1>"
             "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Top=\"10\" Width=\"700\" "
             "DataSet=\"frxDBDataset1\" DataSetName=\"frxDBDataset1\" RowCount=\"0\">%2"
             "</TfrxMasterData></TfrxReportPage></TfrxReport>")
      .arg(pageAttributes, bandContent)
      .toUtf8();
}

// The first object of the first band of the first page, cast without any check: a caller must make
// a memo the band's first object.
const MemoObject& onlyMemo(const ReportTemplate& report) {
  return static_cast<const MemoObject&>(*report.pages.at(0).bands.at(0).objects.at(0));
}

}  // namespace

TEST(Fr3Loader, ReadsMemoTextFromEveryAttributeTheDesignerVersionsWrite) {
  struct Case {
    const char* attribute;
    const char* stored;
  };
  // "Класс [x]": newer designers write text as is, older ones UTF-8 bytes or Windows-1251 bytes
  // one character each, with line breaks as character references.
  const Case cases[] = {
      {"Text", "Класс&#13;&#10;[x]"},
      {"Memo.UTF8W", "&#1050;&#1083;&#1072;&#1089;&#1089;&#13;&#10;[x]"},
      {"Memo.UTF8", "&#208;&#154;&#208;&#187;&#208;&#176;&#209;&#129;&#209;&#129;&#13;&#10;[x]"},
      {"Memo.Text", "&#202;&#235;&#224;&#241;&#241;&#13;&#10;[x]"},
  };
  // Each attribute stores the same text in a different encoding, and all four must load to
  // "Класс", a CR LF pair, then "[x]".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    // The stored value is put in as is, so its character references are decoded by the XML parser
    // before the loader reads the attribute.
    const auto xml = reportWithBand(
        QStringLiteral("<TfrxMemoView Name=\"Memo1\" %1=\"%2\"/>").arg(c.attribute, c.stored));
    // The template is kept: the memo lives inside it.
    const ReportTemplate loaded = parseTemplate(xml, "t.fr3");
    EXPECT_EQ(onlyMemo(loaded).text, QStringLiteral("Класс\r\n[x]"));
  }
}

TEST(Fr3Loader, ReadsPageBandAndObjectSettingsIncludingDecimalCommas) {
  // Left, Frame.Width and LeftMargin use a decimal comma, while Width uses a point; both
  // separators must parse.
  const auto xml = reportWithBand(
      "<TfrxMemoView Name=\"Memo1\" Left=\"18,89765\" Top=\"0\" Width=\"100.5\" Height=\"18\" "
      "ParentFont=\"False\" Font.Name=\"Times New Roman\" Font.Height=\"-16\" "
      "Font.Style=\"[fsBold,fsItalic]\" Font.Color=\"clRed\" Frame.Typ=\"[ftLeft,ftBottom]\" "
      "Frame.Width=\"0,5\" HAlign=\"haCenter\" VAlign=\"vaCenter\" WordWrap=\"False\" "
      "StretchMode=\"smMaxHeight\" DisplayFormat.FormatStr=\"%2.2f\" "
      "DisplayFormat.Kind=\"fkNumeric\" "
      "Color=\"16777215\" Visible=\"False\" Printable=\"False\" Memo.UTF8W=\"x\"/>"
      "<TfrxLineView Name=\"Line1\" Width=\"0\" Height=\"20\" Frame.Typ=\"1\"/>",
      "PaperWidth=\"297\" PaperHeight=\"210\" Orientation=\"poLandscape\" LeftMargin=\"12,5\" "
      "TopMargin=\"7\" Font.Name=\"Tahoma\" DataSetName=\"frxDBDatasetRP\"");
  // A page attribute left out, RightMargin here, does not stop the page from loading.
  const ReportTemplate report = parseTemplate(xml, "t.fr3");
  ASSERT_EQ(report.pages.size(), 1u);
  const ReportPage& page = report.pages[0];
  EXPECT_TRUE(page.landscape);
  EXPECT_DOUBLE_EQ(page.paperWidth, 297);
  EXPECT_DOUBLE_EQ(page.leftMargin, 12.5);
  EXPECT_DOUBLE_EQ(page.topMargin, 7);
  EXPECT_EQ(page.font.name, "Tahoma");
  EXPECT_EQ(page.dataSetName, "frxDBDatasetRP");

  const Band& band = page.bands.at(0);
  EXPECT_EQ(band.kind, BandKind::MasterData);
  EXPECT_EQ(band.dataSetName, "frxDBDataset1");
  // The line object must load as its own kind beside the memo, so the band holds two objects.
  ASSERT_EQ(band.objects.size(), 2u);

  const MemoObject& memo = onlyMemo(report);
  EXPECT_DOUBLE_EQ(memo.left, 18.89765);
  EXPECT_DOUBLE_EQ(memo.width, 100.5);
  EXPECT_FALSE(memo.parentFont);
  EXPECT_EQ(memo.font.name, "Times New Roman");
  EXPECT_EQ(memo.font.height, -16);
  EXPECT_EQ(memo.font.style, FontSpec::Bold | FontSpec::Italic);
  // clRed is expected as 0x0000FF, the same value the FMX text-fill case in the field templates
  // tests expects.
  EXPECT_EQ(memo.font.color, 0x0000FF);
  EXPECT_EQ(memo.frame.sides, FrameSpec::Left | FrameSpec::Bottom);
  EXPECT_DOUBLE_EQ(memo.frame.width, 0.5);
  EXPECT_EQ(memo.hAlign, HAlign::Center);
  EXPECT_EQ(memo.vAlign, VAlign::Center);
  EXPECT_FALSE(memo.wordWrap);
  EXPECT_EQ(memo.stretchMode, MemoObject::StretchMode::MaxHeight);
  EXPECT_EQ(memo.displayFormat.kind, DisplayFormat::Kind::Numeric);
  EXPECT_EQ(memo.displayFormat.formatStr, "%2.2f");
  EXPECT_EQ(memo.fillColor, 0xFFFFFF);
  EXPECT_FALSE(memo.visible);
  EXPECT_FALSE(memo.printable);
  EXPECT_EQ(band.objects[1]->kind(), ObjectKind::Line);
}

TEST(Fr3Loader, KeepsUnknownElementsAndAttributesAndWarnsAboutThem) {
  const auto xml = reportWithBand(
      "<TfrxMemoView Name=\"Memo1\" Memo.UTF8W=\"x\" Mystery=\"42\"/>"
      "<TfrxChartView Name=\"Chart1\" Text=\"123\"><Extra A=\"1\"/></TfrxChartView>");
  // The unknown Mystery attribute and the unknown chart element each give a warning, and both are
  // still kept for saving.
  const ReportTemplate report = parseTemplate(xml, "t.fr3");
  EXPECT_TRUE(report.warnings.join('\n').contains("Mystery"));
  EXPECT_TRUE(report.warnings.join('\n').contains("TfrxChartView"));

  // On save, the unknown attribute, the chart with its nested child, the data page and the data
  // set list all come back.
  const QString saved = QString::fromUtf8(serializeTemplate(report));
  EXPECT_TRUE(saved.contains("Mystery=\"42\""));
  EXPECT_TRUE(saved.contains("<TfrxChartView Name=\"Chart1\" Text=\"123\">"));
  EXPECT_TRUE(saved.contains("<Extra A=\"1\"/>"));
  EXPECT_TRUE(saved.contains("<TfrxDataPage"));
  EXPECT_TRUE(saved.contains("<Datasets>"));
}

// A text's list of display formats whose items are all the designer's defaults formats nothing:
// a note for --verbose. Real formats in it would change the page: a warning.
TEST(Fr3Loader, AListOfEmptyDisplayFormatsIsANoteAndRealOnesAWarning) {
  // Both Formats items are empty, so they change nothing on the page: this gives only a note.
  const ReportTemplate defaults =
      parseTemplate(reportWithBand("<TfrxMemoView Name=\"Memo1\" Text=\"[Page#]\">"
                                   "<Formats><item/><item/></Formats></TfrxMemoView>"),
                    "t.fr3");
  EXPECT_FALSE(defaults.warnings.join('\n').contains("Formats"));
  EXPECT_TRUE(defaults.notes.join('\n').contains("Formats"));
  const ReportTemplate real =
      parseTemplate(reportWithBand("<TfrxMemoView Name=\"Memo1\" Text=\"[Page#]\">"
                                   "<Formats><item/><item FormatStr=\"%2.2f\" Kind=\"fkNumeric\"/>"
                                   "</Formats></TfrxMemoView>"),
                    "t.fr3");
  // One item with a real numeric format would change the printed text, so it is a warning.
  EXPECT_TRUE(real.warnings.join('\n').contains("Formats"));
  // The defaults-only Formats list is still written back on save.
  EXPECT_TRUE(QString::fromUtf8(serializeTemplate(defaults)).contains("<Formats>"));
}

// A shadow's colour and a picture's transparent colour are read whether or not their flag is on
// (they print only with it), without a word: both are drawn.
TEST(Fr3Loader, ShadowsAndTransparentColoursAreReadWithOrWithoutTheirFlag) {
  // The same values must load whether the flag is on or off, with no warning and no note in either
  // case.
  for (const bool on : {false, true}) {
    const QString flag = on ? "True" : "False";
    const ReportTemplate report = parseTemplate(
        reportWithBand(QStringLiteral("<TfrxMemoView Name=\"Memo1\" Frame.DropShadow=\"%1\" "
                                      "Frame.ShadowColor=\"8388608\"/><TfrxPictureView "
                                      "Name=\"Logo\" Transparent=\"%1\" "
                                      "TransparentColor=\"65280\"/>")
                           .arg(flag)),
        "t.fr3");
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
    EXPECT_TRUE(report.notes.isEmpty()) << report.notes.join('\n').toStdString();
    const auto& objects = report.pages[0].bands[0].objects;
    const auto& memo = static_cast<const MemoObject&>(*objects[0]);
    EXPECT_EQ(memo.frame.dropShadow, on);
    // The colour is read whatever Frame.DropShadow says.
    EXPECT_EQ(memo.frame.shadowColor, 8388608);
    const auto& logo = static_cast<const PictureObject&>(*objects[1]);
    EXPECT_EQ(logo.transparent, on);
    EXPECT_EQ(logo.transparentColor, 65280);
  }
}

// Each case holds raw bytes that are not valid UTF-8 inside a UTF-8 file. The text must still come
// out right, with one warning naming the code page used.
TEST(Fr3Loader, ReadsRawSingleByteTextInAUtf8FileByTheCodePageItShows) {
  const struct {
    QByteArray stored;
    QString text;
    const char* codePage;
  } cases[] = {
      {"\xD1\xF7\xE5\xF2 \xB9 1 \xEE\xF2 \xA8\xEB\xEA\xE8", "Счет № 1 от Ёлки", "Windows-1251"},
      {"Relat\xF3rio de Pe\xE7"
       "as \x96 S\xE3o Jo\xE3o",
       "Relatório de Peças – São João", "Windows-1252"},
      // Valid UTF-8 stays as it is beside the stray bytes.
      {"\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3\xD0\xBE: \xE2\xF1\xE5\xE3\xEE", "Итого: всего",
       "Windows-1251"},
      // ...but inside a single-byte word, two bytes that happen to be UTF-8 ("Р" "І" are D0 B2,
      // UTF-8 for "в") are letters of the word.
      {"\xB2\xD2\xCE\xC3\xCE \xC7\xC0 \xCF\xC5\xD0\xB2\xCE\xC4", "ІТОГО ЗА ПЕРІОД", "Windows-1251"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    // The bytes are put in after the template is built, because QStringLiteral text cannot carry
    // raw invalid bytes.
    QByteArray xml = reportWithBand("<TfrxMemoView Name=\"Memo1\" Text=\"@\"/>");
    xml.replace("@", c.stored);
    const ReportTemplate loaded = parseTemplate(xml, "t.fr3");
    EXPECT_EQ(onlyMemo(loaded).text, c.text);
    // Exactly one warning is expected, not one for each stray byte or word.
    ASSERT_EQ(loaded.warnings.size(), 1) << loaded.warnings.join('\n').toStdString();
    EXPECT_TRUE(loaded.warnings.front().contains(c.codePage));
  }
}

// The designer saves a template compressed when asked to: the XML in a gzip stream.
TEST(Fr3Loader, ReadsATemplateTheDesignerSavedCompressed) {
  // 16 + MAX_WBITS makes zlib write a gzip header and trailer. deflateBound sizes the output, so
  // one Z_FINISH call finishes the stream, and the resize trims it to total_out.
  const auto gzip = [](const QByteArray& plain) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, plain.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
  };
  const QByteArray packed =
      gzip(reportWithBand(QStringLiteral("<TfrxMemoView Name=\"Memo1\" Text=\"Класс\"/>")));
  // The packed template must load the same as plain XML.
  EXPECT_EQ(onlyMemo(parseTemplate(packed, "t.fr3")).text, QStringLiteral("Класс"));

  // A damaged stream is refused with a message naming the file, never read as XML.
  const struct {
    const char* what;
    QByteArray bytes;
    const char* words;
  } bad[] = {
      {"cut short", packed.left(packed.size() / 2), "повреждён"},
      {"garbage after the header", packed.left(10) + QByteArray(40, 'x'), "повреждён"},
      {"only the magic", packed.left(2), "повреждён"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    try {
      parseTemplate(c.bytes, "Бланк.fr3");
      ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
      EXPECT_TRUE(e.message().contains("«Бланк.fr3»")) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.words))) << e.message().toStdString();
    }
  }

  // A stream that unpacks past the limit stops there instead of filling the memory.
  const QByteArray bomb = gzip(QByteArray(1 << 20, ' '));
  try {
    // The limit is given directly to unpackTemplate, so the size check is hit without going
    // through parseTemplate.
    unpackTemplate(bomb, "big.fr3", 4096);
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_TRUE(e.message().contains("слишком большой")) << e.message().toStdString();
  }
}

// What the preparation now prints from a template brought from elsewhere (its script and
// handlers, subreports, the report's own data set, dialogs) is saved back as it came.
TEST(Fr3Loader, KeepsScriptsSubreportsDialogsAndTheReportsDataSetOnSave) {
  // The script, the event handlers, the subreport, the second page, the dialog page and the
  // report-level data set are all present, and the saved text must contain each as written.
  const QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<TfrxReport ScriptLanguage=\"PascalScript\" DataSet=\"Staff\" DataSetName=\"Staff\" "
      "EngineOptions.PrintIfEmpty=\"False\" "
      "ScriptText.Text=\"procedure RowOnBeforePrint(Sender: "
      "TfrxComponent);&#13;&#10;begin&#13;&#10;"
      "end;&#13;&#10;begin&#13;&#10;end.\">"
      "<TfrxReportPage Name=\"Page1\"><TfrxMasterData Name=\"MasterData1\" Height=\"20\" "
      "DataSetName=\"Staff\" OnAfterData=\"RowOnBeforePrint\">"
      "<TfrxMemoView Name=\"Row\" Width=\"100\" Height=\"20\" Text=\"x\" "
      "OnBeforePrint=\"RowOnBeforePrint\"/>"
      "<TfrxSubreport Name=\"Subreport1\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" "
      "Page=\"Page2\"/></TfrxMasterData></TfrxReportPage>"
      "<TfrxReportPage Name=\"Page2\"/>"
      "<TfrxDialogPage Name=\"Dialog1\"><TfrxEditControl Name=\"Copies\" Text=\"2\"/>"
      "</TfrxDialogPage></TfrxReport>");
  const QString saved = QString::fromUtf8(serializeTemplate(parseTemplate(xml.toUtf8(), "t.fr3")));
  // Each entry is checked verbatim, attribute order included for the subreport and the edit
  // control.
  for (const char* kept :
       {"ScriptLanguage=\"PascalScript\"", "DataSet=\"Staff\"", "DataSetName=\"Staff\"",
        "EngineOptions.PrintIfEmpty=\"False\"", "procedure RowOnBeforePrint",
        "OnAfterData=\"RowOnBeforePrint\"", "OnBeforePrint=\"RowOnBeforePrint\"",
        "<TfrxSubreport Name=\"Subreport1\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" "
        "Page=\"Page2\"/>",
        "<TfrxEditControl Name=\"Copies\" Text=\"2\"/>"})
    EXPECT_TRUE(saved.contains(QString::fromUtf8(kept))) << kept << "\n" << saved.toStdString();
}

TEST(Fr3Loader, RejectsDamagedFilesWithAMessageNamingFileAndPlace) {
  // These cover an empty input, an unclosed element, a mismatched closing tag, the wrong root
  // element, and text that is not XML.
  const char* damaged[] = {
      "",
      "<TfrxReport><TfrxReportPage Name=\"Page1\">",
      "<TfrxReport><TfrxReportPage Name=\"Page1\"></TfrxReport>",
      "<?xml version=\"1.0\"?><SomethingElse/>",
      "not xml at all",
  };
  for (const char* xml : damaged) {
    SCOPED_TRACE(xml);
    try {
      parseTemplate(xml, "Broken.fr3");
      // FAIL returns from the whole test, so a damaged input that loads ends the test without
      // trying the later inputs.
      FAIL() << "no error";
    } catch (const ReportError& e) {
      EXPECT_TRUE(e.message().contains("Broken.fr3")) << e.message().toStdString();
    }
  }
}

TEST(Fr3Saver, SavedTemplateLoadsBackIdentically) {
  const auto xml = reportWithBand(
      "<TfrxMemoView Name=\"Memo1\" Left=\"1,5\" ParentFont=\"False\" Font.Name=\"Arial\" "
      "Font.Style=\"1\" Memo.UTF8=\"&#208;&#154;&#13;&#10;[a]\" Unknown=\"u\"/>"
      "<TfrxMemoView Name=\"Memo2\" Memo.Text=\"&#202;\" HideZeros=\"True\"/>"
      "<TfrxMemoView Name=\"Memo3\" Text=\"&quot;Кв&quot; &lt;x&gt;\" "
      "DisplayFormat.Kind=\"fkNumeric\" "
      "DisplayFormat.FormatStr=\"0.00\" DisplayFormat.DecimalSeparator=\",\"/>"
      "<TfrxShapeView Name=\"Shape1\" Shape=\"skEllipse\" Fill.BackColor=\"255\"/>"
      "<TfrxPictureView Name=\"Picture1\" Picture.PropData=\"0A54504E474F626A656374\"/>"
      "<TfrxRichView Name=\"Rich1\" RichEdit.PropData=\"7B5C72746631207D\"/>");
  ReportTemplate report = parseTemplate(xml, "t.fr3");
  // A group header with a condition and a child name is added in code, so saving must write bands
  // that did not come from the XML.
  report.pages[0].bands.push_back(Band(BandKind::GroupHeader));
  report.pages[0].bands.back().condition = "frxDBDataset1.\"KEN_CODE\"";
  report.pages[0].bands.back().childName = "Child1";

  const QByteArray saved = serializeTemplate(report);
  const ReportTemplate reloaded = parseTemplate(saved, "saved.fr3");
  // Save, load, save must give the same bytes, which also covers the added band.
  EXPECT_EQ(serializeTemplate(reloaded), saved);
  EXPECT_EQ(onlyMemo(reloaded).text, QStringLiteral("К\r\n[a]"));
  // The text keeps the attribute it came from, so it is written back as Memo.UTF8 and not as Text.
  EXPECT_EQ(onlyMemo(reloaded).textAttribute, MemoObject::TextAttribute::MemoUtf8);
  const auto* memo2 = static_cast<const MemoObject*>(reloaded.findObject("Memo2"));
  EXPECT_EQ(memo2->text, QStringLiteral("К"));
  EXPECT_EQ(static_cast<const MemoObject*>(reloaded.findObject("Memo3"))->text,
            QStringLiteral("\"Кв\" <x>"));
  // The hex PropData is held as raw bytes after loading.
  EXPECT_EQ(static_cast<const PictureObject*>(reloaded.findObject("Picture1"))->propData,
            QByteArray("\nTPNGObject"));
  EXPECT_EQ(reloaded.pages[0].bands.back().condition, "frxDBDataset1.\"KEN_CODE\"");
  EXPECT_EQ(reloaded.pages[0].bands.back().childName, "Child1");
}

TEST(ReportLoading, MissingFileLeavesAnEmptyReportWithoutError) {
  QTemporaryDir dir;
  const QString path = dir.filePath("MainFerp.fr3");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reportWithBand("<TfrxMemoView Name=\"Memo1\" Text=\"x\"/>"));
  }
  Report report;
  // The loaded report numbers its pages from 1: page(1) exists and page(0) and page(2) do not.
  // findMemo finds "Memo1" when asked for "memo1".
  EXPECT_TRUE(report.loadFromFile(path));
  EXPECT_NE(report.page(1), nullptr);
  EXPECT_EQ(report.page(0), nullptr);
  EXPECT_EQ(report.page(2), nullptr);
  ASSERT_NE(report.findMemo("memo1"), nullptr);

  // A missing file returns false without throwing, and it clears the report that was loaded
  // before.
  EXPECT_FALSE(report.loadFromFile(dir.filePath("Missing.fr3")));
  EXPECT_TRUE(report.definition().isEmpty());
  EXPECT_EQ(report.findObject("Memo1"), nullptr);
}

TEST(ReportLoading, DamagedFileThrowsAndLeavesTheReportEmpty) {
  QTemporaryDir dir;
  const QString good = dir.filePath("Good.fr3"), bad = dir.filePath("Bad.fr3");
  for (const auto& [path, content] :
       {std::pair{good, reportWithBand({})}, std::pair{bad, QByteArray("<TfrxReport><oops")}}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  Report report;
  // A good file is loaded first, so the empty definition after the throw shows that the failed
  // load cleared what was there.
  report.loadFromFile(good);
  EXPECT_THROW(report.loadFromFile(bad), ReportError);
  EXPECT_TRUE(report.definition().isEmpty());
}
