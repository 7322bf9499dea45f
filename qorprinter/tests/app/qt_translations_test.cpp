// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) are shown in
// Russian whatever the system's language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "app/startup/qt_translations.h"

namespace qor::test {
namespace {

// The visible texts of a dialog's buttons and labels, with accelerator marks removed.
QStringList shownTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (!button->text().isEmpty()) texts << button->text().remove(u'&');
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts << label->text().remove(u'&');
  return texts;
}

// An English word; capitals alone ("OK", "PDF", "A4") are names that stay as they are.
bool hasEnglishWord(const QString& text) {
  return text.contains(QRegularExpression(QStringLiteral("[A-Za-z][a-z]+")));
}

class QtTranslationsTest : public ::testing::Test {
 protected:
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
  EXPECT_FALSE(hasEnglishWord(box.button(QMessageBox::Ok)->text()));
}

TEST_F(QtTranslationsTest, FileAndPrintDialogsHaveNoEnglishText) {
  QFileDialog open(nullptr, QStringLiteral("Открыть"), QString(), QStringLiteral("QOR (*.QOR)"));
  open.setOption(QFileDialog::DontUseNativeDialog);
  QFileDialog save(nullptr, QStringLiteral("Сохранить"));
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  QPrinter printer;
  QPrintDialog print(&printer);
  for (const QWidget* dialog : {static_cast<QWidget*>(&open), static_cast<QWidget*>(&save),
                                static_cast<QWidget*>(&print)}) {
    const QStringList texts = shownTexts(*dialog);
    EXPECT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
      // Filter patterns and paths are not words to translate.
      if (text.contains(u'*') || text.contains(u'/')) continue;
      EXPECT_FALSE(hasEnglishWord(text))
          << text.toStdString() << " in " << dialog->metaObject()->className();
    }
  }
}

}  // namespace
}  // namespace qor::test
