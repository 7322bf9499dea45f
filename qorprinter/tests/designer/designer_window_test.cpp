// The designer window as the user works with it: opening and saving templates, the mouse and
// the keyboard on the design page, the property panel, data fields and the preview.
#include "designer_window.h"
#include "data_tree.h"
#include "design_canvas.h"
#include "fr3_loader.h"
#include "fr3_saver.h"
#include "preview/preview_dialog.h"
#include "property_panel.h"
#include "scripted_designer_prompts.h"
#include "support/open_watch.h"
#include "template_locator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace qor::designer;
using namespace qor::report;
using namespace qor::preview;
using Answer = DesignerPrompts::Answer;

namespace {

// A certificate template as the organisers' designer writes it, with settings this program
// does not model: a report option, a barcode object, a highlight and a script event on the text
// object, an unknown child element.
const char* const kCertificate = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="4.9.72" FutureOption="7" ScriptText.Text="begin&#13;&#10;end.">
  <Datasets><item DataSet="frxDBDataset1" DataSetName="frxDBDataset1"/></Datasets>
  <TfrxDataPage Name="Data" Height="1000" Width="1000"/>
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" PaperSize="9" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10" Columns="1">
    <TfrxMasterData Name="MasterData1" Height="200" Top="20" Width="718" DataSet="frxDBDataset1" DataSetName="frxDBDataset1" RowCount="0" Filter="x">
      <TfrxMemoView Name="Memo1" Left="100" Top="40" Width="300" Height="30" Highlight.Font.Color="255" OnBeforePrint="Memo1OnBeforePrint" Text="[frxDBDataset1.&#34;SURNAME&#34;]">
        <Formats><item/></Formats>
      </TfrxMemoView>
      <TfrxBarCodeView Name="BarCode1" Left="0" Top="0" Width="80" Height="40" Text="123"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)";

// A file that cannot be opened reads as an empty array. A later expectation then fails on its
// content rather than the test stopping here.
QByteArray readFile(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The QFile closes when it goes out of scope, so the bytes are on disk before the returned path is
// opened. The path lies inside the test's temporary folder.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(content);
  return path;
}

// The members are declared before the window, so they are built before it and destroyed after it.
// The window takes the prompts, their preview prompts and the report.
class DesignerWindowTest : public ::testing::Test {
 protected:
  DesignerWindowTest() : window(report, prompts, prompts.previewPrompts) {}

  DesignDocument& document() { return window.document(); }
  // Looks the object up by name on each call, so it reflects the current report after edits and
  // undos. The cast expects Memo1 to be a text object.
  const MemoObject& memo1() {
    return static_cast<const MemoObject&>(*document().report().findObject("Memo1"));
  }
  // The first object of the first band: Memo1 in both the certificate and the tables template.
  ElementRef memo1Ref() { return {0, 0}; }
  // Rounds to whole widget pixels. For this reason, the mouse tests allow 1.5 pixels of slack on
  // moved and resized sizes.
  QPoint onScreen(QPointF pagePoint) { return window.canvas()->toWidget(pagePoint).toPoint(); }
  // Writes the certificate under the name SertPart.fr3 into the temporary folder and opens it in
  // the window.
  QString openCertificate() {
    const QString path = writeFile(dir, "SertPart.fr3", kCertificate);
    EXPECT_TRUE(window.openTemplateFile(path));
    return path;
  }

  test_support::ScriptedDesignerPrompts prompts;
  QTemporaryDir dir;
  Report report;
  DesignerWindow window;
};

}  // namespace

TEST_F(DesignerWindowTest, SavedTemplateLoadsBackIdenticallyAndKeepsWhatTheDesignerDoesNotKnow) {
  openCertificate();
  const QString saved = dir.filePath("saved.fr3");
  ASSERT_TRUE(window.saveToFile(saved));
  const QByteArray bytes = readFile(saved);
  // Saving is stable: serialising the reloaded file gives back exactly the bytes that were
  // written.
  EXPECT_EQ(serializeTemplate(loadTemplateFile(saved)), bytes);
  // Each entry is something the certificate holds that the model does not edit: a report option, a
  // page column count, a band filter, a highlight, a script event, a child element, an unknown
  // object, the data page and the data set list.
  for (const char* kept : {"FutureOption=\"7\"", "Columns=\"1\"", "Filter=\"x\"",
                           "Highlight.Font.Color=\"255\"", "OnBeforePrint=\"Memo1OnBeforePrint\"",
                           "<Formats>", "<TfrxBarCodeView", "<TfrxDataPage", "<Datasets>"})
    EXPECT_TRUE(bytes.contains(kept)) << kept;
}

