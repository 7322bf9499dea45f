/*
 * A modal preview of a prepared report: a page view with a page-list outline that can be shown or
 * hidden, toolbars for print, PDF export, zoom, find and navigation, and a box of preparation
 * messages. The view owns the current page and zoom; its signals update the spin box, outline and
 * zoom text, while the dialog's slots only ask the view to move or zoom. The zoom choice and
 * window size are read from user settings on the first show and saved on each hide. After
 * offerPageSetup, a page set-up action re-prepares the report for a new layout and swaps it in
 * through showReport.
 */
#include "preview_dialog.h"

#include "checked_print.h"
#include "page_renderer.h"
#include "preview_pages_view.h"
#include "preview_prompts.h"
#include "printer_choice.h"
#include "report_error.h"
#include "report_layout.h"
#include "user_settings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace qor::preview {

namespace {

// Kept ascending: zoomIn and zoomOut scan it for the first step above or below the current
// percentage.
constexpr int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};

// The zoom box's choices that follow the window's size rather than a fixed percentage.
const QString kFitWidth = QStringLiteral("По ширине");
const QString kFitPage = QStringLiteral("Страница целиком");

}  // namespace

PreviewDialog::PreviewDialog(report::PreparedReport report, QString reportTitle,
                             PreviewPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      report_(std::move(report)),
      title_(std::move(reportTitle)),
      prompts_(prompts) {
  setObjectName(QStringLiteral("PreviewDialog"));
  setWindowTitle(QStringLiteral("Предварительный просмотр"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setModal(true);
  // Only a first guess; restoreViewSettings resizes again on the first show.
  resize(defaultSize());

  pages_ = new PreviewPagesView(this);
  outline_ = new QListWidget(this);
  outline_->setObjectName(QStringLiteral("PreviewOutline"));
  // One row per page, so a row index is the 0-based page index.
  for (int i = 0; i < static_cast<int>(report_.pages.size()); ++i)
    outline_->addItem(QStringLiteral("Страница %1").arg(i + 1));
  outline_->setVisible(false);
  // updateNavigator blocks this signal while it follows the view, so a row change comes from the
  // user.
  connect(outline_, &QListWidget::currentRowChanged, this, &PreviewDialog::goToPage);

  messages_ = new QPlainTextEdit(this);
  messages_->setObjectName(QStringLiteral("PreviewMessages"));
  messages_->setReadOnly(true);
  messages_->setPlainText(report_.messages.join(u'\n'));
  messages_->setVisible(!report_.messages.isEmpty());
  messages_->setMaximumHeight(110);

  auto* bar = documentBar_ = new QToolBar(this);
  bar->setObjectName(QStringLiteral("PreviewToolBar"));
  auto* navigationBar = new QToolBar(this);
  navigationBar->setObjectName(QStringLiteral("PreviewNavigationBar"));
  buildToolBars(bar, navigationBar);

  auto* split = new QSplitter(this);
  split->addWidget(outline_);
  split->addWidget(pages_);
  split->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(navigationBar);
  layout->addWidget(split, 1);
  layout->addWidget(messages_);

  // Points at the dialog's own member; showReport replaces report_ in place and calls setReport
  // again so the view sees the new pages.
  pages_->setReport(&report_);
  connect(pages_, &PreviewPagesView::currentPageChanged, this, &PreviewDialog::updateNavigator);
  connect(pages_, &PreviewPagesView::zoomChanged, this, [this](double zoom) {
    // Shows the view's zoom rounded to a whole percent, e.g. 1.234 becomes "123%".
    zoomBox_->setEditText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
  });
  updateNavigator(0);

  // Each shortcut is a QShortcut parented to the dialog, so it lives as long as the dialog does.
  auto shortcut = [this](QKeySequence keys, auto slot) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence(Qt::Key_PageDown), &PreviewDialog::nextPage);
  shortcut(QKeySequence(Qt::Key_PageUp), &PreviewDialog::previousPage);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewDialog::firstPage);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewDialog::lastPage);
  shortcut(QKeySequence(Qt::Key_F3), &PreviewDialog::findNext);
}

