/*
 * Builds the participant certificates window and prints the certificates. IBQuery1 feeds the grid
 * and writes print marks back through IBUpdateSQLW1. IBQuery5, on the write transaction, runs the
 * statements that set or clear every mark, and MainQueryReport is offered to the shared report
 * data sets. Showing the window clears all marks, and closing it closes the database. Printing
 * writes the pending mark, reconnects, opens every data set, then loads SertPart.fr3, adjusts its
 * margins, place texts and printed items, and shows the report. Each user action runs through
 * runGuarded, so a thrown error goes to the shared dialogs.
 */
#include "form4_window.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>
#include <stdexcept>

#include "data_grid.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "place_texts.h"
#include "program_windows.h"
#include "template_objects.h"
#include "user_dialogs.h"
#include "value.h"
#include "window_style.h"

namespace qor::app {

namespace sql = db::statements;

namespace {

const QString kTemplate = QStringLiteral("SertPart.fr3");
// The starting text of both margin boxes, and what marginOf writes back into a box left empty.
const QString kDefaultMargin = QStringLiteral("10");

// The items of the form that the date option controls, and the place in Russia with its caption.
const QStringList kDateItems = {QStringLiteral("Memo1"), QStringLiteral("Memo2"),
                                QStringLiteral("Memo3")};
// Memo5 also gets the Russia place text in adjustTemplate; both items are hidden and left
// unprinted when CheckBox2 is unchecked.
const QStringList kRussiaItems = {QStringLiteral("Memo5"), QStringLiteral("Memo6")};

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  box->setChecked(true);
  box->setGeometry(x, y, 260, 20);
  return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(tahoma(16));
  button->setGeometry(geometry);
  return button;
}

// A margin in millimetres as the user typed it, with a decimal comma or point; an empty box
// prints with the usual 10 mm and shows it again. Any other text stops the print.
double marginOf(QLineEdit* box) {
  // For example, an empty box becomes "10" and gives 10.0. Text that parseDecimal rejects throws,
  // and because adjustTemplate runs inside Button5Click under runGuarded, the report is then not
  // shown.
  if (box->text().isEmpty()) box->setText(kDefaultMargin);
  if (const auto millimetres = report::parseDecimal(box->text())) return *millimetres;
  throw std::runtime_error(QStringLiteral("«%1» не является числом. Поля задаются в миллиметрах, "
                                          "например 10 или 7,5.")
                               .arg(box->text())
                               .toStdString());
}

void showAndPrint(report::ReportObject* object, bool on) {
  // An item missing from the template is skipped here; otherwise visibility and printing always
  // change together.
  if (!object) return;
  object->visible = on;
  object->printable = on;
}

}  // namespace

TForm4::TForm4(ProgramWindows& windows) : QWidget(nullptr), windows_(windows) {
  setObjectName(QStringLiteral("Form4"));
  // Closing this window must not quit the program; only the main window ends it.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Редактирование данных"));
  setFont(tahoma(11));
  makeFixedWindow(this, 665, 602, /*minimiseBox=*/false);
  db::ResultsDatabase* database = &windows.database();
  // Mark edits posted by IBQuery1 go through this update statement.
  IBUpdateSQLW1 = new db::UpdateObject(sql::kMarkUpdate, QStringLiteral("IBUpdateSQLW1"), this);
  IBQuery1 = makeQuery(this, database, QStringLiteral("IBQuery1"), {sql::kCertificateParticipants});
  IBQuery1->setUpdateObject(IBUpdateSQLW1);
  const SchoolNameQueries names = makeSchoolNameQueries(this, database);
  IBQuery2 = names.IBQuery2;
  IBQuery3 = names.IBQuery3;
  IBQuery4 = names.IBQuery4;
  IBQuery5 = makeQuery(this, database, QStringLiteral("IBQuery5"), {});
  // The mark statements run on the write transaction, which the reconnects in setAllMarks commit.
  IBQuery5->setTransaction(database->writeTransaction());
  MainQueryReport =
      makeQuery(this, database, QStringLiteral("MainQueryReport"), sql::certificateMain());
  // The report data set is registered under the user name "frxDBDatasetRP", which the template
  // looks up.
  frxDBDatasetRP = windows.offerReportDataSet(QStringLiteral("frxDBDatasetRP"), MainQueryReport);
  frxReport1.setDataSets(&windows.reportDataSets());
  buildControls();
}

