/*
 * Builds the diplomas window and prints diplomas of one of three kinds: place in the school, place
 * in the region, and winners with prize winners. The combo box picks the kind, which decides the
 * visible place or degree column, the participant list's SQL and the template. Changing the kind
 * clears every print mark, reopens the list, and falls back to school places when no winners
 * exist. Printing posts the pending mark, reconnects, opens the data sets, loads the kind's
 * template, puts a short place line in Memo7 when the extended format is off, and shows the
 * report. Showing the window opens the database and closing it closes it.
 */
#include "form5_window.h"

#include <QCloseEvent>
#include <QHeaderView>

#include "data_grid.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "place_texts.h"
#include "program_windows.h"
#include "template_objects.h"
#include "user_dialogs.h"
#include "window_style.h"

namespace qor::app {

namespace sql = db::statements;

namespace {

// Grid columns by position: 5 the school place, 6 the region place, 7 the diploma degree; one of
// them is shown, by the diploma kind.
constexpr int kSchoolPlaceColumn = 5;
constexpr int kRegionPlaceColumn = 6;
constexpr int kDegreeColumn = 7;

// The template memo that holds the place line, replaced only when the extended place format is
// off.
const QString kPlaceLine = QStringLiteral("Memo7");

// Combo entries map to template files; any other index, such as -1 when nothing is chosen, gives
// an empty name, which callers treat as no kind.
QString templateOf(int entry) {
  switch (entry) {
    case TForm5::PlaceInSchool:
      return QStringLiteral("DiplSch.fr3");
    case TForm5::PlaceInRegion:
      return QStringLiteral("DiplReg.fr3");
    case TForm5::WinnersAndPrizeWinners:
      return QStringLiteral("DiplRus.fr3");
    default:
      return {};
  }
}

}  // namespace

TForm5::TForm5(ProgramWindows& windows) : QWidget(nullptr), windows_(windows) {
  setObjectName(QStringLiteral("Form5"));
  // Closing this window must not quit the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Редактирование данных"));
  setFont(tahoma(11));
  makeFixedWindow(this, 640, 589, /*minimiseBox=*/false);
  db::ResultsDatabase* database = &windows.database();
  IBUpdateSQLW1 = new db::UpdateObject(sql::kMarkUpdate, QStringLiteral("IBUpdateSQLW1"), this);
  IBQuery1 = makeQuery(this, database, QStringLiteral("IBQuery1"), {sql::kDiplomaAllParticipants});
  IBQuery1->setUpdateObject(IBUpdateSQLW1);
  const SchoolNameQueries names = makeSchoolNameQueries(this, database);
  IBQuery2 = names.IBQuery2;
  IBQuery3 = names.IBQuery3;
  IBQuery4 = names.IBQuery4;
  IBQuery5 = makeQuery(this, database, QStringLiteral("IBQuery5"), {});
  IBQuery5->setTransaction(database->writeTransaction());
  MainQueryReport =
      makeQuery(this, database, QStringLiteral("MainQueryReport"), sql::diplomaMain());
  // The report data set is offered as "frxDBDatasetDipl", the name the diploma templates use, not
  // the member's name.
  frxDBDataset1 = windows.offerReportDataSet(QStringLiteral("frxDBDatasetDipl"), MainQueryReport);
  frxReport1.setDataSets(&windows.reportDataSets());
  buildControls();
}

void TForm5::buildControls() {
  QWidget* page = makeSinglePageControl(this, QStringLiteral("Участники"), &PageControl1);

  DBGridEh1 =
      new DataGrid(IBQuery1,
                   {{QStringLiteral("RESERVE"), QStringLiteral("Печать"), false, true},
                    {QStringLiteral("SURNAME"), QStringLiteral("Фамилия")},
                    {QStringLiteral("NAME"), QStringLiteral("Имя")},
                    {QStringLiteral("CLASS"), QStringLiteral("Класс")},
                    {QStringLiteral("SCORE"), QStringLiteral("Баллы")},
                    {QStringLiteral("PLACEINSCHOOL"), QStringLiteral("Место в школе")},
                    {QStringLiteral("PLACEINUNITEDREGION"), QStringLiteral("Место регионе")},
                    {QStringLiteral("DIPLOM"), QStringLiteral("Диплом степени")}},
                   windows_.dialogs(), page);
  DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
  DBGridEh1->setGeometry(6, 6, 620, 430);
  DBGridEh1->setColumnWidth(kSchoolPlaceColumn, 85);
  DBGridEh1->setColumnWidth(kRegionPlaceColumn, 81);
  DBGridEh1->setColumnWidth(kDegreeColumn, 88);
  // The initial columns match the school-place entry that the combo box starts on.
  DBGridEh1->setColumnHidden(kRegionPlaceColumn, true);
  DBGridEh1->setColumnHidden(kDegreeColumn, true);

  GroupBox1 = new QGroupBox(QStringLiteral("Впечатывать в диплом"), page);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(6, 446, 330, 100);
  ComboBox1 = new QComboBox(GroupBox1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("Место по ОО"), QStringLiteral("Место по региону"),
                       QStringLiteral("Победители и призеры")});
  ComboBox1->setCurrentIndex(PlaceInSchool);
  ComboBox1->setGeometry(14, 26, 300, 24);
  CheckBox4 = new QCheckBox(QStringLiteral("Расширенный формат мест"), GroupBox1);
  CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
  CheckBox4->setChecked(true);
  CheckBox4->setGeometry(14, 62, 300, 20);

