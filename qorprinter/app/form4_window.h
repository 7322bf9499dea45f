#pragma once

#include <QWidget>

#include "db/query.h"
#include "db/update_object.h"

namespace qor::app {

class ProgramWindows;

// The participant certificates window: the user marks participants and prints a certificate
// for each marked one onto the coloured blank forms.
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

 private:
  ProgramWindows& windows_;
};

}  // namespace qor::app
