/*
 * Answers the designer's questions with standard dialogs. File choice goes through the program's
 * own file dialog in open or save mode. Yes/no/cancel questions, errors and notices use
 * QMessageBox.
 */
#include "designer_prompts.h"

#include "preview/russian_file_dialog.h"

#include <QMessageBox>

namespace qor::designer {

QString QtDesignerPrompts::chooseFile(QWidget* parent, FileKind kind, const QString& title,
                                      const QString& filter, const QString& directory) {
  // Only SaveTemplate opens the dialog in save mode; OpenTemplate and OpenPicture both open it for
  // reading. askFileName takes the folder before the filter.
  return preview::askFileName(parent,
                              kind == FileKind::SaveTemplate ? preview::FileDialogMode::Save
                                                             : preview::FileDialogMode::Open,
                              title, directory, filter);
}

DesignerPrompts::Answer QtDesignerPrompts::askYesNoCancel(QWidget* parent, const QString& text) {
  switch (QMessageBox::question(parent, QString(), text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Any result other than Yes or No, such as Cancel or the box being dismissed, counts as
    // Cancel.
    default:
      return Answer::Cancel;
  }
}

void QtDesignerPrompts::showError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
}

void QtDesignerPrompts::showInformation(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QString(), text);
}

}  // namespace qor::designer
