#pragma once

#include <QQueue>
#include <QString>
#include <QVector>

#include "app/dialogs/user_dialogs.h"

namespace qor::test {

// Stands in for the user: answers message boxes and file dialogs from queues and records what
// was asked. A message box with no queued answer gets Ok when it offers Ok, otherwise No (or
// Cancel); a file dialog or a login question with no queued answer is cancelled.
class ScriptedUserDialogs final : public app::UserDialogs {
 public:
  app::MessageButton showMessage(const app::MessageRequest& request) override;
  QString chooseFile(const app::FileRequest& request) override;
  std::optional<db::Login> askLogin(const app::LoginRequest& request) override;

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
};

}  // namespace qor::test