TEST_F(DesignerWindowTest, SavedTemplateKeepsAlignedObjectsPageColumnsAndVerticalBands) {
  const QString path = writeFile(dir, "Labels.fr3", R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="4.9.72">
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" Columns="2" ColumnWidth="95" ColumnPositions.Text="0&#13;&#10;95,5">
    <TfrxMasterData Name="Labels" Top="20" Width="359" Height="100" RowCount="8" Vertical="False">
      <TfrxMemoView Name="Price" Align="baRight" Left="259" Width="100" Height="20" Text="1"/>
      <TfrxMemoView Name="Name" Align="baNone" Width="100" Height="20" Text="2"/>
    </TfrxMasterData>
    <TfrxMasterData Name="Months" Vertical="True" Left="200" Top="0" Width="60" Height="300" RowCount="3"/>
  </TfrxReportPage>
</TfrxReport>
)");
  ASSERT_TRUE(window.openTemplateFile(path));
  const QString saved = dir.filePath("saved.fr3");
  ASSERT_TRUE(window.saveToFile(saved));
  const QByteArray bytes = readFile(saved);
  EXPECT_EQ(serializeTemplate(loadTemplateFile(saved)), bytes);
  // Right alignment, page columns with their widths and positions, and the vertical flag must all
  // be written back. The baNone and False values set in the source must be kept too.
  for (const char* kept : {"Align=\"baRight\"", "Columns=\"2\"", "ColumnWidth=\"95\"",
                           "ColumnPositions.Text=\"0&#13;&#10;95,5\"", "Vertical=\"True\"",
                           "Align=\"baNone\"", "Vertical=\"False\""})
    EXPECT_TRUE(bytes.contains(kept)) << kept << "\n" << bytes.toStdString();
}

TEST_F(DesignerWindowTest, ObjectMovedWithTheArrowKeyIsSavedMovedWithEverythingElseKept) {
  openCertificate();
  document().select(memo1Ref());
  // One arrow step moves the selected object one pixel, so left goes from 100 to 101 while top
  // stays 40.
  QTest::keyClick(window.canvas(), Qt::Key_Right);
  // With Shift the arrow changes the size instead, so the height goes from 30 to 31.
  QTest::keyClick(window.canvas(), Qt::Key_Down, Qt::ShiftModifier);  // one pixel taller
  // The trailing " *" in the title marks unsaved changes and disappears after saving.
  EXPECT_TRUE(window.windowTitle().endsWith(" *"));
  ASSERT_TRUE(window.save());
  EXPECT_FALSE(window.windowTitle().endsWith(" *"));

  const ReportTemplate reloaded = loadTemplateFile(document().fileName());
  const auto& memo = static_cast<const MemoObject&>(*reloaded.findObject("Memo1"));
  EXPECT_DOUBLE_EQ(memo.left, 101);
  EXPECT_DOUBLE_EQ(memo.top, 40);
  EXPECT_DOUBLE_EQ(memo.height, 31);
  EXPECT_EQ(memo.text, "[frxDBDataset1.\"SURNAME\"]");
  EXPECT_TRUE(readFile(document().fileName()).contains("Highlight.Font.Color=\"255\""));
}

