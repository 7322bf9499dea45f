#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <initializer_list>

#include "app/session/results_session.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qor::db {
class Query;
class UpdateObject;
}  // namespace qor::db

namespace qor::app {

class DataGrid;
class DataNavigator;
class ProgramWindows;

// The questions of the data-editing window.
namespace edit_texts {
inline const QString kCaption = QStringLiteral("Редактирование данных");
inline const QString kSaveParticipant = QStringLiteral("Сохранить изменения участника?");
inline const QString kEditKept = QStringLiteral(
    "Исправление не сохранено, но и не потеряно: нажмите «Сохранить» ещё раз, когда сервер "
    "снова будет доступен.");
// After any other failed save: the correction stays in its box.
inline const QString kEditKeptInBox = QStringLiteral(
    "Исправление не сохранено, но и не потеряно: оно осталось в поле ввода. Нажмите «Сохранить» "
    "ещё раз, когда причина будет устранена, или «Отмена», чтобы вернуть прежнее значение.");
inline const QString kSaveSchool = QStringLiteral("Сохранить изменения ОУ?");
// The title of the question asked when a row is about to be written.
inline const QString kBeforePostTitle = QStringLiteral("Заголовок окна");
// Asked when another window is about to read the file afresh (a print, the certificate or diploma
// windows) while a correction here is not saved: "Да" saves it, "Нет" drops it, "Отмена" stops
// the other window's action and brings this window forward.
inline const QString kSaveBeforeLeaving = QStringLiteral(
    "В окне «Редактирование данных» есть несохранённое исправление. Сохранить его?\n\n"
    "«Да» — сохранить, «Нет» — отказаться от исправления, «Отмена» — вернуться к "
    "редактированию.");
// "Сохранить" pressed while there is no participant's row to write into.
inline const QString kNothingToSaveInto = QStringLiteral(
    "Исправление не сохранено: список участников не прочитан из файла результатов. Закройте "
    "окно «Редактирование данных» и откройте его снова.");
}  // namespace edit_texts

// The data-editing window, where the user corrects participants' names and the names of the
// region, municipality and school before printing. Every save is written to the results file and
// committed at once, so the next print shows it.
//
// Two pending flags tell whether the user typed something not yet saved: the enabled state of
// the participant's "Сохранить" (with its "Отмена") and of the school page's "Сохранить" (with its
// "Отмена"). Typing turns a flag on, and so does a save that failed: its edit stays in the boxes,
// whatever the failure, to be saved again or cancelled. A save, a cancel, an answer to one of the
// window's questions, a move to another participant (participant flag), the loss of the data
// set's rows or reading the file anew turn it off. The edit boxes take no more characters than
// the file's columns hold. A row about to be written while the participant flag is on asks first
// whether to save the participant at all; switching pages and closing the window ask about whatever
// is pending.
//
// The window shares the program's one connection with the print windows. Before another window
// closes or reads the connection afresh, the session asks this window about whatever is pending
// (save, drop, or go back to editing), and afterwards the window reads its rows again and returns
// to the participant it showed: a correction is never dropped without the user's word.
class DataEditingWindow : public QWidget, public ConnectionUser {
  Q_OBJECT

 public:
  explicit DataEditingWindow(ProgramWindows& windows);

  // The participants, with their update object: the data set behind the grid and the name boxes.
  db::Query* participants() const { return participants_; }

  // Binds the participant's surname and first-name boxes to the fields "Surname" and "Name" of
  // the participants; start-up calls it once the connection is open.
  void bindParticipantEdits();

  void settleUnsavedWork() override;
  void showRowsAgain() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildSchoolPage();
  void buildParticipantsPage();
  void wireEvents();

  void readFile();
  // Opens the window's data sets and moves to the participant with this ID (the first one when
  // he is no longer there).
  void openDataSets(const QVariant& participantId);
  void finishEditing();
  void saveParticipant();
  // Writes the participant's correction; throws when it cannot be written, keeping it pending.
  void saveParticipantRow();
  // Limits each edit box to the length of the column it is saved to.
  void limitEditsToColumns();
  void cancelParticipant();
  void saveSchool();
  void cancelSchool();
  void onPageChanged();
  void beforePost(db::Query* dataSet);

  bool participantPending() const;
  bool schoolPending() const;
  void setParticipantPending(bool pending);
  void setSchoolPending(bool pending);
  // Posts each of the data sets that holds a change, in the order given.
  static void postChanged(std::initializer_list<db::Query*> dataSets);
  void cancelSchoolEdits();
  // The window's questions have an empty title unless one is given.
  bool askYesNo(const QString& question, const QString& title = {});

  ProgramWindows& windows_;
  // The participant shown when the connection was last about to be read afresh.
  QVariant shownParticipant_;

  // The file's own region, municipality and school, each with its update object.
  db::Query* const participants_;
  db::Query* const region_;
  db::Query* const municipality_;
  db::Query* const school_;

  QTabWidget* pages_ = nullptr;
  QWidget* schoolPage_ = nullptr;  // "ОО": the file's own region, municipality and school
  QLineEdit* regionEdit_ = nullptr;
  QLineEdit* municipalityEdit_ = nullptr;
  QLineEdit* schoolEdit_ = nullptr;
  QPushButton* saveSchoolButton_ = nullptr;
  QPushButton* cancelSchoolButton_ = nullptr;

  QWidget* participantsPage_ = nullptr;  // "Участники"
  DataGrid* participantsGrid_ = nullptr;
  DataNavigator* navigator_ = nullptr;
  QLineEdit* surnameEdit_ = nullptr;
  QLineEdit* firstNameEdit_ = nullptr;
  QPushButton* saveParticipantButton_ = nullptr;
  QPushButton* cancelParticipantButton_ = nullptr;
};

}  // namespace qor::app
