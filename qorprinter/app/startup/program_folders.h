#pragma once

#include <QString>

namespace qor::app {

// The two places where the program keeps its configuration and, on first use, a copy of the
// results file.
struct ProgramFolders {
  QString program;      // the folder of the running executable, with a trailing '/'
  QString application;  // the per-user data folder + "QorPrinter2019/", with a trailing '/'

  QString programConfiguration() const { return program + QStringLiteral("ConfigQor.ini"); }
  QString applicationConfiguration() const { return application + QStringLiteral("ConfigQor.ini"); }

  // The folders of this program for the current user. The per-user data folder itself is
  // created when missing; "QorPrinter2019" inside it is created only when a file is copied.
  static ProgramFolders ofThisProgram();
};

}  // namespace qor::app
