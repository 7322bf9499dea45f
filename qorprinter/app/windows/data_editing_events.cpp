// What the data-editing window does when it is shown, closed, switched between its pages and
// when its buttons are pressed, with the questions it asks about unsaved names.

#include <QCloseEvent>
#include <QShowEvent>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

#include "app/dialogs/user_dialogs.h"
#include "app/session/results_session.h"
#include "app/startup/startup.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/database_error.h"
#include "db/query.h"

namespace qor::app {
namespace {

// The server cannot be reached, refuses the connection or dropped it: nothing was written.
bool serverAway(const db::DatabaseError& error) {
  return error.kind() == db::DatabaseError::Kind::ConnectionLost ||
         error.kind() == db::DatabaseError::Kind::Unreachable ||
         error.kind() == db::DatabaseError::Kind::Refused;
}

}  // namespace

void DataEditingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (isOpening(event)) runGuarded(windows_.dialogs(), this, [this] { readFile(); });
}

void DataEditingWindow::closeEvent(QCloseEvent* event) {
  // A save that fails while closing keeps the window open with the change, so nothing is lost
  // without the user seeing why.
  if (runGuarded(windows_.dialogs(), this, [this] { finishEditing(); })) {
    event->accept();
  } else {
    event->ignore();
  }
}

void DataEditingWindow::readFile() {
  // Each showing reads the committed state of the file: another window may have written to it.
  // Whatever was pending went with the last showing; a file that cannot be read leaves nothing
  // to ask about when the window closes.
  setParticipantPending(false);
  setSchoolPending(false);
  ResultsSession& session = windows_.session();
  session.readAfresh();
  session.startUsing(this, this);
  // The window starts at the first participant.
  openDataSets({});
}

void DataEditingWindow::openDataSets(const QVariant& participantId) {
  for (db::Query* dataSet : {participants_, region_, municipality_, school_}) dataSet->open();
  limitEditsToColumns();
  // The data sets fetch all their rows on opening.
  const int idColumn = participants_->fieldIndex(QStringLiteral("ID"));
  int row = 0;
  if (participantId.isValid() && idColumn >= 0)
    for (int candidate = 0; candidate < participants_->recordCount(); ++candidate)
      if (participants_->valueAt(candidate, idColumn) == participantId) row = candidate;
  participants_->moveTo(row);
}

void DataEditingWindow::settleUnsavedWork() {
  shownParticipant_ = participants_->isOpen() && participants_->recNo() >= 0
                          ? participants_->value(QStringLiteral("ID"))
                          : QVariant();
  if (!participantPending() && !schoolPending()) return;
  const MessageButton answer = windows_.dialogs().showMessage(
      {edit_texts::kSaveBeforeLeaving, QString(),
       MessageButton::Yes | MessageButton::No | MessageButton::Cancel, MessageIcon::Question,
       this});
  if (answer == MessageButton::Yes) {
    // A save that fails keeps its correction pending and stops the other window's action with
    // the error.
    if (participantPending()) saveParticipantRow();
    if (schoolPending()) {
      postChanged({region_, municipality_, school_});
      setSchoolPending(false);
    }
  } else if (answer == MessageButton::No) {
    cancelParticipant();
    cancelSchoolEdits();
    setSchoolPending(false);
  } else {
    // Back to editing (also a question the program could not ask, when it is being ended):
    // nothing is closed, and the correction waits where the user left it.
    raise();
    activateWindow();
    throw ActionWithdrawn();
  }
}

void DataEditingWindow::showRowsAgain() {
  if (!isVisible()) return;
  openDataSets(shownParticipant_);
}

void DataEditingWindow::finishEditing() {
  if (participantPending()) {
    if (askYesNo(edit_texts::kSaveParticipant)) {
      setParticipantPending(false);
      participants_->post();
    } else {
      participants_->cancel();
    }
  }
  if (schoolPending()) {
    if (askYesNo(edit_texts::kSaveSchool)) {
      // The participant question has been answered: the posts below must not ask it again.
      setParticipantPending(false);
      postChanged({region_, municipality_, school_});
    } else {
      cancelSchoolEdits();
    }
  }
  windows_.session().letGo(this);
}

