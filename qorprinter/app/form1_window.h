#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include "form1_data.h"

namespace qor::app {

class DataGrid;
class DataNavigator;
class ProgramWindows;

// The questions of the data-editing window.
namespace edit_texts {
inline const QString kCaption = QStringLiteral("Редактирование данных");
inline const QString kSaveParticipant = QStringLiteral("Сохранить изменения участника?");
inline const QString kSaveSchool = QStringLiteral("Сохранить изменения ОУ?");
// The title of the question asked when a row is about to be written.
inline const QString kBeforePostTitle = QStringLiteral("Заголовок окна");
}  // namespace edit_texts

// The data-editing window, where the user corrects participants' names and the names of the
// region, municipality and school before printing. Every save is written to the results file and
// committed at once, so the next print shows it. The window also owns the shared connection and
// the data sets of the statement of results (Form1Data).
//
// Two pending flags tell whether the user typed something not yet saved: the enabled state of
// the participant's "Сохранить" (Button1, with its "Отмена" Button2) and of the school page's
// "Сохранить" (Button3, with Button4). Typing turns a flag on; a save, a cancel, an answer to one
// of the window's questions, a move to another participant (participant flag) or the loss of the
// data set's rows turn it off. A row about to be written while the participant flag is on asks
// first whether to save the participant at all; switching pages and closing the window ask about
// whatever is pending.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(ProgramWindows& windows);

  Form1Data& data() { return *data_; }

  // Binds the participant's surname and first-name boxes to the fields "Surname" and "Name" of
  // IBQuery1; start-up calls it once the connection is open.
  void bindParticipantEdits();

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "ОО": the file's own region, municipality and school

  QGroupBox* GroupBox1;  // "Регион"
  QLineEdit* DBEdit1;    // NAME_REGION of IBQuery2
  QGroupBox* GroupBox2;  // "Муниципальное образование/Район"
  QLineEdit* DBEdit2;    // NAME_OBLAST of IBQuery3
  QGroupBox* GroupBox3;  // "Наименование ОО"
  QLineEdit* DBEdit3;    // NAME_SCHOOL of IBQuery4
  QPushButton* Button3;  // "Сохранить" the school page
  QPushButton* Button4;  // "Отмена" on the school page

  QWidget* TabSheet2;  // "Участники": the participants
  DataGrid* DBGridEh1;
  DataNavigator* DBNavigator1;
  QGroupBox* GroupBox4;  // "Данные участника"
  QLineEdit* SEdit;      // participant's surname
  QLineEdit* NEdit;      // participant's first name
  QPushButton* Button1;  // "Сохранить" the participant
  QPushButton* Button2;  // "Отмена" of the participant's edit

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildSchoolPage();
  void buildParticipantsPage();
  void wireEvents();

  // Event handlers.
  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void PageControl1Change();
  void BeforePost(db::Query* dataSet);

  bool participantPending() const { return Button1->isEnabled(); }
  bool schoolPending() const { return Button3->isEnabled(); }
  void setParticipantPending(bool pending);
  void setSchoolPending(bool pending);
  // Posts each of the data sets that holds a change, in the order given.
  static void postChanged(std::initializer_list<db::Query*> dataSets);
  void cancelSchoolEdits();
  // The window's questions have an empty title unless one is given.
  bool askYesNo(const QString& question, const QString& title = {});

  ProgramWindows& windows_;
  Form1Data* const data_;
};

}  // namespace qor::app
