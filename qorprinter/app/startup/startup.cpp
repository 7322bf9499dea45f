#include "app/startup/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "app/dialogs/user_dialogs.h"
#include "app/session/results_session.h"
#include "app/startup/profile_file.h"
#include "db/database_error.h"
#include "db/database_location.h"
#include "db/results_database.h"
#include "db/results_file_check.h"
#include "db/writable_copy.h"

namespace qor::app {
namespace {

const QString kSectionWritten = QStringLiteral("BASE");
const QString kSectionRead = QStringLiteral("Base");
const QString kPathKey = QStringLiteral("Path");
// The login on a server; the embedded engine needs none.
const QString kUserKey = QStringLiteral("User");
const QString kPasswordKey = QStringLiteral("Password");

}  // namespace

ConfigurationChoice chooseConfiguration(const ProgramFolders& folders, UserDialogs& dialogs,
                                        QWidget* owner) {
  if (!folders.givenResultsFile.isEmpty() || QFileInfo::exists(folders.programConfiguration()) ||
      QFileInfo::exists(folders.applicationConfiguration()))
    return ConfigurationChoice::Found;
  dialogs.tell(startup_texts::kAskForResults, QString(), MessageIcon::Warning, owner);
  return pickResultsFile(folders, dialogs, owner);
}

namespace {

// A file that cannot be opened or that lacks the tables is told before anything is copied, so
// that it never becomes the configured file. A name that names no file is left to the copy,
// which refuses it.
bool isUsableResultsFile(const QString& picked, UserDialogs& dialogs, QWidget* owner) {
  if (!QFileInfo::exists(picked)) return true;
  try {
    db::checkResultsFile(picked);
    return true;
  } catch (const db::DatabaseError& error) {
    dialogs.tell(error.message() + QStringLiteral("\n\n") + startup_texts::kPickAnother,
                 startup_texts::kErrorTitle, MessageIcon::Error, owner);
    return false;
  }
}

}  // namespace

ConfigurationChoice pickResultsFile(const ProgramFolders& folders, UserDialogs& dialogs,
                                    QWidget* owner) {
  using namespace startup_texts;
  QString picked;
  do {
    picked =
        dialogs.chooseFile({FileRequest::Kind::Open, QString(), kResultsFilter, QString(), owner});
    if (picked.isEmpty()) {
      dialogs.tell(kNoResults, QString(), MessageIcon::Warning, owner);
      return ConfigurationChoice::Cancelled;
    }
  } while (!isUsableResultsFile(picked, dialogs, owner));

  // Copies never overwrite: a results file already lying in a folder under the same name is
  // left as it is and the next place is tried.
  const QString fileName = QFileInfo(picked).fileName();
  if (db::copyWritable(picked, folders.program + fileName)) {
    ProfileFile(folders.programConfiguration()).write(kSectionWritten, kPathKey, fileName);
  } else {
    QDir().mkdir(folders.application);  // one level; a failure shows in the copy below
    const QString target = folders.application + fileName;
    if (!db::copyWritable(picked, target)) {
      dialogs.tell(kCannotCopy, QString(), MessageIcon::Error, owner);
      return ConfigurationChoice::CopyFailed;
    }
    // The configuration beside the program is read first: when it exists (it named a file that
    // failed), it takes the new file's full path.
    const QString configuration = QFileInfo::exists(folders.programConfiguration())
                                      ? folders.programConfiguration()
                                      : folders.applicationConfiguration();
    ProfileFile(configuration).write(kSectionWritten, kPathKey, target);
  }
  dialogs.tell(kRestart, QString(), MessageIcon::Error, owner);
  return ConfigurationChoice::CopiedRestart;
}

std::optional<ConfigurationChoice> chooseAfterOpenFailure(const db::DatabaseError& error,
                                                          const QString& databaseName,
                                                          const ProgramFolders& folders,
                                                          UserDialogs& dialogs, QWidget* owner) {
  using Kind = db::DatabaseError::Kind;
  if (!folders.givenResultsFile.isEmpty() || !db::isLocalFile(databaseName)) return std::nullopt;
  switch (error.kind()) {
    case Kind::FileMissing:
    case Kind::NotADatabase:
    case Kind::WrongVersion:
    case Kind::Damaged:
    case Kind::MissingObject:
      break;
    default:
      // Waiting, closing another program or fixing the file's permissions mends these; another
      // file would not.
      return std::nullopt;
  }
  dialogs.tell(error.message() + QStringLiteral("\n\n") + startup_texts::kChooseAgain,
               startup_texts::kErrorTitle, MessageIcon::Error, owner);
  return pickResultsFile(folders, dialogs, owner);
}

QString offerWritableCopy(const QString& file, const ProgramFolders& folders, UserDialogs& dialogs,
                          QWidget* owner) {
  const QString copy = folders.application + QFileInfo(file).fileName();
  // A file that is itself in the per-user folder has no other copy to be worked on.
  if (QFileInfo(copy).absoluteFilePath() == QFileInfo(file).absoluteFilePath()) return {};
  if (!dialogs.askYesNo(
          startup_texts::kOfferCopy.arg(QDir::toNativeSeparators(file),
                                        QDir::toNativeSeparators(folders.application)),
          QString(), owner))
    return {};
  const QFileInfo existing(copy);
  if (existing.exists() && existing.lastModified() >= QFileInfo(file).lastModified()) return copy;
  QDir().mkpath(folders.application);
  QFile::remove(copy);
  if (!db::copyWritable(file, copy))
    throw std::runtime_error(
        QStringLiteral("Не удалось скопировать файл результатов «%1» в папку "
                       "«%2». Проверьте, есть ли место на диске.")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(folders.application))
            .toStdString());
  return copy;
}

