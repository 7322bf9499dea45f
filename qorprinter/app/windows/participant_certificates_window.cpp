/*
 * Drives the participant certificates window: a grid of participants with print marks, buttons
 * that set or clear every mark through the session, margin boxes, option check boxes and a print
 * button. Each button runs through the base class's onClick, so its action runs guarded. Printing
 * first posts a pending mark, then builds a PrintRequest with all data sets and the template name
 * and passes adjustTemplate as the request's adjust step. adjustTemplate reads both margins,
 * replaces the place texts and sets which form items are shown and printed, all from the window's
 * controls at the moment of printing.
 */
#include "app/windows/participant_certificates_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <stdexcept>

#include "app/printing/place_texts.h"
#include "app/printing/print_workflow.h"
#include "app/printing/template_objects.h"
#include "app/session/results_session.h"
#include "app/widgets/data_grid.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/statements.h"
#include "value.h"

namespace qor::app {

namespace sql = db::statements;

namespace {

const QString kTemplate = QStringLiteral("SertPart.fr3");
// Both margin boxes start with this text, and marginOf writes it back into a box left empty.
const QString kDefaultMargin = QStringLiteral("10");

// The items of the form that the date option controls, and the place in Russia with its caption.
const QStringList kDateItems = {QStringLiteral("Memo1"), QStringLiteral("Memo2"),
                                QStringLiteral("Memo3")};
// Memo5 also receives the place-in-Russia text in adjustTemplate, but whether it shows and prints
// still follows the place-in-Russia box.
const QStringList kRussiaItems = {QStringLiteral("Memo5"), QStringLiteral("Memo6")};

// Only the position is given, so adjustSize sizes the label to its text.
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Every box made here starts ticked, with a fixed 260 by 20 size.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  box->setChecked(true);
  box->setGeometry(x, y, 260, 20);
  return box;
}

// A margin in millimetres as the user typed it, with a decimal comma or point; an empty box
// prints with the usual 10 mm and shows it again. Any other text stops the print.
double marginOf(QLineEdit* box) {
  if (box->text().isEmpty()) box->setText(kDefaultMargin);
  // parseDecimal gives no value for text it cannot read, which falls through to the throw; "7,5"
  // reads as 7.5. The left box accepts digits only, so its margin is always a whole number.
  if (const auto millimetres = report::parseDecimal(box->text())) return *millimetres;
  throw std::runtime_error(QStringLiteral("«%1» не является числом. Поля задаются в миллиметрах, "
                                          "например 10 или 7,5.")
                               .arg(box->text())
                               .toStdString());
}

// A null object, one the template does not have, is skipped. Otherwise visible and printable are
// always set to the same value.
void showAndPrint(report::ReportObject* object, bool on) {
  if (!object) return;
  object->visible = on;
  object->printable = on;
}

}  // namespace

// "Form4" with a 665 by 655-free client of 665 by 602 pixels; marks clicked in the grid are
// written back, and the main data set is offered to the templates as "frxDBDatasetRP".
ParticipantCertificatesWindow::ParticipantCertificatesWindow(ProgramWindows& windows)
    : PrintWindow(windows, {"Form4", 665, 602, sql::kCertificateParticipants,
                            sql::certificateMain(), QStringLiteral("frxDBDatasetRP"),
                            /*markable=*/true}) {
  // The base constructor has already made the data sets, so the grid built here can attach to the
  // participants data set.
  buildControls();
}

