#pragma once

#include "app/windows/print_window.h"

class QCheckBox;
class QLineEdit;

namespace qor::app {

class DataGrid;
class ProgramWindows;
class TemplateObjects;

// The participant certificates window: the user marks participants and prints a certificate
// for each marked one onto the coloured blank forms of the regional organising committee. The
// print can be shifted by the left and top page margins, and single items of the form (the date,
// the place in Russia) can be left unprinted. The marked participants are offered to the
// templates as "frxDBDatasetRP".
class ParticipantCertificatesWindow : public PrintWindow {
  Q_OBJECT

 public:
  explicit ParticipantCertificatesWindow(ProgramWindows& windows);

 private:
  // Every opening starts with no participant marked, also after marks set for diplomas.
  void readLists() override;
  void buildControls();
  // Sets every participant's print mark by a mark statement and shows the list again.
  void setAllMarks(const QString& markStatement);
  void print();
  // The certificate template's changes for this print: margins, place texts, printed items.
  void adjustTemplate(TemplateObjects& objects);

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
