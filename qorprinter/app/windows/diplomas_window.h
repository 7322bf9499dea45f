#pragma once

#include "app/windows/print_window.h"

class QCheckBox;
class QComboBox;

namespace qor::app {

class DataGrid;
class ProgramWindows;

// The participant diplomas window: three kinds of diploma (place in the school, place in the
// region, winners and prize-winners), each with its own template, printed for the marked
// participants. Only participants with an all-Russia place are listed; for winners and
// prize-winners only those who hold a diploma degree. The marked participants are offered to the
// templates as "frxDBDatasetDipl".
class DiplomasWindow : public PrintWindow {
  Q_OBJECT

 public:
  // The entries of the choice box, in order.
  enum DiplomaKind { PlaceInSchool = 0, PlaceInRegion = 1, WinnersAndPrizeWinners = 2 };

  explicit DiplomasWindow(ProgramWindows& windows);

 private:
  void readLists() override;
  void buildControls();
  void onDiplomaKindChosen(int entry);
  // Shows the grid column of the diploma kind (school place, region place or degree).
  void showColumnsOf(int entry);
  // Reads the list of the diploma kind afresh, on its first row.
  void reopenList(int entry);
  void print();

  DataGrid* grid_ = nullptr;
  QComboBox* diplomaKindBox_ = nullptr;
  QCheckBox* extendedPlacesBox_ = nullptr;
  QCheckBox* withoutAskingBox_ = nullptr;
};

}  // namespace qor::app
