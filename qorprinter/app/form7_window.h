#pragma once

#include <QWidget>

#include "db/query.h"
#include "db/update_object.h"

namespace qor::app {

class ProgramWindows;

// The teacher certificate window: the user types the name of the teacher who organised the
// contest at the school, and the certificate is printed with it.
class TForm7 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm7(ProgramWindows& windows);

  db::Query* IBQuery1 = nullptr;  // participants with an all-Russia place
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* MainQueryReport = nullptr;  // names of region, municipality, school; the sum

 private:
  ProgramWindows& windows_;
};

}  // namespace qor::app
