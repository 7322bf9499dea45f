#pragma once

#include <QFlags>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

#include "app/dialogs/login_dialog.h"
#include "db/login.h"

class QPrinter;

namespace qor::app {

enum class MessageIcon { None, Information, Warning, Error, Question };

enum class MessageButton { None = 0x0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

struct MessageRequest {
  QString text;
  QString title;
  MessageButtons buttons = MessageButton::Ok;
  MessageIcon icon = MessageIcon::None;
  QPointer<QWidget> owner;
};

struct FileRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString title;
  QString filter;  // Qt filter syntax, e.g. "QOR (*.QOR)"
  QString directory;
  QPointer<QWidget> owner;
};

// The one way every window talks to the user outside its own controls: message boxes, file
// dialogs, the print and page set-up dialogs and the question for a server login. The program uses
// QtUserDialogs; tests put a scripted implementation in its place that answers from a queue and
// records what was asked.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // Shows a modal message box and returns the button pressed.
  virtual MessageButton showMessage(const MessageRequest& request) = 0;
  // Returns the chosen file, or an empty text when the user cancelled.
  virtual QString chooseFile(const FileRequest& request) = 0;
  // Asks for a user name and password; nothing when the user cancelled.
  virtual std::optional<db::Login> askLogin(const LoginRequest& request) = 0;
  // The system print dialog on `printer`: the printer, copies, pages; false when cancelled.
  virtual bool askPrinter(QPrinter& printer, QWidget* owner) = 0;
  // The page set-up dialog on `printer`'s page layout: paper, orientation, margins; false when
  // cancelled.
  virtual bool askPageSetup(QPrinter& printer, QWidget* owner) = 0;

  // Conveniences over showMessage.
  void tell(const QString& text, const QString& title, MessageIcon icon, QWidget* owner = nullptr);
  bool askYesNo(const QString& text, const QString& title, QWidget* owner = nullptr);
  // The application's standard error box: the error's own message under the program's name.
  void showError(const QString& text, QWidget* owner = nullptr);
};

class QtUserDialogs final : public UserDialogs {
 public:
  MessageButton showMessage(const MessageRequest& request) override;
  QString chooseFile(const FileRequest& request) override;
  std::optional<db::Login> askLogin(const LoginRequest& request) override;
  bool askPrinter(QPrinter& printer, QWidget* owner) override;
  bool askPageSetup(QPrinter& printer, QWidget* owner) override;
};

// The title a message box is given for `title`: a message with no title gets a blank title bar,
// not the program's name.
QString boxTitle(const QString& title);

// Title of the application's standard error box.
QString standardErrorTitle();

// The user answered a question by going back to what he was doing (a correction not yet saved):
// the action that asked is abandoned, and nothing more is said.
class ActionWithdrawn : public std::exception {
 public:
  const char* what() const noexcept override { return "action withdrawn by the user"; }
};

// Runs an action of a window; an error that it does not handle itself is shown by the
// application's standard error box and the action is abandoned. An action the user withdrew
// (ActionWithdrawn) is abandoned without a message. Returns false after an error or a withdrawal.
bool runGuarded(UserDialogs& dialogs, QWidget* owner, const std::function<void()>& action);

// The message of an exception thrown by the data-access layer or anything else.
QString errorMessage(const std::exception& error);

}  // namespace qor::app
