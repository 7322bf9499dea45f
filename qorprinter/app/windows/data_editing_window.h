#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <initializer_list>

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
class DataEditingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DataEditingWindow(ProgramWindows& windows);

  // The participants, with their update object: the data set behind the grid and the name boxes.
  db::Query* participants() const { return participants_; }

  // Binds the participant's surname and first-name boxes to the fields "Surname" and "Name" of
  // the participants; start-up calls it once the connection is open.
  void bindParticipantEdits();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildSchoolPage();
  void buildParticipantsPage();
  void wireEvents();

  void readFile();
  void finishEditing();
  void saveParticipant();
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
