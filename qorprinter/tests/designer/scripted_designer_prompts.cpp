/*
 * Answers the designer's prompts from the queues of ScriptedDesignerPrompts and appends what each
 * prompt showed (its text, or a file dialog's filter and folder) to its lists, so tests can check
 * what was asked.
 */
#include "scripted_designer_prompts.h"

namespace qor::designer::test_support {

QString ScriptedDesignerPrompts::chooseFile(QWidget*, FileKind, const QString&,
                                            const QString& filter, const QString& directory) {
  fileFilters.append(filter);
  fileFolders.append(directory);
  return files.isEmpty() ? QString() : files.dequeue();
}

DesignerPrompts::Answer ScriptedDesignerPrompts::askYesNoCancel(QWidget*, const QString& text) {
  questions.append(text);
  // An unscripted question is cancelled rather than answered yes or no.
  return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

void ScriptedDesignerPrompts::showError(QWidget*, const QString& text) {
  errors.append(text);
}

void ScriptedDesignerPrompts::showInformation(QWidget*, const QString& text) {
  notes.append(text);
}

}  // namespace qor::designer::test_support
