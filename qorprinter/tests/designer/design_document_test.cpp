// Editing a template in the designer: adding, moving, resizing and deleting bands and objects,
// and taking every step back and forth again.
#include "design_document.h"
#include "paper_sizes.h"
#include "units.h"

#include <gtest/gtest.h>

using namespace qor::designer;
using namespace qor::report;

namespace {

// A page with a title band and a data band holding one text object, as most certificates look.
class DesignDocumentTest : public ::testing::Test {
 protected:
  // Rebuilds the starting page: a title band, a data band and one text object on it. The undo test
  // calls it again for each case to reset the same document. Clearing the undo stack last means
  // the setup cannot be undone, and each test counts only its own steps.
  void SetUp() override {
    document.newReport();
    title = document.addBand(BandKind::ReportTitle);
    data = document.addBand(BandKind::MasterData);
    // The position is given in page coordinates: the data band's top-left plus (10, 2). The
    // placement test below expects it stored as left 10 and top 2, relative to the band.
    memo = document.addObject(ObjectKind::Memo, data.band,
                              document.rectOf(data).topLeft() + QPointF(10, 2));
    document.undoStack().clear();
  }

  // Dereferences without a check, so callers pass references to bands that exist in the current
  // document.
  const Band& bandAt(ElementRef ref) { return *document.band(ref); }
  // Returns the names in the band's own order. This lets a test see both that an object arrived in
  // one band and that the band it left is now empty.
  QStringList objectNames(ElementRef band) {
    QStringList names;
    for (const auto& object : bandAt(band).objects) names.append(object->name);
    return names;
  }

  DesignDocument document;
  ElementRef title, data, memo;
};

}  // namespace

// Passing an empty template and an empty file name must still yield a complete page with the
// defaults below. Setting it must not count as an edit.
TEST(DesignDocument, NewReportIsOneA4PortraitPageWithTenMillimetreMarginsAndArial13) {
  DesignDocument document;
  // An empty report (as the hot key opens it) gets the same page.
  document.setReport(ReportTemplate(), QString());
  ASSERT_EQ(document.pageCount(), 1);
  const ReportPage& page = document.page();
  EXPECT_EQ(page.paperSize, 9);
  EXPECT_EQ(page.paperWidth, 210);
  EXPECT_EQ(page.paperHeight, 297);
  EXPECT_FALSE(page.landscape);
  for (double margin : {page.leftMargin, page.topMargin, page.rightMargin, page.bottomMargin})
    EXPECT_EQ(margin, 10);
  EXPECT_EQ(page.font.name, "Arial");
  // The height is stored as a negative number: -13 for the 13 in the test name. The property panel
  // test follows the same sign, where 20 becomes -20.
  EXPECT_EQ(page.font.height, -13);
  EXPECT_FALSE(document.isModified());
}

TEST_F(DesignDocumentTest, NewElementsAreNamedAfterTheirKindWithTheFirstFreeNumber) {
  EXPECT_EQ(bandAt(title).name, "ReportTitle1");
  EXPECT_EQ(bandAt(data).name, "MasterData1");
  EXPECT_EQ(document.object(memo)->name, "Memo1");
  // A name taken in any letter case is skipped: the engine finds objects that way.
  document.editObject(memo, "name", [](ReportObject& o) { o.name = "memo2"; });
  // Memo1 has been renamed to memo2, so Memo1 is free and is used again. The next memo finds Memo2
  // taken as memo2 in another case and gets Memo3.
  const ElementRef added = document.addObject(ObjectKind::Memo, data.band, {100, 100});
  EXPECT_EQ(document.object(added)->name, "Memo1");
  const ElementRef third = document.addObject(ObjectKind::Memo, data.band, {100, 100});
  EXPECT_EQ(document.object(third)->name, "Memo3");
  // Numbering runs per kind, so the first line is Line1 even with three memos already on the band.
  EXPECT_EQ(document.object(document.addObject(ObjectKind::Line, data.band, {0, 0}))->name,
            "Line1");
}