void PreviewDialog::buildToolBars(QToolBar* documentBar, QToolBar* navigationBar) {
  QToolBar* bar = documentBar;
  auto action = [&](const QString& name, const QString& text, QKeySequence keys, auto slot) {
    QAction* a = bar->addAction(text);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setToolTip(keys.isEmpty() ? text
                                 : QStringLiteral("%1 (%2)").arg(
                                       text, keys.toString(QKeySequence::NativeText)));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  action(QStringLiteral("PrintAction"), QStringLiteral("Печать"), QKeySequence::Print,
         &PreviewDialog::print);
  action(QStringLiteral("ExportPdfAction"), QStringLiteral("Экспорт в PDF"),
         QKeySequence(Qt::CTRL | Qt::Key_E), &PreviewDialog::exportToPdf);
  // Runs the same export; it also marks where offerPageSetup inserts its action.
  action(QStringLiteral("QuickExportAction"), QStringLiteral("Быстрый экспорт"), QKeySequence(),
         &PreviewDialog::exportToPdf);
  bar->addSeparator();

  zoomBox_ = new QComboBox(bar);
  zoomBox_->setObjectName(QStringLiteral("ZoomBox"));
  zoomBox_->setEditable(true);
  for (int step : kZoomSteps) zoomBox_->addItem(QStringLiteral("%1%").arg(step));
  zoomBox_->addItem(kFitWidth);
  zoomBox_->addItem(kFitPage);
  zoomBox_->setCurrentText(QStringLiteral("100%"));
  // textActivated also fires when Enter is pressed in the editable box, so a typed "80" is applied
  // as well.
  connect(zoomBox_, &QComboBox::textActivated, this, &PreviewDialog::applyZoomChoice);
  bar->addWidget(zoomBox_);
  action(QStringLiteral("ZoomInAction"), QStringLiteral("Крупнее"), QKeySequence::ZoomIn,
         &PreviewDialog::zoomIn);
  action(QStringLiteral("ZoomOutAction"), QStringLiteral("Мельче"), QKeySequence::ZoomOut,
         &PreviewDialog::zoomOut);
  action(QStringLiteral("FitWidthAction"), kFitWidth, QKeySequence(),
         [this] { applyZoomChoice(kFitWidth); });
  action(QStringLiteral("FitPageAction"), kFitPage, QKeySequence(),
         [this] { applyZoomChoice(kFitPage); });

  bar = navigationBar;

  findText_ = new QLineEdit(bar);
  findText_->setObjectName(QStringLiteral("FindText"));
  findText_->setPlaceholderText(QStringLiteral("Найти"));
  findText_->setMaximumWidth(180);
  connect(findText_, &QLineEdit::returnPressed, this, [this] { find(findText_->text()); });
  bar->addWidget(findText_);
  // The first press on an empty box only focuses it; otherwise it searches again from the current
  // page.
  action(QStringLiteral("FindAction"), QStringLiteral("Найти"), QKeySequence::Find, [this] {
    if (findText_->hasFocus() || !findText_->text().isEmpty()) find(findText_->text());
    findText_->setFocus();
  });
  action(QStringLiteral("OutlineAction"), QStringLiteral("Структура"), QKeySequence(),
         [this] { outline_->setVisible(!outline_->isVisible()); });
  bar->addSeparator();

  // The first and last page as bars beside the arrows: the common fonts have no glyph of their own
  // for them.
  action(QStringLiteral("FirstPageAction"), QStringLiteral("|◀"), QKeySequence(Qt::Key_Home),
         &PreviewDialog::firstPage);
  action(QStringLiteral("PreviousPageAction"), QStringLiteral("◀"), QKeySequence(),
         &PreviewDialog::previousPage);
  pageNumber_ = new QSpinBox(bar);
  pageNumber_->setObjectName(QStringLiteral("PageNumber"));
  // With no pages the range is 0..1; otherwise it is 1..page count.
  pageNumber_->setRange(report_.pages.empty() ? 0 : 1,
                        std::max<int>(1, static_cast<int>(report_.pages.size())));
  connect(pageNumber_, &QSpinBox::editingFinished, this,
          [this] { goToPage(pageNumber_->value() - 1); });
  bar->addWidget(pageNumber_);
  pageTotal_ = new QLabel(QStringLiteral(" из %1 ").arg(report_.pages.size()), bar);
  bar->addWidget(pageTotal_);
  action(QStringLiteral("NextPageAction"), QStringLiteral("▶"), QKeySequence(),
         &PreviewDialog::nextPage);
  action(QStringLiteral("LastPageAction"), QStringLiteral("▶|"), QKeySequence(Qt::Key_End),
         &PreviewDialog::lastPage);
  bar->addSeparator();
  action(QStringLiteral("CloseAction"), QStringLiteral("Закрыть"), QKeySequence(),
         &QDialog::accept);
}

QSize PreviewDialog::defaultSize() {
  return {1100, 700};
}

void PreviewDialog::showEvent(QShowEvent* event) {
  // Settings are read before the base show so the restored size applies before the window appears.
  if (!opened_) restoreViewSettings();
  QDialog::showEvent(event);
  if (opened_) return;
  opened_ = true;
  // Deferred to a later event-loop pass after the window is shown, so a fit choice measures the
  // view at its shown size.
  QTimer::singleShot(0, this, [this] { applyZoomChoice(zoomChoice_); });
}

void PreviewDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // A minimised window's size is not saved.
  if (!isMinimized()) saveViewSettings();
}

