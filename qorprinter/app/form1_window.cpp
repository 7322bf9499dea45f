/*
 * Builds the data-editing window: a two-page tab control. One page holds three school name boxes;
 * the other holds a participants grid, a navigator, and surname and first-name edits. The
 * constructor creates the window's data first, then both pages, then the signal wiring, because
 * the wiring needs every widget and data set to exist. Typing in an edit enables that page's save
 * and cancel pair; scrolling, cancelling or closing the data sets disables the pair again. Clicks
 * and tab changes go to the event handlers.
 */
#include "form1_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data_grid.h"
#include "data_navigator.h"
#include "field_link.h"
#include "program_windows.h"
#include "window_style.h"

namespace qor::app {
namespace {

// Names are Latin-1 C strings; each button is at least 100 by 30 pixels whatever its caption.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setMinimumSize(100, 30);
  return button;
}

QLineEdit* makeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  return edit;
}

// A "Сохранить"/"Отмена" pair at the right edge of a row.
QHBoxLayout* saveCancelRow(QPushButton* save, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(save);
  row->addWidget(cancel);
  return row;
}

}  // namespace

TForm1::TForm1(ProgramWindows& windows)
    : QWidget(nullptr), windows_(windows), data_(new Form1Data(this)) {
  setObjectName(QStringLiteral("Form1"));
  // Closing this window does not make the application quit, even when no other window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(edit_texts::kCaption);
  setFont(tahoma(11));
  makeFixedWindow(this, 746, 641, /*minimiseBox=*/false);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setUsesScrollButtons(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(PageControl1);
  // The school page is added first and so becomes the first tab; the participants page is second.
  buildSchoolPage();
  buildParticipantsPage();
  // The participants are what the user comes for; afterwards the page last shown stays.
  PageControl1->setCurrentWidget(TabSheet2);
  // Wiring comes last: it connects the edits, buttons and data sets made by the two builders.
  wireEvents();
}

void TForm1::buildSchoolPage() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  PageControl1->addTab(TabSheet1, QStringLiteral("ОО"));
  auto* page = new QVBoxLayout(TabSheet1);
  page->setContentsMargins(16, 16, 16, 16);
  page->setSpacing(16);
  // The names are printed on every form, so their boxes use a large font.
  auto addNameBox = [&](const char* boxName, const QString& title, const char* editName,
                        db::Query* query, const QString& field, QGroupBox*& box, QLineEdit*& edit) {
    box = new QGroupBox(title, TabSheet1);
    box->setObjectName(QLatin1String(boxName));
    edit = makeEdit(box, editName);
    edit->setFont(tahoma(16));
    // Each name edit is bound to one field of its own data set: the region, municipality or
    // school.
    new FieldLink(edit, query, field);
    (new QVBoxLayout(box))->addWidget(edit);
    page->addWidget(box);
  };
  addNameBox("GroupBox1", QStringLiteral("Регион"), "DBEdit1", data_->IBQuery2,
             QStringLiteral("NAME_REGION"), GroupBox1, DBEdit1);
  addNameBox("GroupBox2", QStringLiteral("Муниципальное образование/Район"), "DBEdit2",
             data_->IBQuery3, QStringLiteral("NAME_OBLAST"), GroupBox2, DBEdit2);
  addNameBox("GroupBox3", QStringLiteral("Наименование ОО"), "DBEdit3", data_->IBQuery4,
             QStringLiteral("NAME_SCHOOL"), GroupBox3, DBEdit3);
  Button3 = makeButton(TabSheet1, "Button3", QStringLiteral("Сохранить"));
  Button4 = makeButton(TabSheet1, "Button4", QStringLiteral("Отмена"));
  page->addLayout(saveCancelRow(Button3, Button4));
  page->addStretch();
}