// A band holding a table and a cross-tab, which the designer shows and keeps but does not edit.
const char* const kTables = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.0">
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">
    <TfrxReportTitle Name="Title1" Top="20" Height="200" Width="718">
      <TfrxMemoView Name="Memo1" Left="500" Top="0" Width="100" Height="20" Text="Сводка"/>
      <TfrxTableObject Name="Table1" Left="20" Top="10" Width="200" Height="40" FutureTableOption="3">
        <TfrxTableColumn Name="TableColumn1" Width="100"/>
        <TfrxTableColumn Name="TableColumn2" Width="100"/>
        <TfrxTableRow Name="TableRow1" Height="40">
          <TfrxTableCell Name="TableCell1" Text="Класс" Frame.Typ="15" Font.Height="-24" Font.Name="Arial" ParentFont="False"/>
          <TfrxTableCell Name="TableCell2" Text="Баллы" Frame.Typ="15" Font.Height="-24" Font.Name="Arial" ParentFont="False"/>
        </TfrxTableRow>
      </TfrxTableObject>
      <TfrxDBCrossView Name="Cross1" Left="20" Top="100" Width="200" Height="60" DataSetName="frxDBDataset1" RowFields.Text="CLASS" CellFields.Text="SCORE" Memos="&lt;cross&gt;&lt;cornermemos&gt;&lt;TfrxMemoView Text=&quot;&quot;/&gt;&lt;TfrxMemoView Width=&quot;200&quot; Height=&quot;40&quot; Frame.Typ=&quot;15&quot; Text=&quot;Итоги олимпиады&quot;/&gt;&lt;/cornermemos&gt;&lt;/cross&gt;"/>
    </TfrxReportTitle>
  </TfrxReportPage>
</TfrxReport>
)";

TEST_F(DesignerWindowTest, TablesAndCrossTabsAreShownAndSavedAsTheyStood) {
  ASSERT_TRUE(window.openTemplateFile(writeFile(dir, "tables.fr3", kTables)));
  // Enlarged so that the whole band, including the cross-tab at top 100, is drawn within the
  // grabbed canvas.
  window.resize(1200, 900);
  // Their frames and texts are drawn where they lie on their band; the band's empty part stays
  // its tint.
  const QImage shown = window.canvas()->grab().toImage();
  const QRectF band = document().rectOf({0, -1});
  // Returns the share of pixels darker than a grey level of 100 inside a page rectangle mapped to
  // screen pixels. An empty rectangle gives 0.
  const auto darkShare = [&](QRectF pageRect) {
    const QRect area(onScreen(pageRect.topLeft()), onScreen(pageRect.bottomRight()));
    int dark = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x, ++all)
        if (qGray(shown.pixel(x, y)) < 100) ++dark;
    return all ? double(dark) / all : 0;
  };
  // The table's own area: left 20, top 10, 200 by 40, as in its attributes. Its frames and texts
  // must darken more than 3 percent of it.
  EXPECT_GT(darkShare(QRectF(band.topLeft() + QPointF(20, 10), QSizeF(200, 40))), 0.03);
  // The cross-tab's corner text with its frame lies at left 20, top 100, in a 200 by 40 cell.
  EXPECT_GT(darkShare(QRectF(band.topLeft() + QPointF(20, 100), QSizeF(200, 40))), 0.03);
  // From left 250 to 450 at this height the band holds nothing; Memo1 starts at 500. So almost no
  // pixel there may be dark.
  EXPECT_LT(darkShare(QRectF(band.topLeft() + QPointF(250, 100), QSizeF(200, 40))), 0.001);

  // An edit elsewhere on the band saves them back attribute for attribute.
  document().select(memo1Ref());
  // Moves Memo1 from 500 to 501, making the document modified, so the save writes the band out
  // again.
  QTest::keyClick(window.canvas(), Qt::Key_Right);
  const QString saved = dir.filePath("saved.fr3");
  ASSERT_TRUE(window.saveToFile(saved));
  const ReportTemplate before = parseTemplate(kTables, "tables.fr3");
  const ReportTemplate after = loadTemplateFile(saved);
  EXPECT_DOUBLE_EQ(after.findObject("Memo1")->left, 501);
  // The table and the cross-tab are kept as raw elements on the band. The loop below compares
  // their names and attributes, and those of their direct children, one by one.
  const auto& keptBefore = before.pages[0].bands[0].extraElements;
  const auto& keptAfter = after.pages[0].bands[0].extraElements;
  ASSERT_EQ(keptAfter.size(), keptBefore.size());
  for (qsizetype i = 0; i < keptBefore.size(); ++i) {
    EXPECT_EQ(keptAfter[i].name, keptBefore[i].name);
    EXPECT_EQ(keptAfter[i].attributes, keptBefore[i].attributes);
    ASSERT_EQ(keptAfter[i].children.size(), keptBefore[i].children.size());
    for (qsizetype c = 0; c < keptBefore[i].children.size(); ++c)
      EXPECT_EQ(keptAfter[i].children[c].attributes, keptBefore[i].children[c].attributes);
  }
}