void ParticipantCertificatesWindow::buildControls() {
  grid_ = makeParticipantsGrid(this);
  grid_->setGeometry(8, 8, 649, 410);

  QPushButton* markAll =
      makeLargeButton(this, "Button1", QStringLiteral("Выделить все"), {8, 426, 161, 33});
  QPushButton* clearMarks =
      makeLargeButton(this, "Button2", QStringLiteral("Снять выделение"), {177, 426, 161, 33});

  auto* margins = new QGroupBox(QStringLiteral("Настройка полей"), this);
  margins->setObjectName(QStringLiteral("GroupBox1"));
  margins->setGeometry(8, 470, 200, 90);
  makeLabel(margins, QStringLiteral("Левое"), 14, 28);
  leftMarginEdit_ = new QLineEdit(kDefaultMargin, margins);
  leftMarginEdit_->setObjectName(QStringLiteral("Edit1"));
  leftMarginEdit_->setGeometry(80, 24, 60, 22);
  // The left margin box takes digits only, as typed; the top margin box takes any text.
  leftMarginEdit_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), leftMarginEdit_));
  makeLabel(margins, QStringLiteral("мм"), 148, 28);
  makeLabel(margins, QStringLiteral("Верхнее"), 14, 58);
  topMarginEdit_ = new QLineEdit(kDefaultMargin, margins);
  topMarginEdit_->setObjectName(QStringLiteral("Edit2"));
  topMarginEdit_->setGeometry(80, 54, 60, 22);
  makeLabel(margins, QStringLiteral("мм"), 148, 58);

  printDateBox_ = makeCheckBox(this, "CheckBox1", QStringLiteral("Впечатывать дату"), 224, 474);
  // Hidden but left ticked, so adjustTemplate shows and prints the date items on every print.
  printDateBox_->setVisible(false);
  printRussiaPlaceBox_ =
      makeCheckBox(this, "CheckBox2", QStringLiteral("Впечатывать место по России"), 224, 482);
  withPlaceCountsBox_ =
      makeCheckBox(this, "CheckBox3", QStringLiteral("Указывать число мест"), 224, 508);
  extendedPlacesBox_ =
      makeCheckBox(this, "CheckBox4", QStringLiteral("Расширенный формат мест"), 224, 534);

  QPushButton* printButton =
      makeLargeButton(this, "Button5", QStringLiteral("Печать"), {496, 522, 161, 41});
  withoutAskingBox_ = makeWithoutAskingBox(this, {496, 496, 161, 20});

  // The mark statements are wrapped by onClick, so a failing statement ends in the error box and
  // leaves the grid as it was.
  onClick(markAll, [this] { setAllMarks(sql::kMarkAll); });
  onClick(clearMarks, [this] { setAllMarks(sql::kClearAllMarks); });
  onClick(printButton, [this] { print(); });
}

void ParticipantCertificatesWindow::readLists() {
  // Clearing goes through setAllMarks, so the list is also read again and put on its first row.
  setAllMarks(sql::kClearAllMarks);
}

void ParticipantCertificatesWindow::setAllMarks(const QString& markStatement) {
  // The session runs the mark statement; the participants data set is then opened and moved to its
  // first row so the grid shows the marks it wrote.
  windows_.session().setAllMarks(markStatement);
  dataSets_.participants->open();
  dataSets_.participants->first();
}

void ParticipantCertificatesWindow::print() {
  // The mark the user clicked last is written before the marked participants are read back.
  if (dataSets_.participants->isModified()) dataSets_.participants->post();
  PrintRequest request;
  request.dataSets = dataSets_.all();
  request.templateName = kTemplate;
  request.adjust = [this](TemplateObjects& objects) { adjustTemplate(objects); };
  request.withoutAsking = withoutAskingBox_->isChecked();
  request.nothingToPrint = nobodyMarkedText();
  // nobodyMarkedText() is passed as the request's nothingToPrint.
  printReport(request);
}

void ParticipantCertificatesWindow::adjustTemplate(TemplateObjects& objects) {
  // The blank forms are fed by hand, so the print is shifted by the page margins to meet them.
  const double top = marginOf(topMarginEdit_);
  const double left = marginOf(leftMarginEdit_);
  // The top margin is read before the left one, so if both boxes hold bad text the error names the
  // top one. An empty top box becomes 10 and the page gets 10 mm; if the template has no page 1,
  // the margins are read and checked but not applied.
  if (report::ReportPage* page = objects.page(1)) {
    page->topMargin = top;
    page->leftMargin = left;
  }

  // When certificatePlaceTexts gives nothing, the template's own place texts stay as they are;
  // otherwise the school, region and Russia lines are each set only if the template has a memo of
  // that name.
  if (const auto texts = certificatePlaceTexts(withPlaceCountsBox_->isChecked(),
                                               extendedPlacesBox_->isChecked())) {
    const std::pair<QString, QString> placeLines[] = {
        {QStringLiteral("frxDBDataset1PLACEINSCHOOL"), texts->school},
        {QStringLiteral("frxDBDataset1PLACEINUNITEDREGION"), texts->region},
        {QStringLiteral("Memo5"), texts->russia}};
    for (const auto& [name, text] : placeLines)
      if (report::MemoObject* memo = objects.memo(name)) memo->text = text;
  }
  for (const QString& name : kDateItems)
    showAndPrint(objects.object(name), printDateBox_->isChecked());
  // The place in Russia and its caption follow the box together, both visible and printable or
  // neither.
  for (const QString& name : kRussiaItems)
    showAndPrint(objects.object(name), printRussiaPlaceBox_->isChecked());
}

}  // namespace qor::app