void TForm1::buildParticipantsPage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Участники"));
  auto* page = new QVBoxLayout(TabSheet2);

  DBGridEh1 = new DataGrid(data_->IBQuery1,
                           {{QStringLiteral("ID"), QStringLiteral("ID")},
                            {QStringLiteral("SURNAME"), QStringLiteral("Фамилия")},
                            {QStringLiteral("Name"), QStringLiteral("Имя")},
                            {QStringLiteral("Class"), QStringLiteral("Класс")}},
                           windows_.dialogs(), TabSheet2);
  DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
  DBGridEh1->setFieldHidden(QStringLiteral("ID"), true);
  // Column indices follow the list above: 1 is the surname and 2 the first name, widened to 260
  // and 200.
  DBGridEh1->setColumnWidth(1, 260);
  DBGridEh1->setColumnWidth(2, 200);
  page->addWidget(DBGridEh1, 1);

  DBNavigator1 = new DataNavigator(data_->IBQuery1, windows_.dialogs(), TabSheet2);
  DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
  DBNavigator1->setFixedHeight(25);
  page->addWidget(DBNavigator1);

  GroupBox4 = new QGroupBox(QStringLiteral("Данные участника"), TabSheet2);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* fields = new QGridLayout(GroupBox4);
  // SEdit and NEdit are not bound to fields here; bindParticipantEdits binds them.
  SEdit = makeEdit(GroupBox4, "SEdit");
  NEdit = makeEdit(GroupBox4, "NEdit");
  fields->addWidget(new QLabel(QStringLiteral("Фамилия"), GroupBox4), 0, 0);
  fields->addWidget(SEdit, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Имя"), GroupBox4), 1, 0);
  fields->addWidget(NEdit, 1, 1);
  Button1 = makeButton(GroupBox4, "Button1", QStringLiteral("Сохранить"));
  Button2 = makeButton(GroupBox4, "Button2", QStringLiteral("Отмена"));
  fields->addLayout(saveCancelRow(Button1, Button2), 2, 0, 1, 2);
  page->addWidget(GroupBox4);
}

void TForm1::wireEvents() {
  // textEdited fires only for the user's typing, not for text set by code, so values the data sets
  // put into the edits leave the buttons off.
  for (QLineEdit* edit : {SEdit, NEdit})
    connect(edit, &QLineEdit::textEdited, this, [this] { setParticipantPending(true); });
  for (QLineEdit* edit : {DBEdit1, DBEdit2, DBEdit3})
    connect(edit, &QLineEdit::textEdited, this, [this] { setSchoolPending(true); });

  const Form1Data& d = *data_;
  for (db::Query* dataSet : {d.IBQuery1, d.IBQuery2, d.IBQuery3, d.IBQuery4}) {
    // A row change in any of the four data sets, including the school ones, disables the
    // participant pair.
    connect(dataSet, &db::Query::scrolled, this, [this] { setParticipantPending(false); });
    // Every post of any of the four data sets first passes through BeforePost, which may ask about
    // saving and abort the post.
    connect(dataSet, &db::Query::aboutToPost, this, [this, dataSet] { BeforePost(dataSet); });
  }
  // A change that is gone (cancelled, or discarded with the rows when the shared connection
  // closed) is no longer pending.
  for (auto signal : {&db::Query::cancelled, &db::Query::closed})
    connect(d.IBQuery1, signal, this, [this] { setParticipantPending(false); });
  // The school pair is disabled on close only when none of the three name data sets still holds a
  // modification.
  for (db::Query* dataSet : {d.IBQuery2, d.IBQuery3, d.IBQuery4})
    connect(dataSet, &db::Query::closed, this, [this] {
      const Form1Data& names = *data_;
      if (!names.IBQuery2->isModified() && !names.IBQuery3->isModified() &&
          !names.IBQuery4->isModified())
        setSchoolPending(false);
    });

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
}

// Binds the surname and first-name edits to IBQuery1 once; a FieldLink already found under SEdit
// means the binding is done, so repeated calls add no second link.
void TForm1::bindParticipantEdits() {
  if (SEdit->findChild<FieldLink*>()) return;
  new FieldLink(SEdit, data_->IBQuery1, QStringLiteral("Surname"));
  new FieldLink(NEdit, data_->IBQuery1, QStringLiteral("Name"));
}

}  // namespace qor::app
