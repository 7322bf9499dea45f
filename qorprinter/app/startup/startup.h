#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "app/startup/program_folders.h"
#include "db/login.h"

namespace qor::db {
class DatabaseError;
}  // namespace qor::db

namespace qor::app {

class ResultsSession;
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
// A picked file that is not a results file the program can open.
inline const QString kPickAnother = QStringLiteral("Выберите другой файл с результатами.");
// The configured file cannot be opened: the user is led to choosing a file.
inline const QString kChooseAgain = QStringLiteral("Укажите файл с результатами заново.");
// %1 the results file, %2 the per-user folder where the copy goes.
inline const QString kOfferCopy = QStringLiteral(
    "Файл результатов «%1» доступен только для чтения, а программе нужно записывать в него "
    "исправления и отметки для печати.\n\nРаботать с копией этого файла в папке «%2»? Исходный "
    "файл останется без изменений.");
}  // namespace startup_texts

// What the choice of configuration leads to.
enum class ConfigurationChoice {
  Found,          // a configuration file exists: connect and work
  CopiedRestart,  // the results file was copied and configured: connect once, then end
  Cancelled,      // the user gave no file: end without connecting
  CopyFailed,     // neither folder took the copy: end at once
};

// A results file given on the command line counts as a configuration found. Otherwise finds the
// configuration file or, on first use, asks for the results file (see pickResultsFile). Shows the
// first-start messages. Throws std::runtime_error when a configuration file cannot be written.
ConfigurationChoice chooseConfiguration(const ProgramFolders& folders, UserDialogs& dialogs,
                                        QWidget* owner);

// Asks for the results file until the user picks one the program can open (any other is told,
// with the reason, before anything is copied) or cancels; copies it beside the program (or into
// the application folder when that fails) without overwriting anything, makes the copy writable
// and writes the configuration that names it: the one beside the program for a copy there,
// otherwise the one that is read first (beside the program when it exists, so that it no longer
// names a file that failed).
ConfigurationChoice pickResultsFile(const ProgramFolders& folders, UserDialogs& dialogs,
                                    QWidget* owner);

// After the configured local file failed to open with `error` in a way another file would mend
// (missing, not a results file, of another engine version, damaged, without the tables): tells
// the error and leads to choosing a file as at the first start. Nothing, and nothing shown, when
// another file would not help (the engine is busy, the file is held, a server...) or the file was
// given on the command line.
std::optional<ConfigurationChoice> chooseAfterOpenFailure(const db::DatabaseError& error,
                                                          const QString& databaseName,
                                                          const ProgramFolders& folders,
                                                          UserDialogs& dialogs, QWidget* owner);

// The results file may only be read (on a disc, or with the read-only attribute), while the
// program writes corrections and print marks into it: offers to work on a copy in the per-user
// application folder instead. Returns the copy's path when the user accepts, an empty text when
// he declines, or when the file already is in that folder. A copy already there is used again, with
// the corrections made in it, unless the file is newer than it (then it is copied anew). Throws
// std::runtime_error when no copy can be made.
QString offerWritableCopy(const QString& file, const ProgramFolders& folders, UserDialogs& dialogs,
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
void openWithLoginPrompt(ResultsSession& session, UserDialogs& dialogs, QWidget* owner);

// Opens the shared connection as openWithLoginPrompt does, and checks that the file holds the
// tables the program reads. A local file that may only be read is offered to be worked on as a
// writable copy (offerWritableCopy); the connection then names the copy.
void openResultsFile(ResultsSession& session, const ProgramFolders& folders, UserDialogs& dialogs,
                     QWidget* owner);

}  // namespace qor::app
