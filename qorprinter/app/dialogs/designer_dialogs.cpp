/*
 * Adapts the report designer's prompts to the user-dialog seam. Each call builds a request for the
 * seam and maps the seam's answer back to the designer's own terms.
 */
#include "app/dialogs/designer_dialogs.h"

#include "app/dialogs/user_dialogs.h"

namespace qor::app {

QString DesignerDialogs::chooseFile(QWidget* parent, FileKind kind, const QString& title,
                                    const QString& filter, const QString& directory) {
  FileRequest request;
  // Only SaveTemplate asks for a save dialog; every other file kind gets an open dialog.
  request.kind = kind == FileKind::SaveTemplate ? FileRequest::Kind::Save : FileRequest::Kind::Open;
  request.title = title;
  request.filter = filter;
  request.directory = directory;
  request.owner = parent;
  return dialogs_.chooseFile(request);
}

DesignerDialogs::Answer DesignerDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
  const MessageButton pressed = dialogs_.showMessage(
      {text, QString(), MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
       MessageIcon::Question, parent});
  if (pressed == MessageButton::Yes) return Answer::Yes;
  if (pressed == MessageButton::No) return Answer::No;
  // Any other result counts as Cancel, including None when no box could be shown because the
  // program is ending.
  return Answer::Cancel;
}

void DesignerDialogs::showError(QWidget* parent, const QString& text) {
  dialogs_.showError(text, parent);
}

}  // namespace qor::app
