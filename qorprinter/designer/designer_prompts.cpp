#include "designer_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace qor::designer {

QString QtDesignerPrompts::chooseFile(QWidget* parent, FileKind kind, const QString& title,
                                      const QString& filter, const QString& directory) {
  if (kind == FileKind::SaveTemplate)
    return QFileDialog::getSaveFileName(parent, title, directory, filter);
  return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

DesignerPrompts::Answer QtDesignerPrompts::askYesNoCancel(QWidget* parent, const QString& text) {
  switch (QMessageBox::question(parent, QString(), text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

void QtDesignerPrompts::showError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
}

}  // namespace qor::designer