// The templates installed with the program are not changed: the first save of one goes to the
// user's own template folder and says so; that copy is the one the program finds from then on,
// and later saves go straight there.
TEST_F(DesignerWindowTest, InstalledTemplateIsSavedIntoTheUsersOwnTemplateFolder) {
  // The user's template folder is derived from this variable. It is pointed into the temporary
  // folder and restored by the guard below.
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
  // The folder an installed program reads its templates from, beside this test program.
  const QString installedFolder =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/qorprinter/templates");
  QDir().mkpath(installedFolder);
  const auto cleanUp = qScopeGuard([&] {
    // Removes the share folder created beside the test program, two levels above the template
    // folder.
    QDir(QDir::cleanPath(installedFolder + "/../..")).removeRecursively();
    qputenv("XDG_DATA_HOME", dataHome);
  });
  const QString installed = installedFolder + "/SertPart.fr3";
  // QFile::copy does not overwrite an existing file, so a copy left from an earlier run is removed
  // first.
  QFile::remove(installed);
  QFile::copy(writeFile(dir, "SertPart.fr3", kCertificate), installed);

  ASSERT_TRUE(window.openTemplateFile(installed));
  document().select(memo1Ref());
  QTest::keyClick(window.canvas(), Qt::Key_Right);
  ASSERT_TRUE(window.save());
  // The first save goes to the templates folder under the redirected data folder, keeping the file
  // name.
  const QString own = dir.filePath("data/QorPrinter2019/templates/SertPart.fr3");
  EXPECT_EQ(document().fileName(), own);
  // The installed file still holds exactly the text it was copied from.
  EXPECT_EQ(readFile(installed), QByteArray(kCertificate));
  EXPECT_EQ(loadTemplateFile(own).findObject("Memo1")->left, 101);
  // One note tells the user about the new location, and it names that path.
  ASSERT_EQ(prompts.notes.size(), 1);
  EXPECT_TRUE(prompts.notes[0].contains(own)) << prompts.notes[0].toStdString();
  // Looking the name up now finds the user's copy instead of the installed one.
  EXPECT_EQ(locateTemplate("SertPart.fr3"), own);

  QTest::keyClick(window.canvas(), Qt::Key_Right);
  ASSERT_TRUE(window.save());
  // The second save goes straight to the user's copy with no new note, and Memo1 moves on from 101
  // to 102.
  EXPECT_EQ(prompts.notes.size(), 1);
  EXPECT_EQ(loadTemplateFile(own).findObject("Memo1")->left, 102);
}

TEST_F(DesignerWindowTest, DamagedTemplateIsReportedAndTheOpenReportStays) {
  openCertificate();
  // An unfinished XML text that cannot be parsed.
  const QString damaged = writeFile(dir, "bad.fr3", "<TfrxReport><TfrxReportPage");
  EXPECT_FALSE(window.openTemplateFile(damaged));
  ASSERT_EQ(prompts.errors.size(), 1);
  // The error names the file that failed to open.
  EXPECT_TRUE(prompts.errors[0].contains("bad.fr3")) << prompts.errors[0].toStdString();
  // The certificate opened before is still the document shown.
  EXPECT_NE(document().report().findObject("Memo1"), nullptr);
}

TEST_F(DesignerWindowTest, NewTemplateIsSavedUnderANameTheUserGivesWithTheFr3Extension) {
  window.addBand(BandKind::ReportTitle);
  // An empty file name stands for a cancelled file dialog. The save fails and the changes stay
  // unsaved.
  prompts.files.enqueue(QString());  // the user cancels first
  EXPECT_FALSE(window.save());
  EXPECT_TRUE(document().isModified());
  // The name is given without an extension; the saved file gets ".fr3" appended.
  prompts.files.enqueue(dir.filePath("Diploma"));
  EXPECT_TRUE(window.save());
  EXPECT_EQ(prompts.fileFilters.last(), "Шаблон отчёта (*.fr3)");
  EXPECT_EQ(document().fileName(), dir.filePath("Diploma.fr3"));
  EXPECT_TRUE(QFile::exists(dir.filePath("Diploma.fr3")));
  EXPECT_FALSE(document().isModified());
}

