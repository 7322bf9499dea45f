// Texts marked to shrink: long names, schools, municipalities and regions print whole inside
// their boxes on the program's certificates and diplomas; texts not marked print as before.
#include "shrink_to_fit.h"
#include "fr3_fixture.h"
#include "fr3_saver.h"
#include "report_dataset.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Template geometry is in pixels at 96 per inch and PDF word boxes are in points at 72 per inch,
// so a pixel is 0.75 point and a 300-pixel box spans 225 points.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// Values longer than any the templates' boxes were drawn for, every word of them unique on the
// page so that each PDF word can be told apart.
const QString kDoubleSurname = QStringLiteral("Константинопольская-Преображенская Александра");
// One word with no blank in it, so wrapping cannot help and only a smaller font keeps it inside
// its box.
const QString kLongFirstName = QStringLiteral("Ли Абвгдеёжзийклмнопрстуфхцчшщэюяабвгдеёжзийк");
// Used again below, in a box 120 pixels wide, as a text that does not fit even at the smallest
// size.
const QString kSchool = QStringLiteral(
    "Муниципальное бюджетное общеобразовательное учреждение «Средняя общеобразовательная школа "
    "№ 1 с углублённым изучением отдельных предметов имени Героя Советского Союза Ивана "
    "Петровича Сидорова» городского округа");
const QString kMunicipality = QStringLiteral(
    "Управление образования администрации муниципального образования городской округ "
    "Нижнеудинский район");
const QString kRegion = QStringLiteral(
    "Ханты-Мансийский автономный округ — Югра (Тюменская область), Российская Федерация");
const QString kCommittee = QStringLiteral(
    "Региональный оргкомитет: государственное автономное учреждение дополнительного "
    "профессионального образования «Институт развития образования», отдел олимпиад и конкурсов");

// PDF words lying at least partly inside `box`, joined without blanks.
QString lettersIn(const std::vector<qor::test::PdfWord>& words, const QRectF& box) {
  // Uses intersects, so a word sticking out past the edge still counts; the PDF words carry no
  // blanks, hence the comparison with withoutBlanks.
  QString letters;
  for (const auto& word : words)
    if (word.box.intersects(box)) letters += word.text;
  return letters;
}

// Removes only the plain space; the argument is a copy, so the caller's string is left as it was.
QString withoutBlanks(QString text) {
  return text.remove(u' ');
}

}  // namespace

TEST(ShrinkToFit, LongNamesOnTheProgramsCertificatesPrintWholeInsideTheirBoxes) {
  struct Case {
    const char* templateFile;
    const char* dataSet;
  };
  // Each case pairs a shipped template with the data set name its texts read from; the three
  // diploma templates share one name.
  for (const Case& c :
       {Case{"SertPart.fr3", "frxDBDatasetRP"}, Case{"DiplSch.fr3", "frxDBDatasetDipl"},
        Case{"DiplReg.fr3", "frxDBDatasetDipl"}, Case{"DiplRus.fr3", "frxDBDatasetDipl"},
        Case{"SertSchool.fr3", "frxDBDatasetSS"}, Case{"SertOrg.fr3", "frxDBDatasetOS"}}) {
    // The cases run in a loop, so every failure is tagged with the template it came from.
    SCOPED_TRACE(c.templateFile);
    ReportTemplate report =
        loadTemplateFile(QDir(QOR_TEMPLATE_SOURCE_DIR).filePath(c.templateFile));
    // The teacher's name is written into the teacher certificate by the program.
    if (auto* teacher = dynamic_cast<MemoObject*>(report.findObject("Memo3"));
        teacher && QString(c.templateFile) == "SertOrg.fr3")
      teacher->text = kDoubleSurname;
    const QStringList fields = {"NAME",  "NAME_SCHOOL", "NAME_OBLAST", "NAME_REGION",
                                "REGOK", "CLASS",       "SCORE"};
    // Two rows, one with the double surname and one with the single long word, both carrying every
    // long place value; CLASS and SCORE are short and never checked.
    MemoryDataSet rows(c.dataSet, fields,
                       {{kDoubleSurname, kSchool, kMunicipality, kRegion, kCommittee, "5", 7},
                        {kLongFirstName, kSchool, kMunicipality, kRegion, kCommittee, "5", 7}});
    DataSetRegistry registry;
    registry.add(&rows);
    const PreparedReport prepared = prepareReport(report, &registry);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    exportPdf(prepared, path);

    // An item is checked only if its whole trimmed text equals one of these, so texts that embed a
    // long value among other words are skipped.
    const QStringList longValues = {kDoubleSurname, kLongFirstName, kSchool,
                                    kMunicipality,  kRegion,        kCommittee};
    int checked = 0;
    // Prepared pages count from 0 while pdfWords counts pages from 1.
    for (std::size_t page = 0; page < prepared.pages.size(); ++page) {
      const auto words = pdfWords(path, int(page) + 1);
      for (const PreparedItem& item : prepared.pages[page].items) {
        // Every object printing one of the long values.
        if (!longValues.contains(item.text.trimmed())) continue;
        SCOPED_TRACE(item.objectName.toStdString() + " on page " + std::to_string(page + 1));
        ++checked;
        // A rect of (100, 200, 300, 20) pixels becomes (75, 150, 225, 15) points.
        const QRectF box(item.rect.topLeft() * kPointsPerPixel, item.rect.size() * kPointsPerPixel);
        // Every word touching the box, joined, must equal the text without blanks: nothing is cut
        // off and nothing from a neighbour strays in.
        EXPECT_EQ(lettersIn(words, box), withoutBlanks(item.text));
        // A word box spans its font's full ascent and descent, a little beyond the glyphs.
        const QRectF allowed = box.adjusted(-0.5, -1, 0.5, 1);
        for (const auto& word : words) {
          if (!word.box.intersects(box)) continue;
          EXPECT_TRUE(allowed.contains(word.box))
              << word.text.toStdString() << " at " << word.box.top() << ".." << word.box.bottom()
              << " outside " << box.top() << ".." << box.bottom();
        }
      }
    }
    // Requires at least four checked objects per template, so a template whose long texts went
    // missing or changed cannot pass by checking nothing.
    EXPECT_GE(checked, 4);
  }
}