TEST_F(DesignDocumentTest, NewBandSpansThePrintableWidthBelowTheLowestBand) {
  const ElementRef footer = document.addBand(BandKind::PageFooter);
  const Band& band = bandAt(footer);
  // 190 millimetres is the 210-millimetre page width minus the two 10-millimetre margins of the
  // default page.
  EXPECT_NEAR(band.width, millimetresToPixels(190), 0.01);
  // The new band starts strictly below the bottom edge (top plus height) of the lowest band so
  // far, the data band.
  EXPECT_GT(band.top, bandAt(data).top + bandAt(data).height);
}

TEST_F(DesignDocumentTest, AddedObjectIsPlacedRelativeToItsBandAndTakesThePageFont) {
  const Band& band = bandAt(data);
  const auto& object = static_cast<const MemoObject&>(*document.object(memo));
  EXPECT_DOUBLE_EQ(object.left, 10);
  EXPECT_DOUBLE_EQ(object.top, 2);
  // A new object follows the page font: the flag is set and the font is copied from the page.
  EXPECT_TRUE(object.parentFont);
  EXPECT_EQ(object.font, document.page().font);
  // A band starts at the printable area's left edge, so only the band's top adds to the object's
  // own offset. Horizontally the object sits at printable left + 10; vertically it sits at
  // printable top + band top + 2.
  EXPECT_EQ(document.rectOf(memo).topLeft(),
            document.printableRect().topLeft() + QPointF(10, band.top + 2));
}

