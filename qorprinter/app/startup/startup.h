#pragma once

#include <QString>
#include <QWidget>

#include "app/startup/program_folders.h"
#include "db/login.h"

namespace qor::db {
class ResultsDatabase;
}

namespace qor::app {

class UserDialogs;

// The messages of the first start.
namespace startup_texts {
inline const QString kAskForResults =
    QStringLiteral("Для начала работы необходимо указать файл с результатами (*.qor)");
inline const QString kNoResults = QStringLiteral("Не указан файл с результатами. Завершаю работу.");
inline const QString kRestart =
    QStringLiteral("Данные подгружены. Пожалуйста, перезапустите приложение");
inline const QString kCannotCopy = QStringLiteral(
    "Не удалось открыть файл. Пожалуйста, переустановите приложение на диск, отличный от "
    "системного");
inline const QString kErrorTitle = QStringLiteral("Ошибка");
inline const QString kResultsFilter = QStringLiteral("QOR (*.QOR)");
inline const QString kEnterLogin = QStringLiteral("Введите имя пользователя и пароль для сервера.");
}  // namespace startup_texts

// What the choice of configuration leads to.
enum class ConfigurationChoice {
  Found,          // a configuration file exists: connect and work
  CopiedRestart,  // the results file was copied and configured: connect once, then end
  Cancelled,      // the user gave no file: end without connecting
  CopyFailed,     // neither folder took the copy: end at once
};

// A results file given on the command line counts as a configuration found. Otherwise finds the
// configuration file or, on first use, asks for the results file, copies it beside
// the program (or into the application folder when that fails) without overwriting anything, and
// writes the configuration. Shows the first-start messages. Throws std::runtime_error when a
// configuration file cannot be written.
ConfigurationChoice chooseConfiguration(const ProgramFolders& folders, UserDialogs& dialogs,
                                        QWidget* owner);

// The database name that the configuration gives: the program configuration holds a bare file
// name resolved against the program folder, the application configuration a full path; an
// absolute path or a server name is used as written in either. An empty text when neither file
// exists. A results file given on the command line wins over both.
QString configuredDatabaseName(const ProgramFolders& folders);

// The login that the configuration gives (keys "User" and "Password" beside "Path", in the file
// that gives the path); empty values where it gives none.
db::Login configuredLogin(const ProgramFolders& folders);

// Opens the shared connection. While a server refuses the login, asks the user for another user
// name and password; cancelling that question leaves the refusal thrown.
void openWithLoginPrompt(db::ResultsDatabase& database, UserDialogs& dialogs, QWidget* owner);

}  // namespace qor::app