void TForm4::buildControls() {
  DBGridEh1 = new DataGrid(IBQuery1,
                           {{QStringLiteral("RESERVE"), QStringLiteral("Печать"), false, true},
                            {QStringLiteral("SURNAME"), QStringLiteral("Фамилия")},
                            {QStringLiteral("NAME"), QStringLiteral("Имя")},
                            {QStringLiteral("CLASS"), QStringLiteral("Класс")},
                            {QStringLiteral("SCORE"), QStringLiteral("Баллы")}},
                           windows_.dialogs(), this);
  DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
  DBGridEh1->setGeometry(8, 8, 649, 410);

  Button1 = makeButton(this, "Button1", QStringLiteral("Выделить все"), {8, 426, 161, 33});
  Button2 = makeButton(this, "Button2", QStringLiteral("Снять выделение"), {177, 426, 161, 33});

  GroupBox1 = new QGroupBox(QStringLiteral("Настройка полей"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 470, 200, 90);
  makeLabel(GroupBox1, QStringLiteral("Левое"), 14, 28);
  Edit1 = new QLineEdit(kDefaultMargin, GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(80, 24, 60, 22);
  // The left margin box takes digits only, as typed; the top margin box takes any text.
  Edit1->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Edit1));
  makeLabel(GroupBox1, QStringLiteral("мм"), 148, 28);
  makeLabel(GroupBox1, QStringLiteral("Верхнее"), 14, 58);
  Edit2 = new QLineEdit(kDefaultMargin, GroupBox1);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setGeometry(80, 54, 60, 22);
  makeLabel(GroupBox1, QStringLiteral("мм"), 148, 58);

  CheckBox1 = makeCheckBox(this, "CheckBox1", QStringLiteral("Впечатывать дату"), 224, 474);
  // The date box stays checked while hidden, so the date items are always shown and printed.
  CheckBox1->setVisible(false);
  CheckBox2 =
      makeCheckBox(this, "CheckBox2", QStringLiteral("Впечатывать место по России"), 224, 482);
  CheckBox3 = makeCheckBox(this, "CheckBox3", QStringLiteral("Указывать число мест"), 224, 508);
  CheckBox4 = makeCheckBox(this, "CheckBox4", QStringLiteral("Расширенный формат мест"), 224, 534);

  Button5 = makeButton(this, "Button5", QStringLiteral("Печать"), {496, 522, 161, 41});

  connect(Button1, &QPushButton::clicked, this,
          [this] { runGuarded(windows_.dialogs(), this, [this] { setAllMarks(sql::kMarkAll); }); });
  connect(Button2, &QPushButton::clicked, this, [this] {
    runGuarded(windows_.dialogs(), this, [this] { setAllMarks(sql::kClearAllMarks); });
  });
  connect(Button5, &QPushButton::clicked, this,
          [this] { runGuarded(windows_.dialogs(), this, [this] { Button5Click(); }); });
}

void TForm4::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Every showing starts with no participant marked, also after marks set for diplomas.
  runGuarded(windows_.dialogs(), this, [this] { setAllMarks(sql::kClearAllMarks); });
}

void TForm4::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  runGuarded(windows_.dialogs(), this, [this] { windows_.database().close(); });
}

void TForm4::setAllMarks(const QString& markStatement) {
  // The statement runs on a fresh connection, and the reconnect after it commits the marks;
  // IBQuery1 is then reopened on its first row, so the grid shows the new marks from the top.
  windows_.database().reconnect();
  runMarkStatement(IBQuery5, markStatement);  // closing the connection commits it
  windows_.database().reconnect();
  IBQuery1->open();
  IBQuery1->first();
}

void TForm4::Button5Click() {
  // The mark the user clicked last is written before the marked participants are read back.
  if (IBQuery1->isModified()) IBQuery1->post();
  windows_.database().reconnect();
  for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4, MainQueryReport}) query->open();
  // When loading fails, adjustTemplate is skipped, but the report is still shown.
  if (loadTemplate(frxReport1, kTemplate, windows_.dialogs(), this)) adjustTemplate();
  frxReport1.showReport(this);
}

void TForm4::adjustTemplate() {
  TemplateObjects objects(frxReport1, kTemplate);
  // The blank forms are fed by hand, so the print is shifted by the page margins to meet them.
  const double top = marginOf(Edit2);
  const double left = marginOf(Edit1);
  // A template without page 1 keeps its own margins.
  if (report::ReportPage* page = objects.page(1)) {
    page->topMargin = top;
    page->leftMargin = left;
  }

  // When no place texts are returned, the three place memos keep the template's text.
  if (const auto texts = certificatePlaceTexts(CheckBox3->isChecked(), CheckBox4->isChecked())) {
    const std::pair<QString, QString> placeLines[] = {
        {QStringLiteral("frxDBDataset1PLACEINSCHOOL"), texts->school},
        {QStringLiteral("frxDBDataset1PLACEINUNITEDREGION"), texts->region},
        {QStringLiteral("Memo5"), texts->russia}};
    for (const auto& [name, text] : placeLines)
      if (report::MemoObject* memo = objects.memo(name)) memo->text = text;
  }
  for (const QString& name : kDateItems) showAndPrint(objects.object(name), CheckBox1->isChecked());
  for (const QString& name : kRussiaItems)
    showAndPrint(objects.object(name), CheckBox2->isChecked());
  // Runs after every lookup above, so the report covers all of the lookups.
  objects.tellMissing(windows_.dialogs(), this);
}

}  // namespace qor::app
