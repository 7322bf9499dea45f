#pragma once
// Answers the designer's questions from a script and records what was asked. The print preview's
// questions go to plain Qt dialogs, which the tests never reach.

#include "designer_prompts.h"
#include "preview/preview_prompts.h"

#include <QQueue>
#include <QStringList>

namespace qor::designer::test_support {

class ScriptedDesignerPrompts : public DesignerPrompts {
 public:
  QString chooseFile(QWidget*, FileKind kind, const QString&, const QString& filter,
                     const QString&) override;
  Answer askYesNoCancel(QWidget*, const QString& text) override;
  void showError(QWidget*, const QString& text) override;
  void showInformation(QWidget*, const QString& text) override;

  QQueue<QString> files;    // answers to file dialogs; empty text: cancelled
  QQueue<Answer> answers;   // answers to yes/no/cancel questions
  QStringList fileFilters;  // filters of the file dialogs shown
  QStringList fileFolders;  // the folders they started in
  QStringList questions;
  QStringList errors;
  QStringList notes;  // what showInformation told
  preview::QtPreviewPrompts previewPrompts;
};

}  // namespace qor::designer::test_support
