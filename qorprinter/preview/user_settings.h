#pragma once
// What the preview and printing remember for each user from one run to the next, in the user's
// settings folder: the preview's size and zoom in "preview.ini", the printer chosen last and the
// page set-up of each report in "printing.ini".

#include <QSettings>
#include <QString>

namespace qor::preview {

inline QSettings userSettings(const QString& file) {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QorPrinter"), file);
}

}  // namespace qor::preview
