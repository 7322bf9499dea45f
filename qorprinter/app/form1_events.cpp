// What the data-editing window does when it is shown, closed, switched between its pages and
// when its buttons are pressed, with the questions it asks about unsaved names.

#include <QCloseEvent>
#include <QShowEvent>

#include "form1_window.h"
#include "program_windows.h"
#include "startup.h"
#include "user_dialogs.h"

namespace qor::app {

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restoring a minimised window is not a new showing.
  if (!event->spontaneous()) runGuarded(windows_.dialogs(), this, [this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A save that fails while closing keeps the window open with the change, so nothing is lost
  // without the user seeing why.
  if (runGuarded(windows_.dialogs(), this, [this] { FormClose(); })) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::FormShow() {
  Form1Data& d = *data_;
  // Each showing reads the committed state of the file: another window may have written to it.
  d.IBDatabase1->reconnect();
  for (db::Query* dataSet : {d.IBQuery1, d.IBQuery2, d.IBQuery3, d.IBQuery4}) dataSet->open();
  setParticipantPending(false);
  setSchoolPending(false);
  // The data sets fetch all their rows on opening; the window starts at the first participant.
  d.IBQuery1->first();
}

void TForm1::FormClose() {
  Form1Data& d = *data_;
  if (participantPending()) {
    if (askYesNo(edit_texts::kSaveParticipant)) {
      setParticipantPending(false);
      d.IBQuery1->post();
    } else {
      d.IBQuery1->cancel();
    }
  }
  if (schoolPending()) {
    if (askYesNo(edit_texts::kSaveSchool)) {
      // The participant question has been answered: the posts below must not ask it again.
      setParticipantPending(false);
      postChanged({d.IBQuery2, d.IBQuery3, d.IBQuery4});
    } else {
      cancelSchoolEdits();
    }
  }
  d.IBDatabase1->close();
}

void TForm1::Button1Click() {
  Form1Data& d = *data_;
  setParticipantPending(false);
  try {
    d.IBQuery1->post();
  } catch (const std::exception& error) {
    // The rows on screen may no longer match the file (the participant is gone, or the update
    // wrote several rows and committed them): the read transaction is rolled back, which empties
    // every data set reading through it, here and in the other windows, until the window is
    // shown again and re-reads the file.
    if (d.IBQuery2->isOpen()) {
      try {
        d.IBTR->rollback();
      } catch (const std::exception&) {
        // The data sets are emptied before the engine is asked; the save's own error below is
        // the one that tells the user what went wrong.
      }
    }
    windows_.dialogs().tell(errorMessage(error), startup_texts::kErrorTitle, MessageIcon::Error,
                            this);
  }
}

void TForm1::Button2Click() {
  data_->IBQuery1->cancel();
  setParticipantPending(false);
}

void TForm1::Button3Click() {
  runGuarded(windows_.dialogs(), this, [this] {
    postChanged({data_->IBQuery2, data_->IBQuery3, data_->IBQuery4});
    setSchoolPending(false);
  });
}

void TForm1::Button4Click() {
  runGuarded(windows_.dialogs(), this, [this] {
    cancelSchoolEdits();
    setSchoolPending(false);
  });
}

void TForm1::PageControl1Change() {
  runGuarded(windows_.dialogs(), this, [this] {
    Form1Data& d = *data_;
    if (participantPending()) {
      const bool save = askYesNo(edit_texts::kSaveParticipant);
      setParticipantPending(false);
      if (save) {
        d.IBQuery1->post();
      } else {
        d.IBQuery1->cancel();
      }
    }
    if (schoolPending()) {
      const bool save = askYesNo(edit_texts::kSaveSchool);
      setSchoolPending(false);
      if (save) {
        postChanged({d.IBQuery1, d.IBQuery2, d.IBQuery3, d.IBQuery4});
      } else {
        cancelSchoolEdits();
      }
    }
  });
}

void TForm1::BeforePost(db::Query* dataSet) {
  if (participantPending() &&
      !askYesNo(edit_texts::kSaveParticipant, edit_texts::kBeforePostTitle)) {
    // Declining restores the participant's names; a move to another row that caused the post is
    // refused, so the cursor stays on the participant.
    data_->IBQuery1->cancel();
    setParticipantPending(false);
    dataSet->abortPost();
    return;
  }
  setParticipantPending(false);
}

void TForm1::setParticipantPending(bool pending) {
  Button1->setEnabled(pending);
  Button2->setEnabled(pending);
}

void TForm1::setSchoolPending(bool pending) {
  Button3->setEnabled(pending);
  Button4->setEnabled(pending);
}

void TForm1::postChanged(std::initializer_list<db::Query*> dataSets) {
  for (db::Query* dataSet : dataSets)
    if (dataSet->isModified()) dataSet->post();
}

void TForm1::cancelSchoolEdits() {
  for (db::Query* dataSet : {data_->IBQuery2, data_->IBQuery3, data_->IBQuery4}) dataSet->cancel();
}

bool TForm1::askYesNo(const QString& question, const QString& title) {
  return windows_.dialogs().askYesNo(question, title, this);
}

}  // namespace qor::app
