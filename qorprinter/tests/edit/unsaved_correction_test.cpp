// A correction typed in the data-editing window and not yet saved, while another window reads the
// shared connection afresh (a print, the certificates or diplomas window opening): the user is
// asked, the answer is kept to, and the editor shows its rows again instead of an empty grid.

#include <QPushButton>

#include "app/dialogs/user_dialogs.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/main_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/teacher_certificate_window.h"
#include "db/query.h"
#include "edit_window_fixture.h"
#include "preview/preview_dialog.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

using app::MessageButton;
namespace texts = app::edit_texts;

// A main-window button whose action reads the file afresh, and whether that action went ahead.
struct OtherWindowAction {
  const char* name;
  const char* button;
  std::function<bool(app::ProgramWindows&, bool previewed)> wentAhead;
};

const OtherWindowAction kActions[] = {
    {"StatementPrint", "Button2", [](app::ProgramWindows&, bool previewed) { return previewed; }},
    {"ParticipantCertificates", "Button3",
     [](app::ProgramWindows& windows, bool) {
       return windows.participantCertificatesWindow().isVisible();
     }},
    {"Diplomas", "Button4",
     [](app::ProgramWindows& windows, bool) { return windows.diplomasWindow().isVisible(); }},
};

struct Case {
  OtherWindowAction action;
  MessageButton answer;
};

class UnsavedCorrectionTest : public EditWindowTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Presses the action's button; a statement preview is closed as soon as it opens. Returns
  // whether the action went ahead.
  bool pressOtherWindowsButton(const OtherWindowAction& action) {
    bool previewed = false;
    OpenWatch<preview::PreviewDialog> closeAtOnce([&](preview::PreviewDialog& preview) {
      previewed = true;
      preview.accept();
    });
    child<QPushButton>(program.windows().mainWindow(), action.button)->click();
    return action.wentAhead(program.windows(), previewed);
  }
};

TEST_P(UnsavedCorrectionTest, IsAskedAboutAndTheAnswerIsKeptTo) {
  const auto& [action, answer] = GetParam();
  openEditor();
  clickRow(3);
  const QString id = idAt(3);
  const QString before = surnameEdit()->text();
  type(surnameEdit(), "Кузнецова");
  program.dialogs.answer(answer);

  const bool wentAhead = pressOtherWindowsButton(action);

  ASSERT_GE(program.dialogs.messages.size(), 1);
  const app::MessageRequest& asked = program.dialogs.messages[0];
  EXPECT_EQ(asked.text, texts::kSaveBeforeLeaving);
  EXPECT_EQ(asked.buttons, MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
  EXPECT_EQ(asked.icon, app::MessageIcon::Question);
  EXPECT_EQ(asked.owner, &editor());
  EXPECT_EQ(program.dialogs.messages.size(), 1) << messageTexts().join(" | ").toStdString();

  // Whatever the answer, the editor still shows its rows, on the same participant.
  ASSERT_GT(gridRowCount(), 0);
  EXPECT_EQ(idAt(gridRow()), id);
  switch (answer) {
    case MessageButton::Yes:
      EXPECT_TRUE(wentAhead);
      EXPECT_EQ(surnameInFile(id), "Кузнецова");
      EXPECT_EQ(surnameEdit()->text(), "Кузнецова");
      EXPECT_FALSE(saveParticipantButton()->isEnabled());
      break;
    case MessageButton::No:
      EXPECT_TRUE(wentAhead);
      EXPECT_EQ(surnameInFile(id), before);
      EXPECT_EQ(surnameEdit()->text(), before);
      EXPECT_FALSE(saveParticipantButton()->isEnabled());
      break;
    default:
      // Back to editing: the other window's action is dropped and the correction waits.
      EXPECT_FALSE(wentAhead);
      EXPECT_EQ(surnameInFile(id), before);
      EXPECT_EQ(surnameEdit()->text(), "Кузнецова");
      EXPECT_TRUE(saveParticipantButton()->isEnabled());
      saveParticipantButton()->click();
      EXPECT_EQ(surnameInFile(id), "Кузнецова");
      break;
  }
}

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (const OtherWindowAction& action : kActions)
    for (MessageButton answer : {MessageButton::Yes, MessageButton::No, MessageButton::Cancel})
      cases.push_back({action, answer});
  return cases;
}

std::string caseLabel(const Case& c) {
  const char* answer = c.answer == MessageButton::Yes  ? "Save"
                       : c.answer == MessageButton::No ? "Discard"
                                                       : "GoBack";
  return std::string(c.action.name) + answer;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return caseLabel(info.param);
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << caseLabel(c);
}

INSTANTIATE_TEST_SUITE_P(ActionsAndAnswers, UnsavedCorrectionTest, ::testing::ValuesIn(allCases()),
                         caseName);

using EditorBesideOtherWindowsTest = EditWindowTest;

TEST_F(EditorBesideOtherWindowsTest, APrintWindowClosingLeavesTheEditorItsRowsAndItsCorrection) {
  openEditor();
  type(surnameEdit(), "Кузнецова");
  app::TeacherCertificateWindow& teacher = program.windows().teacherCertificateWindow();
  child<QPushButton>(program.windows().mainWindow(), "Button7")->click();
  ASSERT_TRUE(teacher.isVisible());
  teacher.close();
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_GT(gridRowCount(), 0);
  EXPECT_EQ(surnameEdit()->text(), "Кузнецова");
  EXPECT_TRUE(saveParticipantButton()->isEnabled());
  const QString id = idAt(gridRow());
  saveParticipantButton()->click();
  EXPECT_EQ(surnameInFile(id), "Кузнецова");
}

TEST_F(EditorBesideOtherWindowsTest, SaveWithNoRowUnderTheBoxesSaysSoAndStaysPending) {
  openEditor();
  // Ending the read transaction takes the rows away from under the window.
  program.windows().session().readTransaction()->commit();
  ASSERT_EQ(gridRowCount(), 0);
  type(surnameEdit(), "Кузнецова");
  saveParticipantButton()->click();
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_TRUE(program.dialogs.messages[0].text.startsWith(texts::kNothingToSaveInto));
  EXPECT_EQ(program.dialogs.messages[0].icon, app::MessageIcon::Error);
  EXPECT_TRUE(saveParticipantButton()->isEnabled());
}

}  // namespace
}  // namespace qor::test