TEST_F(DesignerWindowTest, ClosingWithUnsavedChangesAsksAndKeepsTheDesignInTheReport) {
  window.addBand(BandKind::MasterData);
  // Closing asks whether to save. Cancel keeps the window designing, so nothing has been passed to
  // the report yet.
  prompts.answers.enqueue(Answer::Cancel);
  window.reject();
  EXPECT_EQ(prompts.questions, QStringList{"Сохранить изменения в шаблоне?"});
  EXPECT_TRUE(report.definition().isEmpty());  // still designing

  // "No" closes without saving a file but still hands the design, with its MasterData1 band, to
  // the report.
  prompts.answers.enqueue(Answer::No);
  window.reject();
  ASSERT_EQ(report.definition().pages.size(), 1u);
  EXPECT_EQ(report.definition().pages[0].bands.at(0).name, "MasterData1");

  // Answering "yes" saves first; a save the user cancels keeps the designer open.
  DesignerWindow second(report, prompts, prompts.previewPrompts);
  second.addBand(BandKind::PageHeader);
  // "Yes" leads to the save dialog, which is cancelled with an empty name. The window stays open
  // and the report keeps its single band instead of gaining the page header.
  prompts.answers.enqueue(Answer::Yes);
  prompts.files.enqueue(QString());
  second.reject();
  EXPECT_EQ(report.definition().pages[0].bands.size(), 1u);
}

TEST_F(DesignerWindowTest, DraggingMovesAnObjectAndItsHandleResizesIt) {
  openCertificate();
  window.show();
  const QRectF start = document().rectOf(memo1Ref());
  QWidget* canvas = window.canvas();
  // Pressing on the object's centre and releasing 20 right and 10 down moves it by that much. Its
  // size stays the same.
  QTest::mousePress(canvas, Qt::LeftButton, {}, onScreen(start.center()));
  QTest::mouseMove(canvas, onScreen(start.center() + QPointF(20, 10)));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, onScreen(start.center() + QPointF(20, 10)));
  const QRectF moved = document().rectOf(memo1Ref());
  EXPECT_NEAR(moved.left() - start.left(), 20, 1.5);
  EXPECT_NEAR(moved.top() - start.top(), 10, 1.5);
  EXPECT_NEAR(moved.width(), start.width(), 0.01);

  // The bottom-right handle of the selected object.
  QTest::mousePress(canvas, Qt::LeftButton, {}, onScreen(moved.bottomRight()));
  QTest::mouseMove(canvas, onScreen(moved.bottomRight() + QPointF(30, 5)));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, onScreen(moved.bottomRight() + QPointF(30, 5)));
  const QRectF resized = document().rectOf(memo1Ref());
  EXPECT_NEAR(resized.topLeft().x(), moved.left(), 0.01);
  EXPECT_NEAR(resized.width() - moved.width(), 30, 1.5);
  EXPECT_NEAR(resized.height() - moved.height(), 5, 1.5);
  // The move and the resize are one undo step each.
  EXPECT_EQ(document().undoStack().count(), 2);

  // Delete removes the selected object, which is still Memo1.
  QTest::keyClick(canvas, Qt::Key_Delete);
  EXPECT_EQ(document().report().findObject("Memo1"), nullptr);
}