TEST(ShrinkToFit, OnlyMarkedTextsThatDoNotFitGetSmaller) {
  struct Case {
    const char* what;
    bool marked;
    QString text;
    double width, height;
    bool smaller;
  };
  // The 60-pixel height leaves room for several lines, yet the single word must still shrink
  // instead of being split.
  const Case cases[] = {
      {"unmarked text too long keeps its size", false, kDoubleSurname, 300, 20, false},
      {"marked text that fits keeps its size", true, "Иванов Пётр", 300, 20, false},
      {"marked text too long gets smaller", true, kDoubleSurname, 300, 20, true},
      {"a single long word gets smaller rather than broken", true, kLongFirstName, 300, 60, true},
      // Megabytes in a template gone wrong are not measured size after size.
      {"a text far longer than any name prints as it stands", true, QString(200000, u'ж'), 300, 20,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A height of -16 asks for a 16-pixel font, so "smaller" below means an absolute height under
    // 16; ParentFont="False" makes the text use its own font.
    const QString extra = QStringLiteral("Font.Height=\"-16\" ParentFont=\"False\" %1")
                              .arg(c.marked ? "ShrinkToFit=\"True\"" : "");
    // The two-argument arg fills %3 with the text and %4 with the extra attributes; the texts hold
    // no quotes, so they go into the attribute as they are.
    const QByteArray xml =
        fr3Report(QStringLiteral("<TfrxMemoView Name=\"Name\" Left=\"0\" Top=\"0\" "
                                 "Width=\"%1\" Height=\"%2\" Text=\"%3\" %4/>")
                      .arg(c.width)
                      .arg(c.height)
                      .arg(c.text, extra));
    // No data sets are needed, so no registry is passed.
    const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
    ASSERT_EQ(prepared.pages.size(), 1u);
    const PreparedItem& item = prepared.pages[0].items.at(0);
    EXPECT_EQ(std::abs(item.style.font.height) < 16, c.smaller);
    // No size ever goes below the smallest fitted size, and the 200000-letter text is left at 16.
    EXPECT_GE(std::abs(item.style.font.height), kSmallestFittedPixels);
    // Shrinking changes only the font; in every case the box keeps its designed size.
    EXPECT_EQ(item.rect.size(), QSizeF(c.width, c.height));
  }
}

// Calls shrinkTextToFit directly: the school name cannot fit 120 by 12 pixels at any allowed size,
// so the font stops at the smallest size and the box grows taller while keeping its width.
TEST(ShrinkToFit, ATextTooLongEvenAtTheSmallestSizeGrowsItsBoxInsteadOfBeingCut) {
  PreparedItem item;
  item.text = kSchool;
  item.rect = QRectF(10, 10, 120, 12);
  item.style.font.height = -14;
  shrinkTextToFit(item);
  EXPECT_EQ(std::abs(item.style.font.height), kSmallestFittedPixels);
  EXPECT_GT(item.rect.height(), 40);
  EXPECT_EQ(item.rect.width(), 120);
}

TEST(ShrinkToFit, TheMarkIsSavedWithTheTemplateAndReadBack) {
  // Runs both ways: the attribute is written only when the text is marked, and the parsed flag
  // matches after a save and a reparse.
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked);
    const QByteArray xml = fr3Report(
        QStringLiteral("<TfrxMemoView Name=\"Name\" Width=\"300\" Height=\"20\" Text=\"x\" %1/>")
            .arg(marked ? "ShrinkToFit=\"True\"" : ""));
    const QByteArray saved = serializeTemplate(parseTemplate(xml, "t.fr3"));
    EXPECT_EQ(saved.contains("ShrinkToFit"), marked);
    const ReportTemplate reread = parseTemplate(saved, "t.fr3");
    // The static_cast relies on "Name" being the text view built above.
    EXPECT_EQ(static_cast<const MemoObject*>(reread.findObject("Name"))->shrinkToFit, marked);
  }
}