void PreviewDialog::applyZoomChoice(const QString& choice) {
  // A fit is remembered as a fit, so the next preview fits its own window and pages.
  if (choice == kFitWidth || choice == kFitPage) {
    if (choice == kFitWidth)
      pages_->fitWidth();
    else
      pages_->fitPage();
    zoomChoice_ = choice;
    return;
  }
  bool ok = false;
  // "150 %" parses to 150, giving zoom 1.5; text that does not parse, or is zero or less, is
  // ignored and zoomChoice_ keeps its old value.
  const double percent = QString(choice).remove(u'%').trimmed().toDouble(&ok);
  if (!ok || percent <= 0) return;
  pages_->setZoom(percent / 100);
  // Recorded from the view's zoom after setting it, rounded to a whole percent.
  zoomChoice_ = QStringLiteral("%1%").arg(qRound(pages_->zoom() * 100));
}

void PreviewDialog::restoreViewSettings() {
  const QSettings settings = userSettings(QStringLiteral("preview"));
  zoomChoice_ = settings.value(QStringLiteral("zoom"), kFitWidth).toString();
  QSize size = settings.value(QStringLiteral("size"), defaultSize()).toSize();
  // A size kept from a larger screen is cut down to this one.
  if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
    size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
}

void PreviewDialog::saveViewSettings() const {
  QSettings settings = userSettings(QStringLiteral("preview"));
  // When maximised, the normal geometry is kept, so the next preview opens at its unmaximised
  // size.
  settings.setValue(QStringLiteral("size"), isMaximized() ? normalGeometry().size() : size());
  settings.setValue(QStringLiteral("zoom"), zoomChoice_);
}

int PreviewDialog::currentPage() const {
  return pages_->currentPage();
}

void PreviewDialog::updateNavigator(int page) {
  // The blockers stop setCurrentRow from calling goToPage back while the navigator follows the
  // view.
  const QSignalBlocker blockSpin(pageNumber_), blockOutline(outline_);
  pageNumber_->setValue(page + 1);
  outline_->setCurrentRow(page);
}

void PreviewDialog::goToPage(int page) {
  pages_->goToPage(page);
}
void PreviewDialog::firstPage() {
  goToPage(0);
}
void PreviewDialog::previousPage() {
  goToPage(currentPage() - 1);
}
void PreviewDialog::nextPage() {
  goToPage(currentPage() + 1);
}
void PreviewDialog::lastPage() {
  goToPage(static_cast<int>(report_.pages.size()) - 1);
}

void PreviewDialog::zoomIn() {
  // At zoom 1.1 (110%) the first larger step is 125; at 400% or above nothing changes. zoomOut
  // works the same way downwards.
  for (int step : kZoomSteps)
    if (step > qRound(pages_->zoom() * 100))
      return applyZoomChoice(QStringLiteral("%1%").arg(step));
}

void PreviewDialog::zoomOut() {
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
    if (*it < qRound(pages_->zoom() * 100)) return applyZoomChoice(QStringLiteral("%1%").arg(*it));
}

bool PreviewDialog::find(const QString& text) {
  if (text != findText_->text()) findText_->setText(text);
  // Starts at the current page with item -1, so the scan begins at that page's first item.
  findPage_ = currentPage();
  findItem_ = -1;
  return findNext();
}

bool PreviewDialog::findNext() {
  const QString text = findText_->text();
  const int pageCount = static_cast<int>(report_.pages.size());
  if (text.isEmpty() || pageCount == 0) return false;
  // findPage_ is -1 after showReport; max turns that into page 0.
  int page = std::max(0, findPage_), item = findItem_ + 1;
  // pageCount + 1 passes revisit the starting page from item 0, catching matches before the start
  // item. With 3 pages, starting on page 1 at item 5, the scan goes page 1 from item 6, then pages
  // 2, 0 and 1 from item 0.
  for (int visited = 0; visited <= pageCount; ++visited) {
    const auto& items = report_.pages[page].items;
    for (; item < static_cast<int>(items.size()); ++item) {
      if (items[item].kind == report::PreparedItem::Kind::Text &&
          items[item].text.contains(text, Qt::CaseInsensitive)) {
        findPage_ = page;
        findItem_ = item;
        pages_->highlight(page, items[item].rect);
        return true;
      }
    }
    page = (page + 1) % pageCount;
    item = 0;
  }
  // With no match the highlight is cleared, but findPage_ and findItem_ keep their last values.
  pages_->highlight(-1, {});
  return false;
}

