// Where the program's message boxes open: over their window, or in the middle of the screen when
// that window is not shown yet (the messages of start-up).

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QScreen>

#include "app/dialogs/user_dialogs.h"
#include "support/open_watch.h"

namespace qor::test {
namespace {

TEST(MessagePlacement, AStartUpMessageOpensInTheMiddleOfTheScreen) {
  QWidget mainWindow;  // made but not shown yet, as during start-up
  mainWindow.setGeometry(0, 0, 200, 100);
  app::QtUserDialogs dialogs;
  QPoint centre, screenCentre;
  OpenWatch<QMessageBox> watch([&](QMessageBox& box) {
    centre = box.frameGeometry().center();
    screenCentre = box.screen()->availableGeometry().center();
    box.accept();
  });
  dialogs.tell(QStringLiteral("Не найден файл результатов."), QString(), app::MessageIcon::Warning,
               &mainWindow);
  ASSERT_FALSE(screenCentre.isNull());
  EXPECT_LE((centre - screenCentre).manhattanLength(), 40)
      << centre.x() << "," << centre.y() << " vs " << screenCentre.x() << "," << screenCentre.y();
}

}  // namespace
}  // namespace qor::test
