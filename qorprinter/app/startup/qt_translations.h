#pragma once

class QCoreApplication;

namespace qor::app {

// Makes Qt's own texts Russian: the standard buttons of message boxes ("Да", "Нет", "Отмена"),
// the file and print dialogs. The program's users read Russian whatever language the system is
// set to, so Qt's Russian catalogue is loaded regardless of the locale. Our own texts are written
// in Russian in the code and are not translated. Returns whether the catalogue was found.
bool installQtRussianTranslations(QCoreApplication& application);

}  // namespace qor::app