  Button5 = new QPushButton(QStringLiteral("Печать"), page);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->setFont(tahoma(16));
  Button5->setGeometry(460, 490, 161, 41);

  // Only a choice made by the user runs the change; the window's own reset to the first entry
  // does not.
  connect(ComboBox1, &QComboBox::activated, this, [this](int entry) {
    runGuarded(windows_.dialogs(), this, [this, entry] { ComboBox1Change(entry); });
  });
  connect(Button5, &QPushButton::clicked, this,
          [this] { runGuarded(windows_.dialogs(), this, [this] { Button5Click(); }); });
}

void TForm5::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  runGuarded(windows_.dialogs(), this, [this] {
    // Marks are not cleared here; the main window clears them on a fresh connection before showing
    // this window.
    windows_.database().open();
    for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4}) query->open();
    IBQuery1->last();
    IBQuery1->first();
  });
}

void TForm5::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  runGuarded(windows_.dialogs(), this, [this] { windows_.database().close(); });
}

// Each known entry shows exactly one of the three columns; an unknown entry hides all three.
void TForm5::showColumnsOf(int entry) {
  DBGridEh1->setColumnHidden(kSchoolPlaceColumn, entry != PlaceInSchool);
  DBGridEh1->setColumnHidden(kRegionPlaceColumn, entry != PlaceInRegion);
  DBGridEh1->setColumnHidden(kDegreeColumn, entry != WinnersAndPrizeWinners);
}

void TForm5::reopenList(int entry) {
  IBQuery1->close();
  // The winners kind lists only diploma holders, and both place kinds list all participants; the
  // query is closed before its SQL changes.
  IBQuery1->setSql(entry == WinnersAndPrizeWinners ? sql::kDiplomaHoldersList
                                                   : sql::kDiplomaAllParticipants);
  IBQuery1->open();
  IBQuery1->last();
  IBQuery1->first();
}

void TForm5::ComboBox1Change(int entry) {
  // An unknown entry returns before any mark or column is changed.
  if (templateOf(entry).isEmpty()) return;
  // The degree of a winner's diploma is printed as stored; the place format does not apply.
  CheckBox4->setEnabled(entry != WinnersAndPrizeWinners);
  // Marks made for one kind of diploma must not print another kind.
  windows_.database().reconnect();
  runMarkStatement(IBQuery5, sql::kClearAllMarks);  // closing the connection commits it
  windows_.database().reconnect();
  showColumnsOf(entry);
  reopenList(entry);
  // The marks are already cleared, so the fallback only resets the combo box and redoes the
  // enabling, columns and list for school places. setCurrentIndex does not emit activated, so this
  // handler is not run again.
  if (entry == WinnersAndPrizeWinners && IBQuery1->isEmpty()) {
    windows_.dialogs().tell(QStringLiteral("Победители и призеры отсутствуют"), QString(),
                            MessageIcon::Warning, this);
    ComboBox1->setCurrentIndex(PlaceInSchool);
    CheckBox4->setEnabled(true);
    showColumnsOf(PlaceInSchool);
    reopenList(PlaceInSchool);
  }
}

void TForm5::Button5Click() {
  if (IBQuery1->isModified()) IBQuery1->post();
  windows_.database().reconnect();
  for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4, MainQueryReport}) query->open();
  const int entry = ComboBox1->currentIndex();
  const QString templateName = templateOf(entry);
  // With no kind chosen nothing is loaded and the report last loaded is shown again.
  if (!templateName.isEmpty() && loadTemplate(frxReport1, templateName, windows_.dialogs(), this) &&
      entry != WinnersAndPrizeWinners && !CheckBox4->isChecked()) {
    TemplateObjects objects(frxReport1, templateName);
    if (report::MemoObject* line = objects.memo(kPlaceLine))
      line->text = entry == PlaceInSchool ? shortSchoolPlaceLine() : shortRegionPlaceLine();
    objects.tellMissing(windows_.dialogs(), this);
  }
  frxReport1.showReport(this);
  // Any mark edit still pending on IBQuery1 after the report is written as well.
  if (IBQuery1->isModified()) IBQuery1->post();
}

}  // namespace qor::app
