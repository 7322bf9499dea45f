#include "form1_window.h"

#include "field_link.h"
#include "program_windows.h"
#include "window_style.h"

namespace qor::app {
namespace {

QLineEdit* makeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  return edit;
}

}  // namespace

TForm1::TForm1(ProgramWindows& windows)
    : QWidget(nullptr),
      SEdit(makeEdit(this, "SEdit")),
      NEdit(makeEdit(this, "NEdit")),
      windows_(windows),
      data_(new Form1Data(this)) {
  setObjectName(QStringLiteral("Form1"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Редактирование данных"));
  setFont(tahoma(11));
  makeFixedWindow(this, 746, 641, /*minimiseBox=*/false);
}

void TForm1::bindParticipantEdits() {
  if (SEdit->findChild<FieldLink*>()) return;
  new FieldLink(SEdit, data_->IBQuery1, QStringLiteral("Surname"));
  new FieldLink(NEdit, data_->IBQuery1, QStringLiteral("Name"));
}

}  // namespace qor::app
