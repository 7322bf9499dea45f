#pragma once

#include <QWidget>

#include "db/query.h"
#include "db/update_object.h"

namespace qor::app {

class ProgramWindows;

// The participant diplomas window: three kinds of diploma (place in the school, place in the
// region, winners and prize-winners), each printed for the marked participants.
class TForm5 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm5(ProgramWindows& windows);

  db::Query* IBQuery1 = nullptr;  // participants with an all-Russia place (or the diploma holders)
  db::UpdateObject* IBUpdateSQLW1 = nullptr;
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* IBQuery5 = nullptr;         // scratch data set for the mark statements
  db::Query* MainQueryReport = nullptr;  // the marked participants, with their diploma degree

 private:
  ProgramWindows& windows_;
};

}  // namespace qor::app
