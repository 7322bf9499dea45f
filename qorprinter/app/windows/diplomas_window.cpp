/*
 * Builds the diplomas print window on PrintWindow. It has one page holding the participants grid,
 * a diploma-kind box, an extended-places box and a print button. Choosing a kind clears every
 * mark, shows that kind's grid column and reopens the participant list with the matching
 * statement. When there are no winners it falls back to the school kind. print posts any pending
 * change in the list, then builds a PrintRequest with the kind's template. When short places are
 * wanted, the request also rewrites the place line before printing.
 */
#include "app/windows/diplomas_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "app/dialogs/user_dialogs.h"
#include "app/printing/place_texts.h"
#include "app/printing/print_workflow.h"
#include "app/printing/template_objects.h"
#include "app/widgets/data_grid.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/statements.h"

namespace qor::app {

namespace sql = db::statements;

namespace {

// Grid columns by position: 5 the school place, 6 the region place, 7 the diploma degree; one of
// them is shown, by the diploma kind.
constexpr int kSchoolPlaceColumn = 5;
// The three columns passed to makeParticipantsGrid are expected to land at these positions, after
// the helper's own columns.
constexpr int kRegionPlaceColumn = 6;
constexpr int kDegreeColumn = 7;

const QString kPlaceLine = QStringLiteral("Memo7");

// Any index other than the three kinds, such as -1 when nothing is chosen, maps to an empty name.
// onDiplomaKindChosen treats that as a no-op.
QString templateOf(int entry) {
  switch (entry) {
    case DiplomasWindow::PlaceInSchool:
      return QStringLiteral("DiplSch.fr3");
    case DiplomasWindow::PlaceInRegion:
      return QStringLiteral("DiplReg.fr3");
    case DiplomasWindow::WinnersAndPrizeWinners:
      return QStringLiteral("DiplRus.fr3");
    default:
      return {};
  }
}

}  // namespace

// The window passes its object name, its size of 640 by 589, the all-participants list statement,
// the main statement and the data-set name, and asks for rows that can be marked.
DiplomasWindow::DiplomasWindow(ProgramWindows& windows)
    : PrintWindow(windows, {"Form5", 640, 589, sql::kDiplomaAllParticipants, sql::diplomaMain(),
                            QStringLiteral("frxDBDatasetDipl"), /*markable=*/true}) {
  buildControls();
}

void DiplomasWindow::buildControls() {
  QWidget* page = makeSinglePageControl(this, QStringLiteral("Участники"));

  grid_ = makeParticipantsGrid(
      page, {{QStringLiteral("PLACEINSCHOOL"), QStringLiteral("Место в школе")},
             {QStringLiteral("PLACEINUNITEDREGION"), QStringLiteral("Место регионе")},
             {QStringLiteral("DIPLOM"), QStringLiteral("Диплом степени")}});
  grid_->setGeometry(6, 6, 620, 430);
  grid_->setColumnWidth(kSchoolPlaceColumn, 85);
  grid_->setColumnWidth(kRegionPlaceColumn, 81);
  grid_->setColumnWidth(kDegreeColumn, 88);
  grid_->setColumnHidden(kRegionPlaceColumn, true);
  grid_->setColumnHidden(kDegreeColumn, true);

  auto* printed = new QGroupBox(QStringLiteral("Впечатывать в диплом"), page);
  printed->setObjectName(QStringLiteral("GroupBox1"));
  printed->setGeometry(6, 446, 330, 100);
  diplomaKindBox_ = new QComboBox(printed);
  diplomaKindBox_->setObjectName(QStringLiteral("ComboBox1"));
  diplomaKindBox_->addItems({QStringLiteral("Место по ОО"), QStringLiteral("Место по региону"),
                             QStringLiteral("Победители и призеры")});
  diplomaKindBox_->setCurrentIndex(PlaceInSchool);
  diplomaKindBox_->setGeometry(14, 26, 300, 24);
  extendedPlacesBox_ = new QCheckBox(QStringLiteral("Расширенный формат мест"), printed);
  extendedPlacesBox_->setObjectName(QStringLiteral("CheckBox4"));
  // The extended place format is on by default, so a plain print keeps the template's own place
  // line.
  extendedPlacesBox_->setChecked(true);
  extendedPlacesBox_->setGeometry(14, 62, 300, 20);

  QPushButton* printButton =
      makeLargeButton(page, "Button5", QStringLiteral("Печать"), {460, 490, 161, 41});
  withoutAskingBox_ = makeWithoutAskingBox(page, {460, 464, 161, 20});

  // Only a choice made by the user runs the change; the window's own reset to the first entry
  // does not.
  connect(diplomaKindBox_, &QComboBox::activated, this,
          [this](int entry) { guarded([this, entry] { onDiplomaKindChosen(entry); }); });
  onClick(printButton, [this] { print(); });
}

// Each listed data set is opened, and the participants are walked to their last row and back, so
// the list starts on its first row; reopenList does the same.
void DiplomasWindow::readLists() {
  for (db::Query* dataSet : dataSets_.listed) dataSet->open();
  dataSets_.participants->last();
  dataSets_.participants->first();
}

void DiplomasWindow::showColumnsOf(int entry) {
  // For a valid kind exactly one of the three columns stays visible; for any other value all three
  // are hidden.
  grid_->setColumnHidden(kSchoolPlaceColumn, entry != PlaceInSchool);
  grid_->setColumnHidden(kRegionPlaceColumn, entry != PlaceInRegion);
  grid_->setColumnHidden(kDegreeColumn, entry != WinnersAndPrizeWinners);
}

void DiplomasWindow::reopenList(int entry) {
  // The list is closed before its statement is swapped and opened again, so the new statement is
  // the one that runs.
  dataSets_.participants->close();
  dataSets_.participants->setSql(entry == WinnersAndPrizeWinners ? sql::kDiplomaHoldersList
                                                                 : sql::kDiplomaAllParticipants);
  dataSets_.participants->open();
  dataSets_.participants->last();
  dataSets_.participants->first();
}

void DiplomasWindow::onDiplomaKindChosen(int entry) {
  if (templateOf(entry).isEmpty()) return;
  // The degree of a winner's diploma is printed as stored; the place format does not apply.
  extendedPlacesBox_->setEnabled(entry != WinnersAndPrizeWinners);
  // Marks made for one kind of diploma must not print another kind.
  windows_.session().clearAllMarks();
  showColumnsOf(entry);
  reopenList(entry);
  if (entry == WinnersAndPrizeWinners && dataSets_.participants->isEmpty()) {
    windows_.dialogs().tell(QStringLiteral("Победители и призеры отсутствуют"), QString(),
                            MessageIcon::Warning, this);
    diplomaKindBox_->setCurrentIndex(PlaceInSchool);
    extendedPlacesBox_->setEnabled(true);
    showColumnsOf(PlaceInSchool);
    reopenList(PlaceInSchool);
  }
}

void DiplomasWindow::print() {
  if (dataSets_.participants->isModified()) dataSets_.participants->post();
  const int entry = diplomaKindBox_->currentIndex();
  PrintRequest request;
  request.dataSets = dataSets_.all();
  // With no kind chosen nothing is loaded and the report last loaded is shown again.
  request.templateName = templateOf(entry);
  // Short places apply only to the two place kinds. For example, PlaceInRegion with the box
  // unchecked gets shortRegionPlaceLine in "Memo7".
  if (entry != WinnersAndPrizeWinners && !extendedPlacesBox_->isChecked()) {
    request.adjust = [entry](TemplateObjects& objects) {
      // A template without the place line leaves memo returning null, and nothing is changed.
      if (report::MemoObject* line = objects.memo(kPlaceLine))
        line->text = entry == PlaceInSchool ? shortSchoolPlaceLine() : shortRegionPlaceLine();
    };
  }
  request.withoutAsking = withoutAskingBox_->isChecked();
  request.nothingToPrint = nobodyMarkedText();
  printReport(request);
  if (dataSets_.participants->isModified()) dataSets_.participants->post();
}

}  // namespace qor::app
