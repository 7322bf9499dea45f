#include "app/startup/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "app/dialogs/user_dialogs.h"
#include "app/startup/profile_file.h"
#include "db/database_error.h"
#include "db/database_location.h"
#include "db/results_database.h"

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
  using namespace startup_texts;
  if (!folders.givenResultsFile.isEmpty() || QFileInfo::exists(folders.programConfiguration()) ||
      QFileInfo::exists(folders.applicationConfiguration()))
    return ConfigurationChoice::Found;

  dialogs.tell(kAskForResults, QString(), MessageIcon::Warning, owner);
  const QString picked =
      dialogs.chooseFile({FileRequest::Kind::Open, QString(), kResultsFilter, QString(), owner});
  if (picked.isEmpty()) {
    dialogs.tell(kNoResults, QString(), MessageIcon::Warning, owner);
    return ConfigurationChoice::Cancelled;
  }

  // Copies never overwrite: a results file already lying in a folder under the same name is
  // left as it is and the next place is tried.
  const QString fileName = QFileInfo(picked).fileName();
  if (QFile::copy(picked, folders.program + fileName)) {
    ProfileFile(folders.programConfiguration()).write(kSectionWritten, kPathKey, fileName);
  } else {
    QDir().mkdir(folders.application);  // one level; a failure shows in the copy below
    const QString target = folders.application + fileName;
    if (!QFile::copy(picked, target)) {
      dialogs.tell(kCannotCopy, QString(), MessageIcon::Error, owner);
      return ConfigurationChoice::CopyFailed;
    }
    ProfileFile(folders.applicationConfiguration()).write(kSectionWritten, kPathKey, target);
  }
  dialogs.tell(kRestart, QString(), MessageIcon::Error, owner);
  return ConfigurationChoice::CopiedRestart;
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

void openWithLoginPrompt(db::ResultsDatabase& database, UserDialogs& dialogs, QWidget* owner) {
  // The user name tried is offered again; the password is not.
  QString user;
  for (const QString& param : database.params())
    if (param.startsWith(QLatin1String("user_name="))) user = param.mid(10);
  for (;;) {
    try {
      database.open();
      return;
    } catch (const db::DatabaseError& error) {
      if (error.kind() != db::DatabaseError::Kind::Credentials) throw;
      const std::optional<db::Login> login = dialogs.askLogin(
          {error.message() + QStringLiteral("\n\n") + startup_texts::kEnterLogin, user, owner});
      if (!login) throw;
      user = login->user;
      database.setParams(db::connectionParams(*login));
    }
  }
}

}  // namespace qor::app
