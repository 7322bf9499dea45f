/*
 * Answers each user-dialog request from its matching queue and records the request, so a test
 * queues its answers beforehand and checks afterwards what was asked.
 */
#include "scripted_user_dialogs.h"

namespace qor::test {

using app::MessageButton;

app::MessageButton ScriptedUserDialogs::showMessage(const app::MessageRequest& request) {
  messages.push_back(request);
  if (!answers.isEmpty()) return answers.dequeue();
  // Fallback order is Ok, then No, then Cancel: a Yes|No box gets No, and a box offering none of
  // the three gets None.
  for (MessageButton fallback : {MessageButton::Ok, MessageButton::No, MessageButton::Cancel})
    if (request.buttons.testFlag(fallback)) return fallback;
  return MessageButton::None;
}

QString ScriptedUserDialogs::chooseFile(const app::FileRequest& request) {
  fileRequests.push_back(request);
  return files.isEmpty() ? QString() : files.dequeue();
}

std::optional<db::Login> ScriptedUserDialogs::askLogin(const app::LoginRequest& request) {
  loginRequests << request;
  if (logins.isEmpty()) return std::nullopt;
  return logins.dequeue();
}

bool ScriptedUserDialogs::askPrinter(QPrinter& printer, QWidget*) {
  ++printerRequests;
  // The request is counted even when it is cancelled; a queued step sets up the printer and counts
  // as the user accepting the dialog.
  if (printerAnswers.isEmpty()) return false;
  printerAnswers.dequeue()(printer);
  return true;
}

bool ScriptedUserDialogs::askPageSetup(QPrinter& printer, QWidget*) {
  ++pageSetupRequests;
  if (pageSetupAnswers.isEmpty()) return false;
  pageSetupAnswers.dequeue()(printer);
  return true;
}

QStringList ScriptedUserDialogs::messageTexts() const {
  QStringList texts;
  for (const app::MessageRequest& m : messages) texts << m.text;
  return texts;
}

}  // namespace qor::test
