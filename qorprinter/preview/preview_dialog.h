#pragma once
// The modal print preview: the prepared pages with printing, PDF export, zoom, page navigation,
// text search, the page list and the messages of the preparation.

#include "prepared_report.h"
#include "preview_prompts.h"

#include <QDialog>
#include <QPageLayout>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QToolBar;

namespace qor::preview {

class PreviewPagesView;

class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  // `prompts` asks the user for the PDF file and the printer and shows the errors; it must outlive
  // the preview.
  PreviewDialog(report::PreparedReport report, QString reportTitle, PreviewPrompts& prompts,
                QWidget* parent = nullptr);

  // The size a preview opens at until the user sizes one: every toolbar command fits and the
  // window fits a 1366×768 screen with its panels.
  static QSize defaultSize();

  // What the preview needs to offer page set-up: the page layout the report is on, and how to
  // prepare the report again on another one (which may throw report::ReportError).
  struct PageSetup {
    QPageLayout layout;
    std::function<report::PreparedReport(const QPageLayout&)> prepareOn;
  };
  // Adds the command "Параметры страницы" to the toolbar: the paper, orientation and margins the
  // user chooses are handed to `setup.prepareOn`, and the preview then shows the new pages, which
  // are the ones that print.
  void offerPageSetup(PageSetup setup);

  const report::PreparedReport& report() const { return report_; }
  PreviewPagesView* pagesView() const { return pages_; }
  int currentPage() const;

 public slots:
  void print();
  void exportToPdf();
  void setUpPage();
  // Finds the next page text containing `text` (letter case ignored) after the current hit;
  // returns false when there is none.
  bool find(const QString& text);
  bool findNext();
  void zoomIn();
  void zoomOut();
  void firstPage();
  void previousPage();
  void nextPage();
  void lastPage();
  void goToPage(int page);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The commands on two rows: printing, export and zoom on the first; search, the outline, the
  // page navigator and Close on the second. One row does not fit a 1366-pixel-wide screen.
  void buildToolBars(QToolBar* documentBar, QToolBar* navigationBar);
  // The zoom the user last chose: a percentage, or fitting the width or the whole page.
  void applyZoomChoice(const QString& choice);
  // The size and zoom of the preview are kept per user from one preview to the next.
  void restoreViewSettings();
  void saveViewSettings() const;
  void updateNavigator(int page);
  // Shows `report` in place of the pages shown so far.
  void showReport(report::PreparedReport report);
  QString suggestedPdfPath() const;

  report::PreparedReport report_;
  QString title_;
  PreviewPrompts& prompts_;
  PreviewPagesView* pages_;
  QSpinBox* pageNumber_;
  QLabel* pageTotal_;
  QComboBox* zoomBox_;
  QLineEdit* findText_;
  QListWidget* outline_;
  QPlainTextEdit* messages_;
  QToolBar* documentBar_;
  PageSetup pageSetup_;
  int findPage_ = -1;
  int findItem_ = -1;
  bool opened_ = false;
  QString zoomChoice_;
};

}  // namespace qor::preview
