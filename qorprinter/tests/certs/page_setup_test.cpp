// Page set-up in the previews of the school and teacher certificates: the paper, orientation and
// margins the user chooses are the pages shown and printed, and they are kept for the user's next
// print of that certificate; the other prints offer no page set-up.

#include <gtest/gtest.h>

#include <QAction>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>

#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/teacher_certificate_window.h"
#include "preview/preview_dialog.h"
#include "support/open_watch.h"
#include "support/program_fixture.h"
#include "support/widget_lookup.h"

namespace qor::test {
namespace {

constexpr double kPixelsPerMm = 96 / 25.4;

struct Shown {
  bool offered = false;
  QSizeF sizeMm;
  bool landscape = false;
  QPointF firstItem;  // pixels from the paper's corner
};

Shown shown(const preview::PreviewDialog& preview) {
  Shown what;
  what.offered = preview.findChild<QAction*>(QStringLiteral("PageSetupAction")) != nullptr;
  if (!preview.report().pages.empty()) {
    const report::PreparedPage& page = preview.report().pages.front();
    what.sizeMm = page.sizeMm;
    what.landscape = page.landscape;
    if (!page.items.empty()) what.firstItem = page.items.front().rect.topLeft();
  }
  return what;
}

class PageSetupTest : public ::testing::Test {
 protected:
  PageSetupTest() {
    forgetPrinting();
    program.configureProgramFolder();
    program.start();
  }
  // The set-ups chosen here are not left for the other tests of the run.
  ~PageSetupTest() override { forgetPrinting(); }
  static void forgetPrinting() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QorPrinter"),
              QStringLiteral("printing"))
        .clear();
  }

  // Presses a button that opens a preview; notes what it shows, then, when `setUp` is given,
  // sets the page up with it and notes what it shows after.
  std::pair<Shown, Shown> preview(const char* button,
                                  const ScriptedUserDialogs::PrinterStep& setUp = {}) {
    std::pair<Shown, Shown> seen;
    OpenWatch<preview::PreviewDialog> watch([&](preview::PreviewDialog& dialog) {
      seen.first = shown(dialog);
      if (setUp) {
        program.dialogs.pageSetupAnswers.enqueue(setUp);
        dialog.findChild<QAction*>(QStringLiteral("PageSetupAction"))->trigger();
        seen.second = shown(dialog);
      }
      dialog.accept();
    });
    child<QPushButton>(program.windows().mainWindow(), button)->click();
    return seen;
  }

  ProgramFixture program;
};

TEST_F(PageSetupTest, TheChosenPaperOrientationAndMarginsAreShownAndKeptForTheNextPrint) {
  const auto [before, after] = preview("Button5", [](QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                      QMarginsF(25, 17.5, 10, 10), QPageLayout::Millimeter));
  });
  ASSERT_TRUE(before.offered);
  EXPECT_EQ(program.dialogs.pageSetupRequests, 1);
  EXPECT_EQ(before.sizeMm, QSizeF(210, 297));
  EXPECT_FALSE(before.landscape);
  EXPECT_NEAR(after.sizeMm.width(), 210, 0.01);
  EXPECT_NEAR(after.sizeMm.height(), 148, 0.01);
  EXPECT_TRUE(after.landscape);
  // The template's margins are 10 mm: everything moves by the difference.
  EXPECT_NEAR(after.firstItem.x() - before.firstItem.x(), 15 * kPixelsPerMm, 0.01);
  EXPECT_NEAR(after.firstItem.y() - before.firstItem.y(), 7.5 * kPixelsPerMm, 0.01);

  // The next print of the school certificate opens on that set-up; the teacher certificate keeps
  // its own, and a cancelled set-up changes nothing.
  const Shown again = preview("Button5", [](QPrinter&) {}).first;
  EXPECT_EQ(again.sizeMm, after.sizeMm);
  EXPECT_EQ(again.firstItem, after.firstItem);
  const auto [cancelledBefore, cancelledAfter] = preview("Button5");
  EXPECT_EQ(cancelledBefore.sizeMm, after.sizeMm);

  child<QPushButton>(program.windows().mainWindow(), "Button7")->click();
  Shown teacher;
  {
    OpenWatch<preview::PreviewDialog> watch([&](preview::PreviewDialog& dialog) {
      teacher = shown(dialog);
      dialog.findChild<QAction*>(QStringLiteral("PageSetupAction"))->trigger();  // cancelled
      dialog.accept();
    });
    child<QPushButton>(program.windows().teacherCertificateWindow(), "Button1")->click();
  }
  EXPECT_TRUE(teacher.offered);
  EXPECT_EQ(teacher.sizeMm, QSizeF(210, 297));
  // The certificate does not fit A5 landscape: the user was warned when choosing it and at each
  // print on it; the teacher's certificate on A4 portrait fits.
  EXPECT_FALSE(program.dialogs.messages.isEmpty());
  for (const QString& text : program.dialogs.messageTexts())
    EXPECT_TRUE(text.contains(QStringLiteral("не помещается на лист"))) << text.toStdString();
}

TEST_F(PageSetupTest, ALandscapePageThatCutsOffTheCertificateIsWarnedAbout) {
  const auto turn = [](QPageLayout::Orientation orientation) {
    return [orientation](QPrinter& printer) {
      printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    };
  };
  preview("Button5", turn(QPageLayout::Landscape));
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_EQ(program.dialogs.messages[0].icon, app::MessageIcon::Warning);
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(QStringLiteral("страница 1")))
      << program.dialogs.messages[0].text.toStdString();
  program.dialogs.messages.clear();
  preview("Button5", turn(QPageLayout::Portrait));  // warned on opening, then fits again
  EXPECT_EQ(program.dialogs.messages.size(), 1);
  program.dialogs.messages.clear();
  preview("Button5");
  EXPECT_TRUE(program.dialogs.messages.isEmpty())
      << program.dialogs.messageTexts().join(u'\n').toStdString();
}

TEST_F(PageSetupTest, TheStatementOffersNoPageSetup) {
  EXPECT_FALSE(preview("Button2").first.offered);
}

}  // namespace
}  // namespace qor::test
