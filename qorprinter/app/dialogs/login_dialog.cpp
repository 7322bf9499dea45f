/*
 * Builds and runs the modal login dialog: a wrapped explanation, the user name offered again, a
 * hidden password, and OK and Cancel buttons with their own captions.
 */
#include "app/dialogs/login_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::app {

std::optional<db::Login> askLoginInDialog(const LoginRequest& request) {
  // The dialog lives on the stack and every widget and layout below ends up under it, so all of
  // them are freed when the function returns.
  QDialog dialog(request.owner);
  dialog.setWindowTitle(QStringLiteral("Вход на сервер"));
  auto* text = new QLabel(request.text, &dialog);
  text->setWordWrap(true);
  auto* user = new QLineEdit(request.user, &dialog);
  user->setObjectName(QStringLiteral("UserEdit"));
  auto* password = new QLineEdit(&dialog);
  password->setObjectName(QStringLiteral("PasswordEdit"));
  password->setEchoMode(QLineEdit::Password);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Пользователь:"), user);
  fields->addRow(QStringLiteral("Пароль:"), password);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Войти"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  (request.user.isEmpty() ? user : password)->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The user name is trimmed of surrounding blanks; the password is returned exactly as typed.
  return db::Login{user->text().trimmed(), password->text()};
}

}  // namespace qor::app
