#pragma once

#include <QWidget>
#include <vector>

#include "app/session/results_session.h"
#include "report.h"

class QCheckBox;
class QLineEdit;

namespace qor::db {
class Query;
}

namespace qor::app {

class DataGrid;
class ProgramWindows;
class TemplateObjects;

// The participant certificates window: the user marks participants and prints a certificate
// for each marked one onto the coloured blank forms of the regional organising committee. The
// print can be shifted by the left and top page margins, and single items of the form (the date,
// the place in Russia) can be left unprinted. The marked participants are offered to the
// templates as "frxDBDatasetRP".
class ParticipantCertificatesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ParticipantCertificatesWindow(ProgramWindows& windows);

  // The participants with their print marks, as the grid shows them.
  db::Query* participants() const { return dataSets_.participants; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  // Sets every participant's print mark by a mark statement and shows the list again.
  void setAllMarks(const QString& markStatement);
  void print();
  // The certificate template's changes for this print: margins, place texts, printed items.
  void adjustTemplate(TemplateObjects& objects);

  ProgramWindows& windows_;
  // The participants with their marks, the school's names, the marked participants.
  PrintDataSets dataSets_;
  report::Report report_;

  DataGrid* grid_ = nullptr;
  QLineEdit* leftMarginEdit_ = nullptr;  // mm
  QLineEdit* topMarginEdit_ = nullptr;   // mm
  QCheckBox* printDateBox_ = nullptr;    // hidden, always checked
  QCheckBox* printRussiaPlaceBox_ = nullptr;
  QCheckBox* withPlaceCountsBox_ = nullptr;
  QCheckBox* extendedPlacesBox_ = nullptr;
  QCheckBox* withoutAskingBox_ = nullptr;
};

}  // namespace qor::app
