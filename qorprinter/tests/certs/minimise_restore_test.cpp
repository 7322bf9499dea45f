// Minimising a window and restoring it keeps what the user did there: the window's opening step
// (reading the file again, clearing the print marks, going to the first row) belongs to opening it
// from the main window, not to every time it comes back on screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/widgets/data_grid.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/main_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/teacher_certificate_window.h"
#include "certs_fixture.h"
#include "db/query.h"

namespace qor::test {
namespace {

// The user minimises the window and brings it back; the window system tells the window it is
// shown again.
void minimiseAndRestore(QWidget& window) {
  window.setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  window.setWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  ASSERT_TRUE(window.isVisible());
}

// Types `text` into the edit box key by key, as the user does (Cyrillic included).
void type(QLineEdit* edit, const QString& text) {
  for (const QChar letter : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(edit, &press);
  }
}

class MinimiseRestoreTest : public ::testing::Test {
 protected:
  void open(const char* mainWindowButton) {
    child<QPushButton>(run.windows().mainWindow(), mainWindowButton)->click();
  }
  CertsFixture run;
};

TEST_F(MinimiseRestoreTest, TicksOfTheCertificatesWindowStay) {
  open("Button3");
  app::ParticipantCertificatesWindow& window = run.windows().participantCertificatesWindow();
  auto* grid = child<app::DataGrid>(window, "DBGridEh1");
  const QList<int> ids = CertsFixture::listedIds(grid);
  ASSERT_GE(ids.size(), 3);
  CertsFixture::clickMark(grid, ids[0]);
  CertsFixture::clickMark(grid, ids[1]);
  CertsFixture::moveToRow(grid, 2);

  minimiseAndRestore(window);

  EXPECT_EQ(run.marksInFile()[ids[0]], 1);
  EXPECT_EQ(run.marksInFile()[ids[1]], 1);
  EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0), Qt::CheckStateRole), Qt::Checked);
  EXPECT_EQ(window.participants()->recNo(), 2);

  // Opening it again from the main window still starts with nothing ticked.
  window.close();
  open("Button3");
  for (int mark : run.marksInFile()) EXPECT_EQ(mark, 0);
}

TEST_F(MinimiseRestoreTest, TheDiplomasWindowKeepsItsCurrentRowAndTicks) {
  open("Button4");
  app::DiplomasWindow& window = run.windows().diplomasWindow();
  auto* grid = child<app::DataGrid>(window, "DBGridEh1");
  const QList<int> ids = CertsFixture::listedIds(grid);
  ASSERT_GE(ids.size(), 4);
  CertsFixture::clickMark(grid, ids[1]);
  CertsFixture::moveToRow(grid, 3);

  minimiseAndRestore(window);

  EXPECT_EQ(window.participants()->recNo(), 3);
  EXPECT_EQ(run.marksInFile()[ids[1]], 1);
}

TEST_F(MinimiseRestoreTest, TypedTextStaysInTheTeacherAndEditingWindows) {
  open("Button7");
  app::TeacherCertificateWindow& teacher = run.windows().teacherCertificateWindow();
  auto* organiser = child<QLineEdit>(teacher, "Edit1");
  organiser->clear();
  type(organiser, QStringLiteral("Петрова А. В."));
  minimiseAndRestore(teacher);
  EXPECT_EQ(organiser->text(), QStringLiteral("Петрова А. В."));

  open("Button1");
  app::DataEditingWindow& editing = run.windows().dataEditingWindow();
  auto* surname = child<QLineEdit>(editing, "SEdit");
  surname->clear();
  type(surname, QStringLiteral("Новикова"));
  minimiseAndRestore(editing);
  EXPECT_EQ(surname->text(), QStringLiteral("Новикова"));
}

}  // namespace
}  // namespace qor::test
