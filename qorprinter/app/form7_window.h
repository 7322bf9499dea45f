#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "db/query.h"
#include "report.h"

namespace qor::app {

class ProgramWindows;
class QueryReportDataSet;

// The teacher certificate window: the user types the full name of the teacher who organised the
// contest at the school, and the certificate is printed with it. The name is kept while the
// program runs, not stored.
class TForm7 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm7(ProgramWindows& windows);

  db::Query* IBQuery1 = nullptr;  // participants with an all-Russia place
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* MainQueryReport = nullptr;  // names of region, municipality, school; the sum

  QTabWidget* PageControl1 = nullptr;  // one page, "Данные организатора"
  QGroupBox* GroupBox1 = nullptr;      // "ФИО организатора"
  QLineEdit* Edit1 = nullptr;          // the organiser's full name
  QPushButton* Button1 = nullptr;      // "Печать"

  report::Report frxReport1;
  QueryReportDataSet* frxDBDatasetOS = nullptr;  // user name "frxDBDatasetOS"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Button1Click();

  ProgramWindows& windows_;
};

}  // namespace qor::app