TEST_F(DesignerWindowTest, ObjectToolPlacesANewObjectWhereTheUserClicksOnABand) {
  openCertificate();
  window.show();
  const QRectF band = document().rectOf({0, -1});
  // The next click on the canvas places a line instead of selecting.
  window.canvas()->setPendingObject(ObjectKind::Line);
  QTest::mouseClick(window.canvas(), Qt::LeftButton, {},
                    onScreen(band.topLeft() + QPointF(50, 60)));
  const ReportObject* line = document().report().findObject("Line1");
  ASSERT_NE(line, nullptr);
  // The line is placed relative to the band it was clicked on: about 50 from the band's left and
  // 60 from its top.
  EXPECT_NEAR(line->left, 50, 1.5);
  EXPECT_NEAR(line->top, 60, 1.5);
  // The new object becomes the selection.
  EXPECT_EQ(document().object(document().selection()), line);

  // Outside every band nothing is placed.
  window.canvas()->setPendingObject(ObjectKind::Memo);
  // Page point (5, 5) lies outside every band, so no Memo2 appears and the status bar explains
  // why.
  QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, onScreen({5, 5}));
  EXPECT_EQ(document().report().findObject("Memo2"), nullptr);
  EXPECT_EQ(window.statusText(), "Объект можно поместить только на бэнд");
}

