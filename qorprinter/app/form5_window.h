#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "db/query.h"
#include "db/update_object.h"
#include "report.h"

namespace qor::app {

class DataGrid;
class ProgramWindows;
class QueryReportDataSet;

// The participant diplomas window: three kinds of diploma (place in the school, place in the
// region, winners and prize-winners), each with its own template, printed for the marked
// participants. Only participants with an all-Russia place are listed; for winners and
// prize-winners only those who hold a diploma degree.
class TForm5 : public QWidget {
  Q_OBJECT

 public:
  // The entries of the choice box, in order.
  enum DiplomaKind { PlaceInSchool = 0, PlaceInRegion = 1, WinnersAndPrizeWinners = 2 };

  explicit TForm5(ProgramWindows& windows);

  db::Query* IBQuery1 = nullptr;  // participants with an all-Russia place (or the diploma holders)
  db::UpdateObject* IBUpdateSQLW1 = nullptr;
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* IBQuery5 = nullptr;         // scratch data set for the mark statements
  db::Query* MainQueryReport = nullptr;  // the marked participants, with their diploma degree

  QTabWidget* PageControl1 = nullptr;  // one page, "Участники"
  DataGrid* DBGridEh1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // "Впечатывать в диплом"
  QComboBox* ComboBox1 = nullptr;  // the diploma kind
  QCheckBox* CheckBox4 = nullptr;  // "Расширенный формат мест"
  QPushButton* Button5 = nullptr;  // "Печать"

  report::Report frxReport1;
  QueryReportDataSet* frxDBDataset1 = nullptr;  // user name "frxDBDatasetDipl"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void ComboBox1Change(int entry);
  // Shows the grid column of the diploma kind (school place, region place or degree).
  void showColumnsOf(int entry);
  // Reads the list of the diploma kind afresh, on its first row.
  void reopenList(int entry);
  void Button5Click();

  ProgramWindows& windows_;
};

}  // namespace qor::app
