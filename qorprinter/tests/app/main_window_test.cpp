// The main window: its look as the users know it, and what its buttons do with the shared
// connection and the print marks.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/dialogs/user_dialogs.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/main_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/teacher_certificate_window.h"
#include "db/query.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "support/program_fixture.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

// Each test gets a fresh program: the constructor configures the program folder, keeps the results
// file path it returns, starts the program and keeps its main window, so every test begins at a
// working window connected to that file.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    // The folder is configured before start so that start-up finds a results file and reaches the
    // working window instead of asking for one.
    results = program.configureProgramFolder();
    program.start();
    form = &program.windows().mainWindow();
  }
  // The marks as the file holds them, committed.
  QStringList storedMarks() {
    // Reads the file itself through queryRows, not the program's connection, so only committed
    // values show; distinct collapses the marks to one entry per value, so after every mark is
    // cleared the list is exactly {"0"}.
    QStringList marks;
    for (const QStringList& row : queryRows(results, "select distinct Reserve from Answers"))
      marks << row[0];
    return marks;
  }

  QPushButton* button(const char* name) { return child<QPushButton>(*form, name); }

  ProgramFixture program;
  QString results;
  app::MainWindow* form;
};

// One expected button: its object name, its caption with blanks where the wrapped text has line
// breaks, and its geometry relative to Panel1.
struct ButtonLook {
  const char* name;
  const char* caption;
  QRect geometry;
};

TEST_F(MainWindowTest, LooksAsTheUsersKnowIt) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Модуль для распечатки результатов конкурса QOR"));
  EXPECT_EQ(form->size(), QSize(545, 350));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(child<QLabel>(*form, "Label1")->text(),
            QStringLiteral("Цветные бланки сертификатов и дипломов "));
  EXPECT_EQ(child<QLabel>(*form, "Label2")->text(),
            QStringLiteral("необходимо получить в региональном оргкомитете."));
  EXPECT_EQ(child<QLabel>(*form, "Label1")->pos(), QPoint(80, 8));
  EXPECT_EQ(child<QLabel>(*form, "Label2")->pos(), QPoint(48, 37));
  EXPECT_EQ(child<QLabel>(*form, "Label1")->font().pixelSize(), 19);
  EXPECT_EQ(child<QFrame>(*form, "Panel1")->geometry(), QRect(24, 72, 497, 257));

  // Six buttons in two columns, x 40 on the left and x 280 on the right, each 185 pixels wide; the
  // same count is checked in EveryCaptionFitsItsControl.
  const ButtonLook buttons[] = {
      {"Button1", "Редактировать данные", {40, 40, 185, 57}},
      {"Button2", "Печать ведомости", {40, 112, 185, 49}},
      {"Button3", "Печать сертификатов участников", {40, 186, 185, 47}},
      {"Button4", "Печать дипломов участников", {280, 40, 185, 57}},
      {"Button5", "Печать сертификата ОО", {280, 111, 185, 52}},
      {"Button7", "Печать сертификата учителя", {280, 186, 185, 47}},
  };
  for (const ButtonLook& look : buttons) {
    // Looked up under Panel1, not the whole form, so a button placed outside the panel fails here.
    auto* button = child<QFrame>(*form, "Panel1")->findChild<QPushButton*>(look.name);
    ASSERT_NE(button, nullptr) << look.name;
    // Wrapped captions hold line breaks where the blanks were.
    EXPECT_EQ(button->text().replace(u'\n', u' '), QString::fromUtf8(look.caption)) << look.name;
    EXPECT_EQ(button->geometry(), look.geometry) << look.name;
    EXPECT_EQ(button->font().pixelSize(), 16) << look.name;
    // The caption is measured in a 1000x1000 area with no flags, so its line breaks are kept and
    // only the widest line counts; it must not exceed the button's width, 185 for each button.
    EXPECT_LE(
        button->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, button->text()).width(),
        look.geometry.width())
        << look.name;
  }
  // Tahoma, or a stand-in of close metrics where it is not installed.
  EXPECT_TRUE(QStringList({"Tahoma", "Liberation Sans Narrow", "DejaVu Sans Condensed",
                           "Liberation Sans", "DejaVu Sans"})
                  .contains(QFontInfo(button("Button1")->font()).family()))
      << QFontInfo(button("Button1")->font()).family().toStdString();
}

