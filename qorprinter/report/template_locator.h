#pragma once
// Templates are named by bare file name ("MainFerp.fr3"). They are looked for in the current
// working directory first (the program folder when the program is started from there), then in
// the program's own folder, then in the user's own template folder (where the designer saves
// templates the user adjusted), then in the folders the templates are installed to, so the
// program also finds them when started from a desktop menu.

#include <QString>
#include <QStringList>

namespace qor::report {

QStringList templateFolders();

// The path of the first existing file of that name in those folders; when there is none, the
// name in the working directory (loading it then gives an empty report).
QString locateTemplate(const QString& fileName);

// Where a user choosing a template to open starts looking: the first of those folders that holds
// templates (the working directory may well hold none); the user's own folder when none does.
QString templateBrowseFolder();

// The user's own template folder: "templates" in the program's per-user data folder. It need
// not exist yet.
QString userTemplateFolder();

// Where a template meant for `path` is saved: `path` itself, unless it lies in an installed
// template folder or in a folder the user cannot write to; then the file of that name in the
// user's own template folder, which is read before the installed ones.
QString templateSavePath(const QString& path);

}  // namespace qor::report
