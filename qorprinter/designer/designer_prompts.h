#pragma once
// What the designer asks the user outside its own window: which file to open or save, whether
// to save changes, and the errors it reports. The program routes these through its one
// user-dialog seam so that tests can answer them; QtDesignerPrompts asks with plain Qt dialogs.

#include <QString>

class QWidget;

namespace qor::designer {

class DesignerPrompts {
 public:
  enum class FileKind { OpenTemplate, SaveTemplate, OpenPicture };
  enum class Answer { Yes, No, Cancel };

  virtual ~DesignerPrompts() = default;
  // The chosen file; empty when the user cancelled. `filter` uses Qt's syntax
  // ("Шаблон отчёта (*.fr3)").
  virtual QString chooseFile(QWidget* parent, FileKind kind, const QString& title,
                             const QString& filter, const QString& directory) = 0;
  virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
  virtual void showError(QWidget* parent, const QString& text) = 0;
};

class QtDesignerPrompts : public DesignerPrompts {
 public:
  QString chooseFile(QWidget* parent, FileKind kind, const QString& title, const QString& filter,
                     const QString& directory) override;
  Answer askYesNoCancel(QWidget* parent, const QString& text) override;
  void showError(QWidget* parent, const QString& text) override;
};

}  // namespace qor::designer
