#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "db/login.h"

namespace qor::app {

// The question for a user name and password, asked when the server refused the login.
struct LoginRequest {
  QString text;  // why the question is asked (the server's refusal)
  QString user;  // the user name tried, offered again
  QWidget* owner = nullptr;
};

// A modal dialog with the user name and a hidden password; nothing when the user cancels.
std::optional<db::Login> askLoginInDialog(const LoginRequest& request);

}  // namespace qor::app