namespace {
// The path a configuration file holds; a file with none (empty, damaged, of another program) is
// told as such, rather than as the folder the empty path would name.
QString pathIn(const QString& configuration) {
  const QString path = ProfileFile(configuration).read(kSectionRead, kPathKey).trimmed();
  if (path.isEmpty())
    throw std::runtime_error(
        QStringLiteral("В файле настроек «%1» не указан путь к файлу с результатами (строка "
                       "Path= в разделе [BASE]). Исправьте или удалите этот файл и запустите "
                       "программу снова.")
            .arg(QDir::toNativeSeparators(configuration))
            .toStdString());
  return path;
}
}  // namespace

QString configuredDatabaseName(const ProgramFolders& folders) {
  if (!folders.givenResultsFile.isEmpty()) return folders.givenResultsFile;
  if (QFileInfo::exists(folders.programConfiguration()))
    return db::resolveDatabaseName(pathIn(folders.programConfiguration()), folders.program);
  if (QFileInfo::exists(folders.applicationConfiguration()))
    return pathIn(folders.applicationConfiguration());
  return {};
}

db::Login configuredLogin(const ProgramFolders& folders) {
  // The same file as the path: the configuration beside the program when it exists.
  QString path = folders.programConfiguration();
  if (!QFileInfo::exists(path)) path = folders.applicationConfiguration();
  if (!QFileInfo::exists(path)) return {};
  const ProfileFile configuration(path);
  return {configuration.read(kSectionRead, kUserKey).trimmed(),
          configuration.read(kSectionRead, kPasswordKey)};
}

void openWithLoginPrompt(ResultsSession& session, UserDialogs& dialogs, QWidget* owner) {
  // The user name tried is offered again; the password is not.
  QString user = session.database().login().user;
  for (;;) {
    try {
      session.open();
      return;
    } catch (const db::DatabaseError& error) {
      if (error.kind() != db::DatabaseError::Kind::Credentials) throw;
      const std::optional<db::Login> login = dialogs.askLogin(
          {error.message() + QStringLiteral("\n\n") + startup_texts::kEnterLogin, user, owner});
      if (!login) throw;
      user = login->user;
      session.setLogin(*login);
    }
  }
}

void openResultsFile(ResultsSession& session, const ProgramFolders& folders, UserDialogs& dialogs,
                     QWidget* owner) {
  try {
    openWithLoginPrompt(session, dialogs, owner);
  } catch (const db::DatabaseError& error) {
    const QString name = session.database().databaseName();
    if (error.kind() != db::DatabaseError::Kind::FileReadOnly || !db::isLocalFile(name)) throw;
    const QString copy = offerWritableCopy(name, folders, dialogs, owner);
    if (copy.isEmpty()) throw;
    session.setResultsFile(copy);
    session.open();
  }
  session.checkResultsTables();
}

}  // namespace qor::app
