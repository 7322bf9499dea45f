#pragma once

#include <QQueue>
#include <QString>
#include <QVector>
#include <functional>

#include "app/dialogs/user_dialogs.h"

namespace qor::test {

// Stands in for the user: answers message boxes and file dialogs from queues and records what
// was asked. A message box with no queued answer gets Ok when it offers Ok, otherwise No (or
// Cancel); a file dialog, a login question, a print or page set-up dialog with no queued answer
// is cancelled. A print or page set-up answer is a step that sets up the printer as the user
// would in the dialog.
class ScriptedUserDialogs final : public app::UserDialogs {
 public:
  app::MessageButton showMessage(const app::MessageRequest& request) override;
  QString chooseFile(const app::FileRequest& request) override;
  std::optional<db::Login> askLogin(const app::LoginRequest& request) override;
  bool askPrinter(QPrinter& printer, QWidget* owner) override;
  bool askPageSetup(QPrinter& printer, QWidget* owner) override;

  void answer(app::MessageButton button) { answers.enqueue(button); }
  void pickFile(const QString& path) { files.enqueue(path); }
  void giveLogin(const db::Login& login) { logins.enqueue(login); }

  // The texts of the messages shown, in order.
  QStringList messageTexts() const;

  QQueue<app::MessageButton> answers;
  QQueue<QString> files;
  QVector<app::MessageRequest> messages;
  QVector<app::FileRequest> fileRequests;
  QQueue<db::Login> logins;
  QVector<app::LoginRequest> loginRequests;
  using PrinterStep = std::function<void(QPrinter&)>;
  QQueue<PrinterStep> printerAnswers, pageSetupAnswers;
  int printerRequests = 0, pageSetupRequests = 0;
};

}  // namespace qor::test
