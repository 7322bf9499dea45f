// The print preview on a laptop screen: every toolbar command in sight at the default size, and
// the size and zoom the user chose kept for the next preview.
#include "preview/preview_dialog.h"
#include "preview/preview_pages_view.h"
#include "preview/preview_prompts.h"
#include "report.h"
#include "support/open_watch.h"
#include "template_builder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::preview;
using namespace qor::report::testing;
using qor::test::OpenWatch;

namespace {

// Declines every question and swallows errors. It does not override askPageSetup, so the base
// class's version is used, which therefore cannot be pure virtual.
class SilentPrompts : public PreviewPrompts {
 public:
  QString askPdfFileName(QWidget*, const QString&) override { return {}; }
  bool askPrinter(QWidget*, QPrinter&) override { return false; }
  void showError(QWidget*, const QString&) override {}
};

// Builds the same ten-row, 300 px-per-row report as the dialog tests. rows and registry are
// declared before report, so they are constructed before it and destroyed after it.
class PreviewLayoutTest : public ::testing::Test {
 protected:
  PreviewLayoutTest() {
    TemplateBuilder t;
    TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 0, 300, "rows"), "Row",
                          "Участник [rows.\"N\"]");
    for (int i = 1; i <= 10; ++i) rows.appendRow({i});
    registry.add(&rows);
    report.setDefinition(t.report);
  }

  // Opens the preview as the program does and runs `whileOpen` on it before it is closed; the
  // certificates' previews offer page set-up too.
  void preview(const std::function<void(PreviewDialog&)>& whileOpen, bool pageSetup = false) {
    // The callback runs whileOpen on the opened dialog and then accepts it, so each preview call
    // closes itself and exec returns.
    OpenWatch<PreviewDialog> watch([&](PreviewDialog& dialog) {
      whileOpen(dialog);
      dialog.accept();
    });
    PreviewDialog dialog(report.prepare(), QStringLiteral("report"), prompts);
    // The page set-up callback ignores the chosen layout and simply prepares again; only the
    // presence of the action matters here.
    if (pageSetup)
      dialog.offerPageSetup(
          {QPageLayout(), [this](const QPageLayout&) { return report.prepare(); }});
    dialog.exec();
  }

  MemoryDataSet rows{"rows", {"N"}};
  DataSetRegistry registry;
  Report report{&registry};
  SilentPrompts prompts;
};

TEST_F(PreviewLayoutTest, EveryToolbarCommandIsInSightOnA1366By768Screen) {
  // A 1366 × 768 screen minus 48 px for the panel gives the largest allowed default, 1366 × 720.
  const QSize size = PreviewDialog::defaultSize();
  EXPECT_LE(size.width(), 1366);
  EXPECT_LE(size.height(), 768 - 48) << "no room left for the desktop's panel";
  // Runs once without page set-up and once with it, because the extra command could push others
  // into the overflow.
  for (const bool pageSetup : {false, true}) {
    SCOPED_TRACE(pageSetup ? "with page set-up" : "without page set-up");
    preview(
        [&](PreviewDialog& dialog) {
          // processEvents lets the resize and toolbar layout settle before the window is grabbed
          // and measured.
          dialog.resize(size);
          QApplication::processEvents();
          const QImage shot = dialog.grab().toImage();
          // Kept beside the test program for a look by eye.
          shot.save(QDir::current().filePath(pageSetup
                                                 ? QStringLiteral("preview-page-setup-1366x768.png")
                                                 : QStringLiteral("preview-1366x768.png")));
          EXPECT_EQ(shot.size(), size);

          const QRect window = dialog.rect();
          for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
              if (action->isSeparator()) continue;
              // widgetForAction returns null for an action the toolbar has no widget for, which
              // the assertion reports by the action's name.
              QWidget* shown = bar->widgetForAction(action);
              ASSERT_NE(shown, nullptr) << action->objectName().toStdString();
              EXPECT_TRUE(shown->isVisible())
                  << "hidden behind the overflow: " << action->objectName().toStdString()
                  << shown->objectName().toStdString();
              // The widget's origin is mapped into dialog coordinates so it can be compared with
              // the dialog's own rect.
              const QRect place(shown->mapTo(&dialog, QPoint(0, 0)), shown->size());
              EXPECT_TRUE(window.contains(place)) << action->objectName().toStdString();
            }
            // The overflow button appears only when a command does not fit.
            for (QToolButton* button : bar->findChildren<QToolButton*>()) {
              // The name Qt gives the toolbar's extension button, which shows only when actions
              // are pushed into the overflow.
              if (button->objectName() == u"qt_toolbar_ext_button") {
                EXPECT_FALSE(button->isVisible());
              }
            }
          }
          for (const char* name :
               {"PrintAction", "FirstPageAction", "LastPageAction", "OutlineAction", "CloseAction"})
            EXPECT_NE(dialog.findChild<QAction*>(name), nullptr) << name;
          // PageSetupAction must exist exactly when page set-up is offered.
          EXPECT_EQ(dialog.findChild<QAction*>("PageSetupAction") != nullptr, pageSetup);
        },
        pageSetup);
  }
}

// Each preview call builds a new dialog, so the size and zoom must be kept outside the dialog
// object and read back when the next one opens.
TEST_F(PreviewLayoutTest, TheNextPreviewOpensAtTheSizeAndZoomTheUserLeft) {
  preview([](PreviewDialog& dialog) {
    EXPECT_EQ(dialog.size(),
              PreviewDialog::defaultSize().boundedTo(dialog.screen()->availableGeometry().size()));
    dialog.resize(700, 500);
    // Emitting textActivated acts as the user choosing "150%" in the zoom box.
    emit dialog.findChild<QComboBox*>("ZoomBox")->textActivated(QStringLiteral("150%"));
  });
  preview([](PreviewDialog& dialog) {
    EXPECT_EQ(dialog.size(), QSize(700, 500));
    EXPECT_DOUBLE_EQ(dialog.pagesView()->zoom(), 1.5);
    // A fit is kept as a fit: the next preview fits its own page, whatever its size.
    dialog.findChild<QAction*>("FitPageAction")->trigger();
    dialog.resize(640, 480);
  });
  double zoomedIn = 0;
  preview([&](PreviewDialog& dialog) {
    // The zoom on opening equals what fitPage gives for this window, so a fit was stored as a fit
    // and not as the earlier number.
    const double opened = dialog.pagesView()->zoom();
    dialog.pagesView()->fitPage();
    EXPECT_DOUBLE_EQ(opened, dialog.pagesView()->zoom());
    // Zooming in after a fit turns it into a fixed zoom, which the fourth preview must open with.
    dialog.findChild<QAction*>("ZoomInAction")->trigger();
    zoomedIn = dialog.pagesView()->zoom();
  });
  preview([&](PreviewDialog& dialog) { EXPECT_DOUBLE_EQ(dialog.pagesView()->zoom(), zoomedIn); });
}

}  // namespace