QString PreviewDialog::suggestedPdfPath() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  // With no title the suggestion is the Documents folder (or home) plus the default name and
  // ".pdf".
  return QDir(folder).filePath((title_.isEmpty() ? QStringLiteral("Отчёт") : title_) +
                               QStringLiteral(".pdf"));
}

void PreviewDialog::exportToPdf() {
  QString path = prompts_.askPdfFileName(this, suggestedPdfPath());
  if (path.isEmpty()) return;
  // An ending of ".PDF" in any case is accepted; otherwise ".pdf" is appended.
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  try {
    exportPdf(report_, path, title_);
  } catch (const report::ReportError& e) {
    prompts_.showError(this, e.message());
  }
}

void PreviewDialog::offerPageSetup(PageSetup setup) {
  // Only the first offer with a preparation callback takes effect; later ones and ones without a
  // callback are ignored.
  if (!setup.prepareOn || pageSetup_.prepareOn) return;
  pageSetup_ = std::move(setup);
  // Beside printing and export, before the zoom.
  QAction* before = documentBar_->findChild<QAction*>(QStringLiteral("QuickExportAction"));
  const QList<QAction*> actions = documentBar_->actions();
  const qsizetype at = actions.indexOf(before);
  auto* action = new QAction(QStringLiteral("Параметры страницы"), documentBar_);
  action->setObjectName(QStringLiteral("PageSetupAction"));
  action->setToolTip(action->text());
  connect(action, &QAction::triggered, this, &PreviewDialog::setUpPage);
  // Inserts right after QuickExportAction. If that action is missing or last, nullptr appends the
  // new action at the end of the bar.
  documentBar_->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr,
                             action);
}

void PreviewDialog::setUpPage() {
  if (!pageSetup_.prepareOn) return;
  QPrinter printer(QPrinter::HighResolution);
  restorePrinterChoice(printer);
  // The margins are the template's, measured from the paper's edge: a printer that cannot print
  // that close to the edge does not get to widen them.
  QPageLayout current = pageSetup_.layout;
  // Full-page mode with setFullPage keeps the margins measured from the paper's edge in the dialog
  // and in the layout read back.
  current.setMode(QPageLayout::FullPageMode);
  printer.setFullPage(true);
  printer.setPageLayout(current);
  // When the user cancels, the current report and layout stay as they were.
  if (!prompts_.askPageSetup(this, printer)) return;
  const QPageLayout chosen = printer.pageLayout();
  try {
    // The layout is kept only once the new report is shown. A preparation error is reported and a
    // cancelled preparation is dropped silently; in both cases the old report stays.
    showReport(pageSetup_.prepareOn(chosen));
  } catch (const report::ReportError& e) {
    prompts_.showError(this, e.message());
    return;
  } catch (const report::PreparationCancelled&) {
    return;
  }
  pageSetup_.layout = chosen;
}

void PreviewDialog::showReport(report::PreparedReport report) {
  report_ = std::move(report);
  const int pageCount = static_cast<int>(report_.pages.size());
  {
    const QSignalBlocker blockOutline(outline_);
    outline_->clear();
    for (int i = 0; i < pageCount; ++i) outline_->addItem(QStringLiteral("Страница %1").arg(i + 1));
  }
  pageNumber_->setRange(pageCount == 0 ? 0 : 1, std::max(1, pageCount));
  pageTotal_->setText(QStringLiteral(" из %1 ").arg(pageCount));
  messages_->setPlainText(report_.messages.join(u'\n'));
  messages_->setVisible(!report_.messages.isEmpty());
  // Resets the search so the next find starts from page 0 of the new report.
  findPage_ = findItem_ = -1;
  pages_->setReport(&report_);
  updateNavigator(0);
  // Reapplied so a fit choice is recomputed for the new pages.
  applyZoomChoice(zoomChoice_);
}

void PreviewDialog::print() {
  if (report_.pages.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(title_);
  restorePrinterChoice(printer);
  // Defaults the dialog's range to all pages, 1 to the page count.
  printer.setFromTo(1, static_cast<int>(report_.pages.size()));
  printer.setPrintRange(QPrinter::AllPages);
  if (!prompts_.askPrinter(this, printer)) return;
  // The choice is remembered as soon as the user confirms, before the print runs, even if that
  // print then fails.
  rememberPrinterChoice(printer);
  // Whatever happens, the preview stays open: the user may choose another printer and try again.
  printChecked(printer, report_, currentPage(), prompts_, this);
}

}  // namespace qor::preview