void DataEditingWindow::saveParticipantRow() {
  // A box typed into while there was no row under it holds a correction that nothing would
  // write: "Сохранить" must not report it saved.
  if (!participants_->isModified() && (!participants_->isOpen() || participants_->recNo() < 0))
    throw std::runtime_error(edit_texts::kNothingToSaveInto.toStdString());
  setParticipantPending(false);
  participants_->post();
}

void DataEditingWindow::saveParticipant() {
  try {
    saveParticipantRow();
  } catch (const std::exception& error) {
    // Whatever went wrong, the edit stays in its boxes with "Сохранить" enabled (see postFailed),
    // and the rows on screen stay as they were: nothing is lost, and the user decides whether to
    // save again or cancel.
    if (participants_->isModified()) setParticipantPending(true);
    const auto* databaseError = dynamic_cast<const db::DatabaseError*>(&error);
    const QString kept = databaseError && serverAway(*databaseError) ? edit_texts::kEditKept
                                                                     : edit_texts::kEditKeptInBox;
    windows_.dialogs().tell(errorMessage(error) + QStringLiteral("\n\n") + kept,
                            startup_texts::kErrorTitle, MessageIcon::Error, this);
  }
}

void DataEditingWindow::cancelParticipant() {
  participants_->cancel();
  setParticipantPending(false);
}

void DataEditingWindow::saveSchool() {
  runGuarded(windows_.dialogs(), this, [this] {
    postChanged({region_, municipality_, school_});
    setSchoolPending(false);
  });
}

void DataEditingWindow::cancelSchool() {
  runGuarded(windows_.dialogs(), this, [this] {
    cancelSchoolEdits();
    setSchoolPending(false);
  });
}

void DataEditingWindow::onPageChanged() {
  runGuarded(windows_.dialogs(), this, [this] {
    if (participantPending()) {
      const bool save = askYesNo(edit_texts::kSaveParticipant);
      setParticipantPending(false);
      if (save) {
        participants_->post();
      } else {
        participants_->cancel();
      }
    }
    if (schoolPending()) {
      const bool save = askYesNo(edit_texts::kSaveSchool);
      setSchoolPending(false);
      if (save) {
        postChanged({participants_, region_, municipality_, school_});
      } else {
        cancelSchoolEdits();
      }
    }
  });
}

void DataEditingWindow::beforePost(db::Query* dataSet) {
  if (participantPending() &&
      !askYesNo(edit_texts::kSaveParticipant, edit_texts::kBeforePostTitle)) {
    // Declining restores the participant's names; a move to another row that caused the post is
    // refused, so the cursor stays on the participant.
    participants_->cancel();
    setParticipantPending(false);
    dataSet->abortPost();
    return;
  }
  setParticipantPending(false);
}

bool DataEditingWindow::participantPending() const {
  return saveParticipantButton_->isEnabled();
}

bool DataEditingWindow::schoolPending() const {
  return saveSchoolButton_->isEnabled();
}

void DataEditingWindow::setParticipantPending(bool pending) {
  saveParticipantButton_->setEnabled(pending);
  cancelParticipantButton_->setEnabled(pending);
}

void DataEditingWindow::setSchoolPending(bool pending) {
  saveSchoolButton_->setEnabled(pending);
  cancelSchoolButton_->setEnabled(pending);
}

void DataEditingWindow::postChanged(std::initializer_list<db::Query*> dataSets) {
  for (db::Query* dataSet : dataSets)
    if (dataSet->isModified()) dataSet->post();
}

void DataEditingWindow::cancelSchoolEdits() {
  for (db::Query* dataSet : {region_, municipality_, school_}) dataSet->cancel();
}

bool DataEditingWindow::askYesNo(const QString& question, const QString& title) {
  return windows_.dialogs().askYesNo(question, title, this);
}

}  // namespace qor::app