// The window is laid out for Tahoma's metrics; a wider stand-in pushes the captions past their
// controls. The window is drawn under the offscreen platform and every caption's ink must stay
// inside its control.
TEST_F(MainWindowTest, EveryCaptionFitsItsControl) {
  // Debian's metric-compatible Tahoma (fonts-wine, installed by scripts/setup) is loaded.
  EXPECT_EQ(QFontInfo(button("Button1")->font()).family(), QStringLiteral("Tahoma"));
  // Each label must lie wholly inside the window; Label1 starts at x 80, so its text must end by
  // the 545-pixel width.
  for (const char* name : {"Label1", "Label2"}) {
    const QLabel* label = child<QLabel>(*form, name);
    EXPECT_TRUE(form->rect().contains(label->geometry()))
        << name << " ends at " << label->geometry().right() << " in a window " << form->width()
        << " wide";
  }
  const QList<QPushButton*> buttons = child<QFrame>(*form, "Panel1")->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 6);
  // The scan compares each pixel of two grabs, so its cost grows with button area.
  for (QPushButton* shown : buttons) {
    SCOPED_TRACE(shown->objectName().toStdString());
    // The caption's ink is what differs between the button drawn with it and without it. A
    // caption too wide or too tall is cut off at the edge of the button's contents.
    const QImage drawn = shown->grab().toImage();
    const QString caption = shown->text();
    // The caption is taken away only for the blank grab and put back at once, so later checks and
    // tests see the button unchanged.
    shown->setText(QString());
    const QImage blank = shown->grab().toImage();
    shown->setText(caption);
    // The union of one-pixel rectangles at every differing pixel gives the bounding box of the
    // caption's ink.
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixel(x, y) != blank.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    // The style's contents rectangle is computed for this button's own size and state, the area
    // its caption may use.
    QStyleOptionButton option;
    option.initFrom(shown);
    const QRect contents =
        shown->style()->subElementRect(QStyle::SE_PushButtonContents, &option, shown);
    // An empty ink box would pass any containment check, so the caption must visibly draw
    // something.
    EXPECT_FALSE(ink.isEmpty());
    // Shrunk by one pixel on each side, so ink touching the contents edge counts as cut off.
    EXPECT_TRUE(contents.adjusted(1, 1, -1, -1).contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
        << ", contents " << contents.x() << "," << contents.y() << " " << contents.width() << "x"
        << contents.height();
  }
}

TEST_F(MainWindowTest, LongCaptionsWrapOntoSeveralLines) {
  EXPECT_TRUE(button("Button3")->text().contains(u'\n'));
  EXPECT_FALSE(button("Button2")->text().contains(u'\n'));
}

// Focus goes Button3, Button2, Button1 upwards on the left, then Button4, Button5, Button7
// downwards on the right; each consecutive pair is checked, five pairs for six buttons.
TEST_F(MainWindowTest, TabOrderRunsDownTheLeftColumnFromTheBottom) {
  const QWidget* expected[] = {button("Button3"), button("Button2"), button("Button1"),
                               button("Button4"), button("Button5"), button("Button7")};
  for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
    EXPECT_EQ(expected[i]->nextInFocusChain(), expected[i + 1]) << i;
}

TEST_F(MainWindowTest, ButtonsShowTheirWindowsWithoutModality) {
  button("Button1")->click();
  EXPECT_TRUE(program.windows().dataEditingWindow().isVisible());
  EXPECT_FALSE(program.windows().dataEditingWindow().isModal());
  // Opening a second window leaves the first one shown, which a modal window would not allow.
  button("Button7")->click();
  EXPECT_TRUE(program.windows().teacherCertificateWindow().isVisible());
  EXPECT_TRUE(program.windows().dataEditingWindow().isVisible());
}

TEST_F(MainWindowTest, CertificatesButtonOpensTheConnectionFirst) {
  // The session's connection is dropped first, so the click has to open it again.
  program.windows().session().letGo();
  button("Button3")->click();
  EXPECT_TRUE(program.windows().session().database().connected());
  EXPECT_TRUE(program.windows().participantCertificatesWindow().isVisible());
}

TEST_F(MainWindowTest, DiplomasButtonClearsEveryMarkAndDiscardsOtherWindowsEdits) {
  // Every mark is set in the file before the click, so finding only "0" afterwards shows the
  // button cleared them.
  runStatements(results, {db::statements::kMarkAll});
  // The editing window shows a participant with an unsaved change.
  db::Query* participants = program.windows().dataEditingWindow().participants();
  participants->open();
  const QString id = participants->value("ID").toString();
  participants->setValue("Surname", QStringLiteral("Несохранённая"));

  button("Button4")->click();

  EXPECT_EQ(storedMarks(), QStringList{"0"});
  EXPECT_TRUE(program.windows().diplomasWindow().isVisible());
  // The participants query is closed and the file still lacks the surname, so the pending edit was
  // discarded, not posted.
  EXPECT_FALSE(participants->isOpen());
  EXPECT_NE(queryRows(results, "select Surname from Answers where ID=" + id)[0][0],
            QStringLiteral("Несохранённая"));
}

TEST_F(MainWindowTest, AnErrorOfAButtonGoesToTheStandardErrorBox) {
  // With the connection dropped and the results file removed, the reconnect made by Button3 fails
  // and its error reaches the message box.
  program.windows().session().letGo();
  QFile::remove(results);
  button("Button3")->click();
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_EQ(program.dialogs.messages[0].title, app::standardErrorTitle());
  EXPECT_EQ(program.dialogs.messages[0].icon, app::MessageIcon::Error);
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(QStringLiteral("не найден")));
  EXPECT_FALSE(program.windows().participantCertificatesWindow().isVisible());
}

TEST_F(MainWindowTest, ClosingItEndsTheProgram) {
  QSignalSpy ended(form, &app::MainWindow::programEndRequested);
  form->close();
  EXPECT_EQ(ended.count(), 1);
}

}  // namespace
}  // namespace qor::test
