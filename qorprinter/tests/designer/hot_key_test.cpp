// The hot key Alt + Shift + F9: the main window opens the report designer for hot key 1, on an
// empty report that reads the data sets of all windows, and ignores other hot keys.
#include "app/platform/global_hot_key.h"
#include "app/windows/designer_hot_key.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "data_tree.h"
#include "designer_window.h"
#include "support/program_fixture.h"

#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

using namespace qor;
using app::GlobalHotKey;
using designer::DesignerWindow;

namespace {

// Counts the designers that open, notes what they offered, and closes each at once.
struct DesignerWatch {
  DesignerWatch()
      : watch([this](DesignerWindow& designer) {
          ++opened;
          dataSets = designer.dataTree()->userNames();
          if (whileOpen) whileOpen(designer);
          designer.reject();
        }) {}
  test::OpenWatch<DesignerWindow> watch;
  int opened = 0;
  QStringList dataSets;
  std::function<void(DesignerWindow&)> whileOpen;
};

}  // namespace

TEST(DesignerHotKey, OpensTheDesignerForIdentifierOneOnTheDataSetsOfAllWindows) {
  test::ProgramFixture program;
  program.configureProgramFolder();
  app::MainWindow& form = program.start().mainWindow();
  DesignerWatch watch;
  for (int id : {0, 2, 9}) form.onHotKey(id);
  EXPECT_EQ(watch.opened, 0);

  // A second press while the designer is open does not open another one over it.
  watch.whileOpen = [&form](DesignerWindow&) { form.onHotKey(app::kDesignerHotKeyId); };
  form.onHotKey(app::kDesignerHotKeyId);
  EXPECT_EQ(watch.opened, 1);
  EXPECT_TRUE(form.designedReport().definition().pages.size() ==
              1);  // designed on the empty report
  for (const char* name : {"frxDBDataset1", "frxDBDataset2", "frxDBDataset3", "frxDBDataset6"})
    EXPECT_TRUE(watch.dataSets.contains(name)) << name;
}

TEST(DesignerHotKey, DesignerAsksThroughTheProgramsDialogs) {
  test::ProgramFixture program;
  program.configureProgramFolder();
  app::MainWindow& form = program.start().mainWindow();
  DesignerWatch watch;
  watch.whileOpen = [](DesignerWindow& designer) {
    designer.addBand(report::BandKind::ReportTitle);
  };
  // The scripted user answers "no" to saving the changes.
  form.onHotKey(app::kDesignerHotKeyId);
  EXPECT_TRUE(program.dialogs.messageTexts().contains("Сохранить изменения в шаблоне?"));
}

TEST(DesignerHotKey, KeysWorkInTheProgramWithoutAnX11GrabAndStopWhenTheMainWindowCloses) {
  test::ProgramFixture program;
  program.configureProgramFolder();
  app::MainWindow& form = program.start().mainWindow();
  // The offscreen platform of the tests has no X server to grab the key from.
  ASSERT_EQ(form.hotKey().scope(), GlobalHotKey::Scope::Application);
  form.activateWindow();
  // Generous: activation comes with the next event pass, however long a loaded machine takes.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 120000));
  DesignerWatch watch;
  QTest::keyClick(&form, Qt::Key_F9, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(watch.opened, 1);
  QTest::keyClick(&form, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(watch.opened, 1);

  form.close();
  EXPECT_EQ(form.hotKey().scope(), GlobalHotKey::Scope::None);
}

TEST(X11HotKeyPress, MatchesTheKeyWithExactlyItsModifiersWhateverTheLockKeys) {
  constexpr std::uint8_t kF9 = 75;
  constexpr std::uint16_t kAltShift = XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT;
  struct Case {
    const char* what;
    std::uint8_t type;
    std::uint8_t key;
    std::uint16_t state;
    bool matches;
  };
  const Case cases[] = {
      {"Alt+Shift+F9", XCB_KEY_PRESS, kF9, kAltShift, true},
      {"with Caps Lock and Num Lock", XCB_KEY_PRESS, kF9,
       kAltShift | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2, true},
      {"sent by another client", XCB_KEY_PRESS | 0x80, kF9, kAltShift, true},
      {"Ctrl as well", XCB_KEY_PRESS, kF9, kAltShift | XCB_MOD_MASK_CONTROL, false},
      {"Alt only", XCB_KEY_PRESS, kF9, XCB_MOD_MASK_1, false},
      {"another key", XCB_KEY_PRESS, kF9 + 1, kAltShift, false},
      {"key release", XCB_KEY_RELEASE, kF9, kAltShift, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xcb_key_press_event_t event{};
    event.response_type = c.type;
    event.detail = c.key;
    event.state = c.state;
    EXPECT_EQ(app::isX11HotKeyPress(&event, kF9, kAltShift), c.matches);
  }
}
