#pragma once
// The file dialogs of the program: opening a results file or a template, saving a template or a
// PDF export. The users read Russian whatever the system's language, and Qt's own file dialog
// lists folders, sizes and dates the way the system's locale writes them ("Folder", "4.88 KiB",
// "13 Dec 2026"); these dialogs write them in Russian ("Папка", "4,9 КБ", "13.12.2026 10:15").

#include <QString>

class QFileDialog;
class QWidget;

namespace qor::preview {

enum class FileDialogMode { Open, Save };

// Sets up a Qt file dialog (Qt's own, not the system's) to list its files in Russian.
void showFilesInRussian(QFileDialog& dialog);

// Asks for a file to open or a name to save under; empty when the user cancels.
QString askFileName(QWidget* parent, FileDialogMode mode, const QString& title,
                    const QString& directory, const QString& filter);

// "5 байт", "4,9 КБ", "1,2 МБ": a file size as a Russian reader writes it.
QString russianFileSize(qint64 bytes);

}  // namespace qor::preview
