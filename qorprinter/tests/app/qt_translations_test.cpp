// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) are shown in
// Russian whatever the system's language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/startup/qt_translations.h"
#include "preview/russian_file_dialog.h"

namespace qor::test {
namespace {

// The visible texts of a dialog's buttons and labels, with accelerator marks removed.
QStringList shownTexts(const QWidget& dialog) {
  // Buttons first, then labels; empty texts are skipped so icon-only widgets add nothing, and '&'
  // is removed so an accelerator mark inside a word does not change it.
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (!button->text().isEmpty()) texts << button->text().remove(u'&');
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts << label->text().remove(u'&');
  return texts;
}

// An English word; capitals alone ("OK", "PDF", "A4") are names that stay as they are.
bool hasEnglishWord(const QString& text) {
  // Matches a letter followed by at least one lowercase letter: "Cancel" matches, while "OK",
  // "PDF" and "A4" do not, since a capital or digit follows their first letter.
  return text.contains(QRegularExpression(QStringLiteral("[A-Za-z][a-z]+")));
}

class QtTranslationsTest : public ::testing::Test {
 protected:
  // Runs once before the suite's tests; the translator installed on the application stays for all
  // of them.
  static void SetUpTestSuite() {
    // The test machine's own locale is English or C.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(app::installQtRussianTranslations(*qApp))
        << "Qt's Russian catalogue (qt6-translations-l10n) is missing";
  }
};

TEST_F(QtTranslationsTest, MessageBoxButtonsAreRussian) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                         QMessageBox::Cancel);
  const struct {
    QMessageBox::StandardButton button;
    const char16_t* text;
  } cases[] = {
      {QMessageBox::Yes, u"Да"}, {QMessageBox::No, u"Нет"}, {QMessageBox::Cancel, u"Отмена"}};
  for (const auto& c : cases)
    EXPECT_EQ(box.button(c.button)->text().remove(u'&'), QString::fromUtf16(c.text));
  // OK is checked only for English words, so an all-capital "OK" passes as a name.
  EXPECT_FALSE(hasEnglishWord(box.button(QMessageBox::Ok)->text()));
}

TEST_F(QtTranslationsTest, FileAndPrintDialogsHaveNoEnglishText) {
  QFileDialog open(nullptr, QStringLiteral("Открыть"), QString(), QStringLiteral("QOR (*.QOR)"));
  // Qt's own dialog is built, so its buttons and labels are widgets whose texts can be read.
  open.setOption(QFileDialog::DontUseNativeDialog);
  QFileDialog save(nullptr, QStringLiteral("Сохранить"));
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  QPrinter printer;
  QPrintDialog print(&printer);
  for (const QWidget* dialog : {static_cast<QWidget*>(&open), static_cast<QWidget*>(&save),
                                static_cast<QWidget*>(&print)}) {
    const QStringList texts = shownTexts(*dialog);
    // A dialog with no texts found would otherwise pass without checking anything.
    EXPECT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
      // Filter patterns and paths are not words to translate.
      if (text.contains(u'*') || text.contains(u'/')) continue;
      EXPECT_FALSE(hasEnglishWord(text))
          << text.toStdString() << " in " << dialog->metaObject()->className();
    }
  }
}

TEST_F(QtTranslationsTest, FileDialogsListFoldersSizesAndDatesInRussian) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Шаблоны")));
  QFile file(folder.filePath(QStringLiteral("results.qor")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 5000 bytes is 5000 / 1024 = 4.88 KB, shown rounded as "4,9 КБ".
  file.write(QByteArray(5000, 'x'));
  file.close();

  QFileDialog dialog(nullptr, QStringLiteral("Открыть"), folder.path());
  preview::showFilesInRussian(dialog);
  const QAbstractItemModel* list = dialog.proxyModel();
  ASSERT_NE(list, nullptr);
  const auto* files = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  // The folder is read in the background: wait until both entries are listed.
  QElapsedTimer waited;
  waited.start();
  QModelIndex root;
  // Polled for up to 30 seconds, processing events in 50 ms slices; the root index is mapped again
  // each time because the folder's index appears only after loading.
  while (waited.elapsed() < 30000) {
    root = dialog.proxyModel()->mapFromSource(files->index(folder.path()));
    if (list->rowCount(root) == 2) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  ASSERT_EQ(list->rowCount(root), 2);
  // Columns 1 to 3 of the listing hold size, type and date.
  for (int row = 0; row < 2; ++row) {
    const QString name = list->index(row, 0, root).data().toString();
    SCOPED_TRACE(name.toStdString());
    const QString size = list->index(row, 1, root).data().toString();
    const QString type = list->index(row, 2, root).data().toString();
    const QString date = list->index(row, 3, root).data().toString();
    for (const QString& text : {size, type, date})
      EXPECT_FALSE(hasEnglishWord(text)) << text.toStdString();
    EXPECT_TRUE(date.contains(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}"))))
        << date.toStdString();
    const bool isFolder = name == QStringLiteral("Шаблоны");
    // The folder is checked by its type and the file by its size, since those are the columns
    // where each shows a word.
    EXPECT_EQ(isFolder ? type : size,
              isFolder ? QStringLiteral("Папка") : QStringLiteral("4,9 КБ"));
  }
}

// The cases fix the Russian plural: байта after 3 and 22, байт after 0, 1, 5, 12 and 111; KB shows
// "20" for whole 20 KB, while MB and GB keep one decimal, as "5,0 МБ".
TEST(RussianFileSize, CountsBytesWithTheRightWordAndLargerSizesInRussianUnits) {
  const struct {
    qint64 bytes;
    const char16_t* text;
  } cases[] = {{0, u"0 байт"},       {1, u"1 байт"},        {3, u"3 байта"},
               {5, u"5 байт"},       {12, u"12 байт"},      {22, u"22 байта"},
               {111, u"111 байт"},   {5000, u"4,9 КБ"},     {20 * 1024, u"20 КБ"},
               {5 << 20, u"5,0 МБ"}, {3LL << 30, u"3,0 ГБ"}};
  for (const auto& c : cases)
    EXPECT_EQ(preview::russianFileSize(c.bytes), QString::fromUtf16(c.text)) << c.bytes;
}

}  // namespace
}  // namespace qor::test
