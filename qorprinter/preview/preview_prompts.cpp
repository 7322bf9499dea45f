#include "preview_prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <memory>

namespace qor::report {

namespace {

// One print's progress window: it appears only when drawing the pages takes longer than a moment,
// and the event loop runs now and then so that it paints and its Cancel button works.
class PrintProgressWindow {
 public:
  PrintProgressWindow(QWidget* parent, int total) : parent_(parent), total_(total) {
    started_.start();
  }

  bool keepGoing(int done) {
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return true;
    sinceEvents_.start();
    if (!dialog_) {
      if (started_.elapsed() < kPatienceMs) return true;
      dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Отмена"), 0, total_,
                                                  parent_.data());
      dialog_->setObjectName(QStringLiteral("printProgress"));
      dialog_->setWindowTitle(QStringLiteral("Печать"));
      dialog_->setWindowModality(Qt::WindowModal);
      dialog_->setMinimumDuration(0);
      dialog_->show();
    }
    dialog_->setLabelText(QStringLiteral("Идёт печать: страница %1 из %2").arg(done).arg(total_));
    dialog_->setValue(done);
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
  }

 private:
  static constexpr qint64 kPatienceMs = 700;
  static constexpr qint64 kEventsEveryMs = 50;

  QPointer<QWidget> parent_;
  int total_;
  QElapsedTimer started_, sinceEvents_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

bool PreviewPrompts::askPageSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool PreviewPrompts::confirm(QWidget* parent, const QString& warning) {
  return QMessageBox::warning(parent, QStringLiteral("Печать"), warning,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

PrintProgress PreviewPrompts::printProgress(QWidget* parent, int total) {
  auto window = std::make_shared<PrintProgressWindow>(parent, total);
  return [window](int done, int) { return window->keepGoing(done); };
}

QString QtPreviewPrompts::askPdfFileName(QWidget* parent, const QString& suggestedPath) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Экспорт в PDF"), suggestedPath,
                                      QStringLiteral("Файлы PDF (*.pdf)"));
}

bool QtPreviewPrompts::askPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
  return dialog.exec() == QDialog::Accepted;
}

void QtPreviewPrompts::showError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), message);
}

}  // namespace qor::report
