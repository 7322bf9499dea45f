/*
 * Builds the data-editing window from two tab pages. One page holds three large name boxes bound
 * to the region, municipality and school data sets. The other holds the participants grid, its
 * navigator and the surname and first-name boxes. Each of the four data sets is a query paired
 * with its own update object, made in the initializer list so that every page can bind to it.
 * wireEvents routes typing, scrolling, cancelling, closing and failed posts into the two pending
 * flags, and routes the buttons to the save and cancel methods. Column lengths are read through
 * the session's read transaction.
 */
#include "app/windows/data_editing_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/session/results_session.h"
#include "app/widgets/data_grid.h"
#include "app/widgets/data_navigator.h"
#include "app/widgets/field_link.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/column_sizes.h"
#include "db/statements.h"
#include "db/update_object.h"

namespace qor::app {
namespace {

namespace sql = db::statements;

// A data set of the window written back through its own update object.
db::Query* makeEditedQuery(QObject* owner, const ResultsSession& session, const char* name,
                           const QString& select, const char* updateName, const QString& update) {
  // The query is named by the first name and selects with the given statement, with the window as
  // its owner.
  db::Query* query = session.makeQuery(owner, QLatin1String(name), {select});
  // Every data set gets its own update object built from its own update statement, so a post on
  // one data set writes only through that statement.
  query->setUpdateObject(new db::UpdateObject(update, QLatin1String(updateName), owner));
  return query;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  // The shared minimum size gives every Save and Cancel button the same footprint whatever its
  // caption.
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
  // The stretch goes in before the buttons, so it takes the spare width and pushes the pair to the
  // right.
  row->addStretch();
  row->addWidget(save);
  row->addWidget(cancel);
  return row;
}

}  // namespace

// The four data sets are const pointers, so they can only be made here. Being made before any page
// is built, they already exist when the name boxes, grid and navigator bind to them.
DataEditingWindow::DataEditingWindow(ProgramWindows& windows)
    : QWidget(nullptr),
      windows_(windows),
      participants_(makeEditedQuery(this, windows.session(), "IBQuery1", sql::kParticipants,
                                    "IBUpdateSQLW1", sql::kParticipantsUpdate)),
      region_(makeEditedQuery(this, windows.session(), "IBQuery2", sql::kRegion, "IBUpdateSQLW2",
                              sql::kRegionUpdate)),
      municipality_(makeEditedQuery(this, windows.session(), "IBQuery3", sql::kMunicipality,
                                    "IBUpdateSQLW3", sql::kMunicipalityUpdate)),
      school_(makeEditedQuery(this, windows.session(), "IBQuery4", sql::kSchool, "IBUpdateSQLW4",
                              sql::kSchoolUpdate)) {
  // The window's object name is "Form1", and its size is fixed at 746 by 641.
  setUpFixedWindow(this, {"Form1", edit_texts::kCaption, 746, 641});

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  // Both tabs always fit, so no scroll arrows are needed.
  pages_->setUsesScrollButtons(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(pages_);
  // The school page is added first, so it is tab 0 ("ОО") and the participants are tab 1.
  buildSchoolPage();
  buildParticipantsPage();
  // The participants are what the user comes for; afterwards the page last shown stays.
  pages_->setCurrentWidget(participantsPage_);
  // Nothing is typed before the file is read, whether or not reading it works.
  setParticipantPending(false);
  // The school flag starts off for the same reason as the participant flag.
  setSchoolPending(false);
  // Wiring has to come after both pages are built, because it connects to the boxes and buttons
  // created there, which are null before.
  wireEvents();
}

void DataEditingWindow::buildSchoolPage() {
  schoolPage_ = new QWidget;
  schoolPage_->setObjectName(QStringLiteral("TabSheet1"));
  pages_->addTab(schoolPage_, QStringLiteral("ОО"));
  auto* page = new QVBoxLayout(schoolPage_);
  page->setContentsMargins(16, 16, 16, 16);
  page->setSpacing(16);
  // The names are printed on every form, so their boxes use a large font.
  auto addNameBox = [&](const char* boxName, const QString& title, const char* editName,
                        db::Query* query, const QString& field) {
    auto* box = new QGroupBox(title, schoolPage_);
    box->setObjectName(QLatin1String(boxName));
    QLineEdit* edit = makeEdit(box, editName);
    // The large font size is passed to tahoma, the same helper the main window uses for its
    // labels.
    edit->setFont(tahoma(16));
    // The link is made with the box as its first argument; it binds the box to the given field of
    // the data set.
    new FieldLink(edit, query, field);
    (new QVBoxLayout(box))->addWidget(edit);
    page->addWidget(box);
    return edit;
  };
  // The fields are named in upper case here, while limitEditsToColumns names the matching table
  // columns in mixed case.
  regionEdit_ = addNameBox("GroupBox1", QStringLiteral("Регион"), "DBEdit1", region_,
                           QStringLiteral("NAME_REGION"));
  municipalityEdit_ = addNameBox("GroupBox2", QStringLiteral("Муниципальное образование/Район"),
                                 "DBEdit2", municipality_, QStringLiteral("NAME_OBLAST"));
  schoolEdit_ = addNameBox("GroupBox3", QStringLiteral("Наименование ОО"), "DBEdit3", school_,
                           QStringLiteral("NAME_SCHOOL"));
  saveSchoolButton_ = makeButton(schoolPage_, "Button3", QStringLiteral("Сохранить"));
  cancelSchoolButton_ = makeButton(schoolPage_, "Button4", QStringLiteral("Отмена"));
  page->addLayout(saveCancelRow(saveSchoolButton_, cancelSchoolButton_));
  // The trailing stretch keeps the boxes and buttons packed at the top of the page.
  page->addStretch();
}

void DataEditingWindow::buildParticipantsPage() {
  participantsPage_ = new QWidget;
  participantsPage_->setObjectName(QStringLiteral("TabSheet2"));
  pages_->addTab(participantsPage_, QStringLiteral("Участники"));
  auto* page = new QVBoxLayout(participantsPage_);

  // Each pair is a field name and a column title. By their order, the hidden ID is position 0, the
  // surname is 1 and the first name is 2, which the widths below rely on.
  participantsGrid_ = new DataGrid(participants_,
                                   {{QStringLiteral("ID"), QStringLiteral("ID")},
                                    {QStringLiteral("SURNAME"), QStringLiteral("Фамилия")},
                                    {QStringLiteral("Name"), QStringLiteral("Имя")},
                                    {QStringLiteral("Class"), QStringLiteral("Класс")}},
                                   windows_.dialogs(), participantsPage_);
  participantsGrid_->setObjectName(QStringLiteral("DBGridEh1"));
  participantsGrid_->setFieldHidden(QStringLiteral("ID"), true);
  participantsGrid_->setColumnWidth(1, 260);
  participantsGrid_->setColumnWidth(2, 200);
  // Stretch factor 1 gives the grid all the height the navigator and the box below do not take.
  page->addWidget(participantsGrid_, 1);

  // The navigator moves over the same participants data set as the grid, so either one changes the
  // row the boxes show.
  navigator_ = new DataNavigator(participants_, windows_.dialogs(), participantsPage_);
  navigator_->setObjectName(QStringLiteral("DBNavigator1"));
  navigator_->setFixedHeight(25);
  page->addWidget(navigator_);

  auto* box = new QGroupBox(QStringLiteral("Данные участника"), participantsPage_);
  box->setObjectName(QStringLiteral("GroupBox4"));
  auto* fields = new QGridLayout(box);
  surnameEdit_ = makeEdit(box, "SEdit");
  firstNameEdit_ = makeEdit(box, "NEdit");
  fields->addWidget(new QLabel(QStringLiteral("Фамилия"), box), 0, 0);
  fields->addWidget(surnameEdit_, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Имя"), box), 1, 0);
  fields->addWidget(firstNameEdit_, 1, 1);
  saveParticipantButton_ = makeButton(box, "Button1", QStringLiteral("Сохранить"));
  cancelParticipantButton_ = makeButton(box, "Button2", QStringLiteral("Отмена"));
  // The button row sits on grid row 2 and spans both the label column and the box column.
  fields->addLayout(saveCancelRow(saveParticipantButton_, cancelParticipantButton_), 2, 0, 1, 2);
  page->addWidget(box);
}

void DataEditingWindow::wireEvents() {
  for (QLineEdit* edit : {surnameEdit_, firstNameEdit_})
    connect(edit, &QLineEdit::textEdited, this, [this] { setParticipantPending(true); });
  for (QLineEdit* edit : {regionEdit_, municipalityEdit_, schoolEdit_})
    connect(edit, &QLineEdit::textEdited, this, [this] { setSchoolPending(true); });

  for (db::Query* dataSet : {participants_, region_, municipality_, school_}) {
    // A scroll on any of the four data sets clears only the participant flag; the school flag is
    // untouched.
    connect(dataSet, &db::Query::scrolled, this, [this] { setParticipantPending(false); });
    // The data set is captured by value, so beforePost learns which of the four is about to write.
    connect(dataSet, &db::Query::aboutToPost, this, [this, dataSet] { beforePost(dataSet); });
  }
  // A change that is gone (cancelled, or discarded with the rows when the shared connection
  // closed) is no longer pending.
  for (auto signal : {&db::Query::cancelled, &db::Query::closed})
    connect(participants_, signal, this, [this] { setParticipantPending(false); });
  // Whichever way a save was asked for (the button, a question, the navigator, a move in the
  // grid), a failed one leaves its edit to be saved again or cancelled.
  connect(participants_, &db::Query::postFailed, this, [this] { setParticipantPending(true); });
  // A failed post of any of the three school data sets leaves the school page pending.
  for (db::Query* dataSet : {region_, municipality_, school_})
    connect(dataSet, &db::Query::postFailed, this, [this] { setSchoolPending(true); });
  for (db::Query* dataSet : {region_, municipality_, school_})
    connect(dataSet, &db::Query::closed, this, [this] {
      // A closed school data set clears the flag only when none of the three still holds a change.
      // For example, closing region while school is modified keeps the flag on.
      if (!region_->isModified() && !municipality_->isModified() && !school_->isModified())
        setSchoolPending(false);
    });

  connect(saveParticipantButton_, &QPushButton::clicked, this, &DataEditingWindow::saveParticipant);
  connect(cancelParticipantButton_, &QPushButton::clicked, this,
          &DataEditingWindow::cancelParticipant);
  connect(saveSchoolButton_, &QPushButton::clicked, this, &DataEditingWindow::saveSchool);
  connect(cancelSchoolButton_, &QPushButton::clicked, this, &DataEditingWindow::cancelSchool);
  // Any switch of tab, whether by the user or by the program, goes through onPageChanged.
  connect(pages_, &QTabWidget::currentChanged, this, &DataEditingWindow::onPageChanged);
}

void DataEditingWindow::bindParticipantEdits() {
  // A second call returns at once, because a link made here is a child of the surname box. Both
  // links are made together, so checking one box covers both.
  if (surnameEdit_->findChild<FieldLink*>()) return;
  // The fields are named "Surname" and "Name", in a different case from the grid's "SURNAME".
  new FieldLink(surnameEdit_, participants_, QStringLiteral("Surname"));
  new FieldLink(firstNameEdit_, participants_, QStringLiteral("Name"));
}

void DataEditingWindow::limitEditsToColumns() {
  struct Limited {
    QLineEdit* edit;
    const char* table;
    const char* column;
  };
  // The columns the update statements write.
  const Limited limited[] = {{surnameEdit_, "Answers", "Surname"},
                             {firstNameEdit_, "Answers", "Name"},
                             {regionEdit_, "Region", "Name_Region"},
                             {municipalityEdit_, "Oblast", "Name_Oblast"},
                             {schoolEdit_, "Schools", "Name_School"}};
  // One read transaction serves the lookups for all five columns.
  db::Transaction& read = *windows_.session().readTransaction();
  for (const auto& [edit, table, column] : limited) {
    // A result of 0 or less counts as unknown; a column of length 40, for example, caps its box at
    // 40 characters.
    const int length = db::textColumnLength(read, QLatin1String(table), QLatin1String(column));
    // A column of unknown length leaves the box as long as a box can be.
    edit->setMaxLength(length > 0 ? length : 32767);
  }
}

}  // namespace qor::app
