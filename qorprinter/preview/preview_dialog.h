#pragma once
// The modal print preview: the prepared pages with printing, PDF export, zoom, page navigation,
// text search, the page list and the messages of the preparation.

#include "prepared_report.h"
#include "preview_prompts.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QToolBar;

namespace qor::report {

class PreviewPagesView;

class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  // `prompts` asks the user for the PDF file and the printer and shows the errors; it must outlive
  // the preview.
  PreviewDialog(PreparedReport report, QString reportTitle, PreviewPrompts& prompts,
                QWidget* parent = nullptr);

  // The size a preview opens at until the user sizes one: every toolbar command fits and the
  // window fits a 1366×768 screen with its panels.
  static QSize defaultSize();

  const PreparedReport& report() const { return report_; }
  PreviewPagesView* pagesView() const { return pages_; }
  int currentPage() const;

 public slots:
  void print();
  void exportToPdf();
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
  QString suggestedPdfPath() const;

  PreparedReport report_;
  QString title_;
  PreviewPrompts& prompts_;
  PreviewPagesView* pages_;
  QSpinBox* pageNumber_;
  QLabel* pageTotal_;
  QComboBox* zoomBox_;
  QLineEdit* findText_;
  QListWidget* outline_;
  QPlainTextEdit* messages_;
  int findPage_ = -1;
  int findItem_ = -1;
  bool opened_ = false;
  QString zoomChoice_;
};

}  // namespace qor::report
