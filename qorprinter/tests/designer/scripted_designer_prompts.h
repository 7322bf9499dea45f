#pragma once
// Answers the designer's questions from a script and records what was asked, and installs
// itself for the lifetime of a test.

#include "designer_prompts.h"

#include <QQueue>
#include <QStringList>

namespace qor::designer::test_support {

class ScriptedDesignerPrompts : public DesignerPrompts {
 public:
  ScriptedDesignerPrompts() { setDesignerPrompts(this); }
  ~ScriptedDesignerPrompts() override { setDesignerPrompts(nullptr); }

  QString chooseFile(QWidget*, FileKind kind, const QString&, const QString& filter,
                     const QString&) override;
  Answer askYesNoCancel(QWidget*, const QString& text) override;
  void showError(QWidget*, const QString& text) override;

  QQueue<QString> files;    // answers to file dialogs; empty text: cancelled
  QQueue<Answer> answers;   // answers to yes/no/cancel questions
  QStringList fileFilters;  // filters of the file dialogs shown
  QStringList questions;
  QStringList errors;
};

}  // namespace qor::designer::test_support
