#pragma once
// The report designer asks its questions (files to open and save, saving changes, errors)
// through the program's one user-dialog seam.

#include "designer_prompts.h"

namespace qor::app {

class UserDialogs;

class DesignerDialogs final : public designer::DesignerPrompts {
 public:
  explicit DesignerDialogs(UserDialogs& dialogs) : dialogs_(dialogs) {}

  QString chooseFile(QWidget* parent, FileKind kind, const QString& title, const QString& filter,
                     const QString& directory) override;
  Answer askYesNoCancel(QWidget* parent, const QString& text) override;
  void showError(QWidget* parent, const QString& text) override;

 private:
  UserDialogs& dialogs_;
};

}  // namespace qor::app
