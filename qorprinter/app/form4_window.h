#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "db/query.h"
#include "db/update_object.h"
#include "report.h"

namespace qor::app {

class DataGrid;
class ProgramWindows;
class QueryReportDataSet;

// The participant certificates window: the user marks participants and prints a certificate
// for each marked one onto the coloured blank forms of the regional organising committee. The
// print can be shifted by the left and top page margins, and single items of the form (the date,
// the place in Russia) can be left unprinted.
class TForm4 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm4(ProgramWindows& windows);

  db::Query* IBQuery1 = nullptr;  // participants with their print marks
  db::UpdateObject* IBUpdateSQLW1 = nullptr;
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* IBQuery5 = nullptr;         // scratch data set for the mark statements
  db::Query* MainQueryReport = nullptr;  // the marked participants of the school

  DataGrid* DBGridEh1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Выделить все"
  QPushButton* Button2 = nullptr;  // "Снять выделение"
  QGroupBox* GroupBox1 = nullptr;  // "Настройка полей"
  QLineEdit* Edit1 = nullptr;      // left margin, mm
  QLineEdit* Edit2 = nullptr;      // top margin, mm
  QCheckBox* CheckBox1 = nullptr;  // "Впечатывать дату" (hidden, always checked)
  QCheckBox* CheckBox2 = nullptr;  // "Впечатывать место по России"
  QCheckBox* CheckBox3 = nullptr;  // "Указывать число мест"
  QCheckBox* CheckBox4 = nullptr;  // "Расширенный формат мест"
  QPushButton* Button5 = nullptr;  // "Печать"

  report::Report frxReport1;
  QueryReportDataSet* frxDBDatasetRP = nullptr;  // user name "frxDBDatasetRP"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  // Sets every participant's print mark by a mark statement and shows the list again.
  void setAllMarks(const QString& markStatement);
  void Button5Click();
  // The certificate template's changes for this print: margins, place texts, printed items.
  void adjustTemplate();

  ProgramWindows& windows_;
};

}  // namespace qor::app
