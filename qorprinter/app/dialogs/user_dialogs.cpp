#include "app/dialogs/user_dialogs.h"

#include <QMessageBox>

#include "db/database_error.h"
#include "db/engine_lifetime.h"
#include "preview/preview_prompts.h"
#include "preview/russian_file_dialog.h"

namespace qor::app {

void UserDialogs::tell(const QString& text, const QString& title, MessageIcon icon,
                       QWidget* owner) {
  showMessage({text, title, MessageButton::Ok, icon, owner});
}

bool UserDialogs::askYesNo(const QString& text, const QString& title, QWidget* owner) {
  return showMessage({text, title, MessageButton::Yes | MessageButton::No, MessageIcon::Question,
                      owner}) == MessageButton::Yes;
}

void UserDialogs::showError(const QString& text, QWidget* owner) {
  tell(text, standardErrorTitle(), MessageIcon::Error, owner);
}

QString standardErrorTitle() {
  return QStringLiteral("QorPrinter");
}

QString errorMessage(const std::exception& error) {
  if (auto* dbError = dynamic_cast<const db::DatabaseError*>(&error)) return dbError->message();
  return QString::fromUtf8(error.what());
}

bool runGuarded(UserDialogs& dialogs, QWidget* owner, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const ActionWithdrawn&) {
    return false;
  } catch (const std::exception& error) {
    dialogs.showError(errorMessage(error), owner);
    return false;
  }
}

QString boxTitle(const QString& title) {
  // Qt's X11 and Wayland window code puts the program's name in place of an empty title before
  // the window manager sees it (window managers themselves show an empty title bar). A single
  // blank is not empty, so the title bar stays blank as the message asks.
  return title.isEmpty() ? QStringLiteral(" ") : title;
}

namespace {
// Once the program has been asked to end (a desktop logging out), nobody is there to answer: a
// dialog opened then would keep the program from ending. Questions get no answer, which every
// caller takes as No or Cancel.
bool ending() {
  return db::EngineLifetime::terminationSignal() != 0;
}

// A dialog is placed over its owner; during start-up the owner (the main window) is not shown
// yet and lies in the screen's corner, so the dialog is centred on the screen instead.
QWidget* placingOwner(QWidget* owner) {
  return owner && owner->isVisible() ? owner : nullptr;
}
}  // namespace

MessageButton QtUserDialogs::showMessage(const MessageRequest& request) {
  if (ending()) return MessageButton::None;
  QMessageBox box(placingOwner(request.owner));
  box.setText(request.text);
  box.setWindowTitle(boxTitle(request.title));
  switch (request.icon) {
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageIcon::None:
      break;
  }
  struct Pair {
    MessageButton ours;
    QMessageBox::StandardButton qt;
  };
  static constexpr Pair kButtons[] = {{MessageButton::Ok, QMessageBox::Ok},
                                      {MessageButton::Yes, QMessageBox::Yes},
                                      {MessageButton::No, QMessageBox::No},
                                      {MessageButton::Cancel, QMessageBox::Cancel}};
  QMessageBox::StandardButtons buttons;
  for (const Pair& pair : kButtons)
    if (request.buttons.testFlag(pair.ours)) buttons |= pair.qt;
  box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const Pair& pair : kButtons)
    if (pair.qt == pressed) return pair.ours;
  return MessageButton::None;
}

QString QtUserDialogs::chooseFile(const FileRequest& request) {
  if (ending()) return {};
  return preview::askFileName(placingOwner(request.owner),
                              request.kind == FileRequest::Kind::Save
                                  ? preview::FileDialogMode::Save
                                  : preview::FileDialogMode::Open,
                              request.title, request.directory, request.filter);
}

std::optional<db::Login> QtUserDialogs::askLogin(const LoginRequest& request) {
  if (ending()) return std::nullopt;
  return askLoginInDialog(request);
}

bool QtUserDialogs::askPrinter(QPrinter& printer, QWidget* owner) {
  return preview::showPrintDialog(owner, printer);
}

bool QtUserDialogs::askPageSetup(QPrinter& printer, QWidget* owner) {
  return preview::showPageSetupDialog(owner, printer);
}

}  // namespace qor::app
