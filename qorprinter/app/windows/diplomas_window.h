#pragma once

#include <QWidget>
#include <vector>

#include "app/session/results_session.h"
#include "report.h"

class QCheckBox;
class QComboBox;

namespace qor::db {
class Query;
}

namespace qor::app {

class DataGrid;
class ProgramWindows;

// The participant diplomas window: three kinds of diploma (place in the school, place in the
// region, winners and prize-winners), each with its own template, printed for the marked
// participants. Only participants with an all-Russia place are listed; for winners and
// prize-winners only those who hold a diploma degree. The marked participants are offered to the
// templates as "frxDBDatasetDipl".
class DiplomasWindow : public QWidget {
  Q_OBJECT

 public:
  // The entries of the choice box, in order.
  enum DiplomaKind { PlaceInSchool = 0, PlaceInRegion = 1, WinnersAndPrizeWinners = 2 };

  explicit DiplomasWindow(ProgramWindows& windows);

  // The listed participants with their print marks, as the grid shows them.
  db::Query* participants() const { return dataSets_.participants; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void onDiplomaKindChosen(int entry);
  // Shows the grid column of the diploma kind (school place, region place or degree).
  void showColumnsOf(int entry);
  // Reads the list of the diploma kind afresh, on its first row.
  void reopenList(int entry);
  void print();

  ProgramWindows& windows_;
  // The listed participants with their marks and the school's names, opened when the window
  // shows; the marked participants, read by the templates.
  PrintDataSets dataSets_;
  report::Report report_;

  DataGrid* grid_ = nullptr;
  QComboBox* diplomaKindBox_ = nullptr;
  QCheckBox* extendedPlacesBox_ = nullptr;
  QCheckBox* withoutAskingBox_ = nullptr;
};

}  // namespace qor::app
