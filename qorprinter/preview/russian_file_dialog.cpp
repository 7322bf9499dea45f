/*
 * Makes Qt's own file dialog list its files in Russian. A proxy over the dialog's file system
 * model rewrites the size and date columns, and an icon provider renames the folder type.
 * russianFileSize and bytesWord spell out the sizes. askFileName builds a dialog, applies that
 * set-up through showFilesInRussian and returns the first path chosen.
 */
#include "russian_file_dialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace qor::preview {

namespace {

// The columns of the file dialog's list.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

// "байт" after a number: 1 байт, 2 байта, 5 байт, 11 байт, 21 байт.
QString bytesWord(qint64 count) {
  // The last two digits decide the form: 11 to 14 take "байт" though their last digit is 1 to 4,
  // so 12 gives "12 байт" while 22 gives "22 байта".
  const qint64 lastTwo = count % 100, last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return QStringLiteral("байт");
  if (last == 1) return QStringLiteral("байт");
  if (last >= 2 && last <= 4) return QStringLiteral("байта");
  return QStringLiteral("байт");
}

// Folders read "Папка" in the type column; files keep the type the base provider gives them.
class RussianIconProvider : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Папка");
    return QFileIconProvider::type(info);
  }
};

// Rewrites the sizes and dates of the file list in Russian; everything else passes through.
class RussianFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Only the display text of the size and date columns is rewritten, and only over a
  // QFileSystemModel; every other role passes through unchanged, and folders show an empty size.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && (index.column() == SizeColumn || index.column() == DateColumn))
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        // The proxy's index is mapped back to the source model to find the file it stands for.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == DateColumn)
          return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        return info.isDir() ? QString() : russianFileSize(info.size());
      }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

// Under 1024 bytes the exact count prints with its word. Larger sizes are divided by 1024 until
// they fall under 1024 or reach terabytes, and values under 10 keep one decimal: 5000 bytes gives
// 4.88, printed "4,9 КБ"; 20000 gives 19.53, printed "20 КБ".
QString russianFileSize(qint64 bytes) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  if (bytes < 1024) return QStringLiteral("%1 %2").arg(bytes).arg(bytesWord(bytes));
  static const char16_t* const units[] = {u"КБ", u"МБ", u"ГБ", u"ТБ"};
  double value = double(bytes) / 1024;
  int unit = 0;
  while (value >= 1024 && unit + 1 < int(std::size(units))) {
    value /= 1024;
    ++unit;
  }
  return QStringLiteral("%1 %2").arg(russian.toString(value, 'f', value < 10 ? 1 : 0),
                                     QString::fromUtf16(units[unit]));
}

void showFilesInRussian(QFileDialog& dialog) {
  // The proxy and the icon provider take effect only in Qt's own dialog, so the native one is
  // turned off first.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Static, since the dialog keeps only a pointer to its provider: one instance outlives and
  // serves every dialog.
  static RussianIconProvider icons;
  dialog.setIconProvider(&icons);
  // Parented to the dialog, so it is deleted with it.
  dialog.setProxyModel(new RussianFileList(&dialog));
}

QString askFileName(QWidget* parent, FileDialogMode mode, const QString& title,
                    const QString& directory, const QString& filter) {
  QFileDialog dialog(parent, title, directory, filter);
  showFilesInRussian(dialog);
  if (mode == FileDialogMode::Save)
    dialog.setAcceptMode(QFileDialog::AcceptSave);
  else
    dialog.setFileMode(QFileDialog::ExistingFile);
  // Cancelling, or accepting with nothing selected, gives an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace qor::preview
