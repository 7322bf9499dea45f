#pragma once
// Templates are named by bare file name ("MainFerp.fr3"). They are looked for in the current
// working directory first (the program folder when the program is started from there), then in
// the program's own folder, then in the folder the templates are installed to, so the program
// also finds them when started from a desktop menu.

#include <QString>
#include <QStringList>

namespace qor::report {

QStringList templateFolders();

// The path of the first existing file of that name in those folders; when there is none, the
// name in the working directory (loading it then gives an empty report).
QString locateTemplate(const QString& fileName);

}  // namespace qor::report
