#include "app/startup/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/dialogs/user_dialogs.h"
#include "app/startup/profile_file.h"

namespace qor::app {
namespace {

const QString kSectionWritten = QStringLiteral("BASE");
const QString kSectionRead = QStringLiteral("Base");
const QString kPathKey = QStringLiteral("Path");

}  // namespace

ConfigurationChoice chooseConfiguration(const ProgramFolders& folders, UserDialogs& dialogs,
                                        QWidget* owner) {
  using namespace startup_texts;
  if (QFileInfo::exists(folders.programConfiguration()) ||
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

QString configuredDatabaseName(const ProgramFolders& folders) {
  if (QFileInfo::exists(folders.programConfiguration()))
    return folders.program +
           ProfileFile(folders.programConfiguration()).read(kSectionRead, kPathKey);
  if (QFileInfo::exists(folders.applicationConfiguration()))
    return ProfileFile(folders.applicationConfiguration()).read(kSectionRead, kPathKey);
  return {};
}

}  // namespace qor::app