TEST_F(DesignDocumentTest, EveryEditIsUndoneAndRedoneAsOneStep) {
  struct Case {
    const char* what;
    std::function<void(DesignDocument&, ElementRef memo, ElementRef data)> edit;
  };
  // Each case makes exactly one edit through the document's public calls. Each edit must change
  // something the snapshot records.
  const Case cases[] = {
      {"add band", [](DesignDocument& d, auto, auto) { d.addBand(BandKind::PageHeader); }},
      {"add object",
       [](DesignDocument& d, auto, ElementRef band) {
         d.addObject(ObjectKind::Picture, band.band, {50, 50});
       }},
      {"move",
       [](DesignDocument& d, ElementRef m, auto) { d.setRect(m, d.rectOf(m).translated(15, 1)); }},
      {"resize",
       [](DesignDocument& d, ElementRef m, auto) {
         d.resizeBy(m, {5, 7});
       }},
      {"delete object", [](DesignDocument& d, ElementRef m, auto) { d.remove(m); }},
      {"delete band", [](DesignDocument& d, auto, ElementRef band) { d.remove(band); }},
      {"text",
       [](DesignDocument& d, ElementRef m, auto) {
         d.editObject(m, "text", [](ReportObject& o) { static_cast<MemoObject&>(o).text = "x"; });
       }},
      {"margins", [](DesignDocument& d, auto,
                     auto) { d.editPage("margins", [](ReportPage& p) { p.leftMargin = 25; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the document and clears the undo stack, so every case starts from the same page with
    // an empty history.
    SetUp();
    // Records, from a copy of the report, each band's name, top and height. It also records each
    // object's geometry and memo text, and the left margin. An edit is detected only through these
    // values.
    const auto snapshot = [this] {
      ReportTemplate copy = document.report();
      QStringList lines;
      for (const auto& band : copy.pages[0].bands) {
        lines << QStringLiteral("%1 %2 %3").arg(band.name).arg(band.top).arg(band.height);
        for (const auto& o : band.objects)
          lines << QStringLiteral("  %1 %2 %3 %4 %5 %6")
                       .arg(o->name)
                       .arg(o->left)
                       .arg(o->top)
                       .arg(o->width)
                       .arg(o->height)
                       .arg(o->kind() == ObjectKind::Memo ? static_cast<MemoObject&>(*o).text
                                                          : QString());
      }
      lines << QString::number(copy.pages[0].leftMargin);
      return lines;
    };
    const QStringList original = snapshot();
    c.edit(document, memo, data);
    const QStringList edited = snapshot();
    // Guards against an edit that changed nothing the snapshot sees; without it, the undo and redo
    // checks would pass trivially.
    ASSERT_NE(edited, original);
    EXPECT_TRUE(document.isModified());
    // One command per edit, so a single undo must take back the whole edit, for instance both the
    // band and its objects for "delete band".
    EXPECT_EQ(document.undoStack().count(), 1);
    document.undoStack().undo();
    EXPECT_EQ(snapshot(), original);
    // Undoing back to the state left by SetUp clears the modified flag again.
    EXPECT_FALSE(document.isModified());
    document.undoStack().redo();
    EXPECT_EQ(snapshot(), edited);
  }
}

TEST_F(DesignDocumentTest, ObjectDroppedOverAnotherBandMovesIntoIt) {
  const QRectF titleArea = document.rectOf(title);
  const QRectF target(titleArea.left() + 30, titleArea.top() + 1, 80, 15);
  // The returned reference matters because the object changes band. The old reference from the
  // fixture no longer points at it.
  const ElementRef moved = document.setRect(memo, target);
  EXPECT_EQ(moved.band, title.band);
  EXPECT_TRUE(objectNames(data).isEmpty());
  EXPECT_EQ(objectNames(title), QStringList{"Memo1"});
  EXPECT_EQ(document.rectOf(moved), target);
  const ReportObject& object = *document.object(moved);
  // The stored position becomes relative to the new band: the target was the title's top-left plus
  // (30, 1), so left 30 and top 1.
  EXPECT_DOUBLE_EQ(object.left, 30);
  EXPECT_DOUBLE_EQ(object.top, 1);
  document.undoStack().undo();
  EXPECT_EQ(objectNames(data), QStringList{"Memo1"});
}

TEST_F(DesignDocumentTest, MovingABandMovesItsObjectsButNotSideways) {
  const QRectF memoBefore = document.rectOf(memo);
  const QRectF bandBefore = document.rectOf(data);
  // The band is asked to move 40 right and 25 down; only the 25 down is applied.
  document.setRect(data, bandBefore.translated(40, 25));
  EXPECT_EQ(document.rectOf(data), bandBefore.translated(0, 25));
  // The memo follows the band by the same 25, and its position inside the band is unchanged.
  EXPECT_EQ(document.rectOf(memo), memoBefore.translated(0, 25));
}

TEST_F(DesignDocumentTest, ArrowKeyStepsOnOneElementMakeOneUndoStep) {
  // Five one-pixel steps to the right on the same object merge into one undo step, taking left
  // from 10 to 15.
  for (int i = 0; i < 5; ++i) document.nudge(memo, {1, 0});
  document.resizeBy(memo, {0, 1});
  document.resizeBy(memo, {0, 1});
  EXPECT_DOUBLE_EQ(document.object(memo)->left, 15);
  // A resize is a different kind of step, so the two resizes merge into a second command rather
  // than into the moves.
  EXPECT_EQ(document.undoStack().count(), 2);  // the moves, then the resizes
  document.undoStack().undo();
  document.undoStack().undo();
  EXPECT_DOUBLE_EQ(document.object(memo)->left, 10);
  // Saving in between starts a new step, so undo goes back to what was saved.
  document.nudge(memo, {1, 0});
  // Marking the document saved closes the merged step. Left is 11 here, and the next nudge (to 12)
  // opens a new command.
  document.markSaved("t.fr3");
  document.nudge(memo, {1, 0});
  document.undoStack().undo();
  // Undo returns to 11, the saved state, rather than to 10, so the document reads as unmodified.
  EXPECT_DOUBLE_EQ(document.object(memo)->left, 11);
  EXPECT_FALSE(document.isModified());
}

TEST_F(DesignDocumentTest, SizesNeverGoBelowZero) {
  // Shrinking by far more than the size stops at zero for both width and height.
  document.resizeBy(memo, {-1000, -1000});
  EXPECT_EQ(document.object(memo)->width, 0);
  EXPECT_EQ(document.object(memo)->height, 0);
  // Band heights stop at zero the same way.
  document.resizeBy(data, {0, -1000});
  EXPECT_EQ(bandAt(data).height, 0);
}

TEST_F(DesignDocumentTest, DeletingRestoresSelectionOnUndo) {
  document.select(memo);
  document.remove(memo);
  // Removing the selected object leaves the page selected.
  EXPECT_TRUE(document.selection().isPage());
  document.undoStack().undo();
  // Undoing the removal also restores the selection it had.
  EXPECT_EQ(document.selection(), memo);
  document.select(data);
  document.remove(data);
  // Removing the data band leaves only the title.
  EXPECT_EQ(document.page().bands.size(), 1u);
  document.undoStack().undo();
  // Undo brings the band back together with the object it held.
  EXPECT_EQ(objectNames(data), QStringList{"Memo1"});
}

TEST_F(DesignDocumentTest, ClickPicksTheTopmostObjectThenTheBandThenThePage) {
  // The line is placed 5 pixels left of the memo's centre, inside the memo, and is added after it.
  const ElementRef line = document.addObject(ObjectKind::Line, data.band,
                                             document.rectOf(memo).center() - QPointF(5, 0));
  const QRectF lineRect = document.rectOf(line);
  // A line gets zero height, so its rectangle has no area to hit exactly.
  EXPECT_EQ(lineRect.height(), 0);
  // The line lies over the text object and is drawn after it; a click just off it still takes
  // it, as a line has no area.
  EXPECT_EQ(document.elementAt(lineRect.topLeft() + QPointF(2, 2)), line);
  EXPECT_EQ(document.elementAt(document.rectOf(memo).topLeft() + QPointF(1, 1)), memo);
  // A point just inside the band's bottom-right corner misses the memo, so the band itself is
  // picked.
  EXPECT_EQ(document.elementAt(document.rectOf(data).bottomRight() - QPointF(2, 2)), data);
  // A point this close to the page corner lies outside every band, so the page is picked.
  EXPECT_TRUE(document.elementAt({1, 1}).isPage());
}

TEST_F(DesignDocumentTest, AVerticalBandStandsInItsWidthAndTheTextsAtACrossingAreTheOthers) {
  ReportTemplate report = document.report();
  Band months(BandKind::MasterData);
  months.name = "Months";
  months.vertical = true;
  months.left = 200;
  months.width = 60;
  months.height = 400;
  report.pages[0].bands.push_back(std::move(months));
  document.setReport(std::move(report), "t.fr3");
  // The vertical band was appended after the title (0) and the data band (1), so it is band 2. The
  // -1 marks the band itself rather than one of its objects.
  const ElementRef vertical{2, -1};
  const QRectF printable = document.printableRect();
  // A vertical band is laid out from its own left of 200, relative to the printable area. It
  // starts at the printable top, with its own width of 60 and height of 400.
  EXPECT_EQ(document.rectOf(vertical), QRectF(printable.left() + 200, printable.top(), 60, 400));

  // At the crossing with the data band a click takes the data band, below it the vertical one.
  const QRectF dataArea = document.rectOf(data);
  // x is printable left + 230, inside the vertical band's span of 200 to 260. y is 2 pixels above
  // the data band's bottom, so the point lies in both bands.
  const QPointF crossing(printable.left() + 230, dataArea.bottom() - 2);
  EXPECT_EQ(document.elementAt(crossing), data);
  EXPECT_EQ(document.elementAt({printable.left() + 230, dataArea.bottom() + 20}), vertical);
  // At x 100 the point is left of the vertical band and below the data band, so no band is hit.
  EXPECT_EQ(document.elementAt({printable.left() + 100, dataArea.bottom() + 20}).band, -1);
  // A text dropped at the crossing stays in the data band: it is a cell of both.
  const ElementRef moved =
      document.setRect(memo, QRectF(crossing - QPointF(20, 8), QSizeF(40, 16)));
  EXPECT_EQ(moved.band, data.band);
}

TEST(PaperSizes, OrientationSwapsTheSidesAndPaperSizeFollowsIt) {
  ReportPage page;
  // Turning an A4 portrait page to landscape swaps 210 by 297 into 297 by 210.
  setOrientation(page, true);
  EXPECT_EQ(page.paperWidth, 297);
  EXPECT_EQ(page.paperHeight, 210);
  setPaperSize(page, 11);  // A5, in the page's landscape orientation
  EXPECT_EQ(page.paperWidth, 210);
  EXPECT_EQ(page.paperHeight, 148);
  setPaperSize(page, kCustomPaperSize);
  // Choosing the custom size keeps the current sides, here the A5 landscape 210 by 148, and only
  // changes the size code.
  EXPECT_EQ(page.paperWidth, 210);
  EXPECT_EQ(page.paperSize, kCustomPaperSize);
  setOrientation(page, true);  // already landscape: nothing changes
  EXPECT_EQ(page.paperWidth, 210);
}