TEST_F(DesignerWindowTest, PropertyPanelEditsTheSelectedTextObject) {
  openCertificate();
  document().select(memo1Ref());
  PropertyPanel* panel = window.propertyPanel();
  // The panel's editors are found by their object names.
  auto* text = panel->findChild<QPlainTextEdit*>("text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), "[frxDBDataset1.\"SURNAME\"]");
  text->moveCursor(QTextCursor::End);
  QTest::keyClicks(text, " (11 kl.)");
  EXPECT_EQ(memo1().text, "[frxDBDataset1.\"SURNAME\"] (11 kl.)");
  // Typing the nine characters one key at a time still makes one undo step.
  EXPECT_EQ(document().undoStack().count(), 1);  // typing is one step

  panel->findChild<QSpinBox*>("fontHeight")->setValue(20);
  // A height of 20 in the panel is stored as -20. Setting it clears the parentFont flag, so the
  // page font no longer applies.
  EXPECT_EQ(memo1().font.height, -20);
  EXPECT_FALSE(memo1().parentFont);
  panel->findChild<QCheckBox*>("bold")->setChecked(true);
  EXPECT_EQ(memo1().font.style & FontSpec::Bold, FontSpec::Bold);
  panel->findChild<QCheckBox*>("frameBottom")->setChecked(true);
  EXPECT_EQ(memo1().frame.sides, FrameSpec::Bottom);
  panel->findChild<QCheckBox*>("visible")->setChecked(false);
  EXPECT_FALSE(memo1().visible);
  ASSERT_NE(panel->findChild<QCheckBox*>("shrinkToFit"), nullptr);
  panel->findChild<QCheckBox*>("shrinkToFit")->setChecked(true);
  EXPECT_TRUE(memo1().shrinkToFit);
  panel->findChild<QComboBox*>("shiftMode")->setCurrentIndex(1);
  EXPECT_EQ(memo1().shiftMode, ShiftMode::DontShift);
  // Shrink-to-fit and the shift mode are written into the file and read back.
  ASSERT_TRUE(window.saveToFile(dir.filePath("shrunk.fr3")));
  const ReportTemplate saved = loadTemplateFile(dir.filePath("shrunk.fr3"));
  EXPECT_TRUE(static_cast<const MemoObject*>(saved.findObject("Memo1"))->shrinkToFit);
  EXPECT_EQ(saved.findObject("Memo1")->shiftMode, ShiftMode::DontShift);
  // The panel made seven steps: text, font height, bold, frame, visible, shrink and shift mode.
  // These two undos take back shift mode and shrink-to-fit, and the panel's box follows.
  document().undoStack().undo();
  document().undoStack().undo();
  EXPECT_FALSE(panel->findChild<QCheckBox*>("shrinkToFit")->isChecked());

  // Two more undos take back the visibility and the bottom frame, so the frame has no sides again.
  document().undoStack().undo();
  document().undoStack().undo();
  EXPECT_EQ(memo1().frame.sides, 0);
  EXPECT_FALSE(panel->findChild<QCheckBox*>("frameBottom")->isChecked());
}

// How a band flows between pages: split, its footer kept with its last row, its child printed
// when it is hidden; the flags are saved with the template.
TEST_F(DesignerWindowTest, PropertyPanelSetsHowABandBreaksBetweenPages) {
  const ElementRef title = document().addBand(BandKind::ReportTitle);
  const ElementRef rows = document().addBand(BandKind::MasterData);
  PropertyPanel* panel = window.propertyPanel();
  const auto box = [&](const char* name) { return panel->findChild<QCheckBox*>(name); };
  document().select(title);
  // The title band is selected and its keep-footer box is disabled.
  EXPECT_FALSE(box("bandKeepFooter")->isEnabled());  // a title has no footer
  // This flag set on the title stays on the title and does not show for the data band selected
  // next.
  box("bandPrintChildIfInvisible")->setChecked(true);
  document().select(rows);
  ASSERT_TRUE(box("bandKeepFooter")->isEnabled());
  EXPECT_FALSE(box("bandPrintChildIfInvisible")->isChecked());
  box("bandAllowSplit")->setChecked(true);
  box("bandKeepFooter")->setChecked(true);
  ASSERT_TRUE(window.saveToFile(dir.filePath("flags.fr3")));
  const ReportTemplate saved = loadTemplateFile(dir.filePath("flags.fr3"));
  // The saved file keeps the band order, so the same indices reach the same bands.
  const Band& savedTitle = saved.pages[0].bands[title.band];
  const Band& savedRows = saved.pages[0].bands[rows.band];
  EXPECT_TRUE(savedTitle.printChildIfInvisible);
  EXPECT_FALSE(savedTitle.allowSplit);
  EXPECT_TRUE(savedRows.allowSplit);
  EXPECT_TRUE(savedRows.keepFooter);
  // Undo takes back the last flag, keep-footer, and the panel's box follows.
  document().undoStack().undo();
  EXPECT_FALSE(box("bandKeepFooter")->isChecked());
}

TEST_F(DesignerWindowTest, PagePanelSetsMarginsInMillimetres) {
  auto* left = window.propertyPanel()->findChild<QDoubleSpinBox*>("leftMargin");
  ASSERT_NE(left, nullptr);
  // The margin editor shows the default 10 in millimetres, and the value entered is stored
  // unchanged in the page.
  EXPECT_EQ(left->value(), 10);
  left->setValue(14.5);
  EXPECT_EQ(document().page().leftMargin, 14.5);
  // Undoing the margin edit refreshes the editor back to 10.
  document().undoStack().undo();
  EXPECT_EQ(left->value(), 10);
}

TEST_F(DesignerWindowTest, ZoomScalesThePageWhichIsItsTrueSizeAtOneHundredPercent) {
  DesignCanvas* canvas = window.canvas();
  // The page's 210 millimetres converted to the screen's logical dots.
  const double paperWidth = 210.0 / 25.4 * canvas->logicalDpiX();
  // 793.7 page pixels is 210 millimetres at 96 dots per inch (210 / 25.4 * 96). At zoom 1 they
  // span the real paper width on this screen, within a pixel.
  EXPECT_NEAR(canvas->toWidget({793.7, 0}).x() - canvas->toWidget({0, 0}).x(), paperWidth, 1);
  const int widthAt100 = canvas->width();
  window.zoomIn();
  // One step in from 1 gives 1.5, and the canvas widget grows with it.
  EXPECT_DOUBLE_EQ(canvas->zoom(), 1.5);
  EXPECT_GT(canvas->width(), widthAt100 * 1.4);
  window.zoomOut();
  window.zoomOut();
  // Two steps out from 1.5 end at 0.75.
  EXPECT_DOUBLE_EQ(canvas->zoom(), 0.75);
}

TEST_F(DesignerWindowTest, PreviewShowsTheTemplateAsDesignedWithTheProgramsData) {
  DataSetRegistry registry;
  // Two rows for the preview to print, one per surname.
  MemoryDataSet participants("frxDBDataset1", {"SURNAME"}, {{"Иванов"}, {"Петрова"}});
  registry.add(&participants);
  report.setDataSets(&registry);
  DesignerWindow designer(report, prompts, prompts.previewPrompts);
  const ElementRef band = designer.document().addBand(BandKind::MasterData);
  // Binds the band to the data set so that it repeats once per row.
  designer.document().editBand(band, "data", [](Band& b) { b.dataSetName = "frxDBDataset1"; });
  designer.document().select(band);
  // With the band selected, the field reference is placed in a new text object on it.
  designer.insertField("[frxDBDataset1.\"SURNAME\"]");
  QString shownText;
  // Runs when the preview dialog opens. It records the first page's text and rejects the dialog so
  // that preview() returns.
  qor::test::OpenWatch<PreviewDialog> watch([&](PreviewDialog& preview) {
    shownText = preview.report().pages.at(0).text();
    preview.reject();
  });
  designer.preview();
  EXPECT_TRUE(shownText.contains("Иванов")) << shownText.toStdString();
  EXPECT_TRUE(shownText.contains("Петрова")) << shownText.toStdString();
}

TEST(ReportDesigner, RunsModallyAndLeavesTheDesignInTheReport) {
  test_support::ScriptedDesignerPrompts prompts;
  Report report;
  bool opened = false;
  // Runs once the designer is shown. It records whether the designer is modal and visible, adds a
  // band, answers "No" to the save question and closes it, which ends exec().
  qor::test::OpenWatch<DesignerWindow> watch([&](DesignerWindow& designer) {
    opened = designer.isModal() && designer.isVisible();
    designer.addBand(BandKind::ReportTitle);
    prompts.answers.enqueue(Answer::No);
    designer.reject();
  });
  DesignerWindow(report, prompts, prompts.previewPrompts).exec();
  EXPECT_TRUE(opened);
  EXPECT_EQ(report.definition().pages.at(0).bands.at(0).name, "ReportTitle1");
}

TEST_F(DesignerWindowTest, OpensNoLargerThanTheScreenAndShowsEveryCommandAndFieldAt1366By768) {
  const QSize free = window.screen()->availableGeometry().size();
  // The window manager adds a title bar and borders around the window.
  EXPECT_LE(window.width() + 16, std::max(free.width(), window.minimumSizeHint().width() + 16));
  EXPECT_LE(window.height() + 40, std::max(free.height(), window.minimumSizeHint().height() + 40));

  // Maximised on a 1366×768 screen, with a text object chosen so that all its fields show.
  openCertificate();
  document().select(memo1Ref());
  // A 1366 by 768 screen less the 40 pixels taken by the title bar.
  window.resize(1366, 768 - 40);
  window.show();
  QCoreApplication::processEvents();
  // Each visible toolbar action must have a visible widget; a hidden one would mean it was pushed
  // into the toolbar's overflow.
  for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
    for (QAction* action : bar->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      const QWidget* shown = bar->widgetForAction(action);
      EXPECT_TRUE(shown && shown->isVisible())
          << "hidden in the toolbar: " << action->text().toStdString()
          << action->objectName().toStdString();
    }
  }
  const auto* propertyArea = window.findChild<QScrollArea*>("propertyArea");
  ASSERT_NE(propertyArea, nullptr);
  const QWidget* panel = propertyArea->widget();
  // The property area is wide enough for the panel's smallest size, so none of Memo1's fields is
  // cut off.
  EXPECT_GE(propertyArea->viewport()->width(), panel->minimumSizeHint().width());
  EXPECT_GE(panel->width(), panel->minimumSizeHint().width());
  window.hide();
}

TEST_F(DesignerWindowTest, OpenStartsInTheFolderThatHoldsTemplates) {
  const QString previous = QDir::currentPath();
  const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
  // Started from a folder without templates: the dialog does not start there.
  QTemporaryDir empty;
  QDir::setCurrent(empty.path());
  // Opening asks the prompts for a file, and they record the folder the dialog starts in.
  window.openTemplate();
  ASSERT_EQ(prompts.fileFolders.size(), 1);
  EXPECT_NE(QDir(prompts.fileFolders[0]).canonicalPath(), QDir(empty.path()).canonicalPath());
  // Started from the program's folder, where its templates lie: it starts there.
  writeFile(dir, "MainFerp.fr3", kCertificate);
  QDir::setCurrent(dir.path());
  window.openTemplate();
  ASSERT_EQ(prompts.fileFolders.size(), 2);
  EXPECT_EQ(QDir(prompts.fileFolders[1]).canonicalPath(), QDir(dir.path()).canonicalPath());
}
