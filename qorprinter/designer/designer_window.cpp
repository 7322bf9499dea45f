/*
 * Builds and runs the modal report designer: a data tree, a scrollable design canvas and a
 * property panel side by side under two toolbars, with a status line below. All three panels share
 * one DesignDocument, whose undo stack and change signals drive the window title, the page box and
 * the undo and redo actions. File questions go through DesignerPrompts, and the commands that
 * replace the document or close the window first pass confirmDiscard. The Report passed in
 * supplies the data sets and the starting definition, and it receives the designed definition back
 * when the dialog closes.
 */
#include "designer_window.h"

#include "data_tree.h"
#include "design_canvas.h"
#include "designer_defaults.h"
#include "designer_prompts.h"
#include "fr3_loader.h"
#include "fr3_saver.h"
#include "preview/preview_dialog.h"
#include "property_panel.h"
#include "report_error.h"
#include "template_locator.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor::designer {

using namespace qor::report;

namespace {

// The open and save dialogs share this Qt filter, so both list only template files.
const QString kTemplateFilter = QStringLiteral("Шаблон отчёта (*.fr3)");
// These are the percentages offered in the zoom box. zoomIn and zoomOut step through this list,
// and the box starts at 100.
const QList<int> kZoomSteps = {25, 50, 75, 100, 150, 200, 300, 400};

// One entry of the add-band menu: the band kind it creates and its menu caption.
struct BandChoice {
  BandKind kind;
  QString title;
};

// The list is built on the first call, and the menu shows the bands in this order.
const QList<BandChoice>& bandChoices() {
  static const QList<BandChoice> choices = {
      {BandKind::ReportTitle, QStringLiteral("Заголовок отчёта")},
      {BandKind::ReportSummary, QStringLiteral("Подвал отчёта")},
      {BandKind::PageHeader, QStringLiteral("Заголовок страницы")},
      {BandKind::PageFooter, QStringLiteral("Подвал страницы")},
      {BandKind::Header, QStringLiteral("Заголовок данных")},
      {BandKind::Footer, QStringLiteral("Подвал данных")},
      {BandKind::MasterData, QStringLiteral("Данные первого уровня")},
      {BandKind::DetailData, QStringLiteral("Данные второго уровня")},
      {BandKind::SubdetailData, QStringLiteral("Данные третьего уровня")},
      {BandKind::GroupHeader, QStringLiteral("Заголовок группы")},
      {BandKind::GroupFooter, QStringLiteral("Подвал группы")},
      {BandKind::Child, QStringLiteral("Дочерний бэнд")},
      {BandKind::Overlay, QStringLiteral("Подложка")},
  };
  return choices;
}

}  // namespace

DesignerWindow::DesignerWindow(Report& report, DesignerPrompts& prompts,
                               preview::PreviewPrompts& previewPrompts, QWidget* parent)
    : QDialog(parent), report_(report), prompts_(prompts), previewPrompts_(previewPrompts) {
  setObjectName(QStringLiteral("DesignerWindow"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setModal(true);

  // The canvas draws document_ and is the scroll area's content; the area keeps it centred
  // horizontally and pinned to the top.
  canvas_ = new DesignCanvas(document_, this);
  canvasArea_ = new QScrollArea(this);
  canvasArea_->setWidget(canvas_);
  canvasArea_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  canvasArea_->setBackgroundRole(QPalette::Dark);

  dataTree_ = new DataTree(this);
  // The tree lists the report's data sets, and choosing a field in it goes to insertField.
  dataTree_->setDataSets(report_.dataSets());
  connect(dataTree_, &DataTree::fieldChosen, this, &DesignerWindow::insertField);

  properties_ = new PropertyPanel(document_, prompts_, this);
  // The panel takes its data-set names from the tree, so the tree must be filled first.
  properties_->setDataSetNames(dataTree_->userNames());
  auto* propertyArea = new QScrollArea(this);
  propertyArea->setWidget(properties_);
  propertyArea->setObjectName(QStringLiteral("propertyArea"));
  propertyArea->setWidgetResizable(true);
  // The panel is never narrower than its fields need: only the height scrolls, so that no
  // drop-down arrow or check box text is cut off at the right.
  propertyArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Worked example: if the panel needs 300 pixels, the scroll bar 17 and the frame is 1, the area
  // is at least 300 + 17 + 2 = 319 pixels wide.
  const int propertyWidth = properties_->minimumSizeHint().width() +
                            propertyArea->verticalScrollBar()->sizeHint().width() +
                            2 * propertyArea->frameWidth();
  propertyArea->setMinimumWidth(propertyWidth);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(dataTree_);
  splitter->addWidget(canvasArea_);
  splitter->addWidget(propertyArea);
  // Only the canvas (index 1) takes extra width when the window grows. The start sizes give the
  // tree 200 and the canvas 660 pixels.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 660, propertyWidth});

  auto* fileBar = new QToolBar(this);
  fileBar->setObjectName(QStringLiteral("fileBar"));
  auto* designBar = new QToolBar(this);
  designBar->setObjectName(QStringLiteral("designBar"));
  // This must run before updatePages below, since it creates pageBox_ and pageBoxAction_, which
  // updatePages uses.
  buildToolBars(fileBar, designBar);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->addWidget(fileBar);
  layout->addWidget(designBar);
  layout->addWidget(splitter, 1);
  layout->addWidget(status_);

  // The title's modified mark follows the undo stack's clean state. Page edits and page switches
  // rebuild the page box.
  connect(&document_.undoStack(), &QUndoStack::cleanChanged, this, &DesignerWindow::updateTitle);
  connect(&document_, &DesignDocument::changed, this, &DesignerWindow::updatePages);
  connect(&document_, &DesignDocument::pageSwitched, this, &DesignerWindow::updatePages);
  // The canvas refuses a placement outside a band; the hint stays until the next status message
  // replaces it.
  connect(canvas_, &DesignCanvas::placementRefused, this,
          [this] { setStatus(QStringLiteral("Объект можно поместить только на бэнд")); });

  // The designer edits the report it was opened on; an empty report starts with a blank page.
  document_.setReport(report_.definition(), report_.fileName());
  // The title and the page box are filled once here for the starting report; the signals connected
  // above keep them current afterwards.
  updateTitle();
  updatePages();
  canvas_->setFocus();
  // Sizing runs last, so minimumSizeHint already reflects the finished layout.
  fitToScreen();
}

void DesignerWindow::fitToScreen() {
  const QSize drawnFor(1200, 800);
  const QRect screenArea = screen()->availableGeometry();
  // Room for the window's title bar and borders, which the window manager adds.
  const QSize frame(16, 40);
  // Worked example: on a 1366 by 728 free area the window gets min(1200, 1350) by min(800, 688),
  // that is 1200 by 688, unless the layout's minimum size is larger.
  const QSize size = drawnFor.boundedTo(screenArea.size() - frame).expandedTo(minimumSizeHint());
  resize(size);
  // This centres the window, counting its frame, inside the free area without moving it left of or
  // above the area. For example, with 1366 free and a 1200-wide window, the left offset is (1366 −
  // 1200 − 16) / 2 = 75.
  move(screenArea.left() + std::max(0, (screenArea.width() - size.width() - frame.width()) / 2),
       screenArea.top() + std::max(0, (screenArea.height() - size.height() - frame.height()) / 2));
}

void DesignerWindow::buildToolBars(QToolBar* fileBar, QToolBar* designBar) {
  // The helper below captures `bar` by reference and adds to whichever bar it holds when called.
  // Switching `bar` to designBar later moves the following actions to the second row.
  QToolBar* bar = fileBar;
  // Creates an action on the current bar with the given object name, caption and optional
  // shortcut. It connects the action's triggered signal to `slot` and returns the action.
  const auto action = [&](const char* name, const QString& text, auto slot,
                          const QKeySequence& shortcut = {}) {
    QAction* a = bar->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  action(
      "actionNew", QStringLiteral("Новый"), [this] { newReport(); }, QKeySequence::New);
  action(
      "actionOpen", QStringLiteral("Открыть..."), [this] { openTemplate(); }, QKeySequence::Open);
  action(
      "actionSave", QStringLiteral("Сохранить"), [this] { save(); }, QKeySequence::Save);
  action(
      "actionSaveAs", QStringLiteral("Сохранить как..."), [this] { saveAs(); },
      QKeySequence::SaveAs);
  bar->addSeparator();
  // Fixed captions; what would be undone or redone shows as the tooltip.
  QUndoStack& stack = document_.undoStack();
  QAction* undo = action(
      "actionUndo", QStringLiteral("Отменить"), [&stack] { stack.undo(); }, QKeySequence::Undo);
  QAction* redo = action(
      "actionRedo", QStringLiteral("Повторить"), [&stack] { stack.redo(); }, QKeySequence::Redo);
  // Both start disabled and then follow the stack's canUndo and canRedo signals.
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::undoTextChanged, undo, &QAction::setToolTip);
  connect(&stack, &QUndoStack::redoTextChanged, redo, &QAction::setToolTip);
  bar->addSeparator();
  action(
      "actionPreview", QStringLiteral("Предпросмотр"), [this] { preview(); },
      QKeySequence(Qt::CTRL | Qt::Key_P));

  bar = designBar;

  // With InstantPopup, a click opens the band menu at once; the button has no default action of
  // its own.
  auto* bands = new QToolButton(bar);
  bands->setObjectName(QStringLiteral("addBand"));
  bands->setText(QStringLiteral("Бэнд"));
  bands->setPopupMode(QToolButton::InstantPopup);
  auto* bandMenu = new QMenu(bands);
  for (const BandChoice& choice : bandChoices())
    bandMenu->addAction(choice.title, this, [this, kind = choice.kind] { addBand(kind); });
  bands->setMenu(bandMenu);
  bar->addWidget(bands);
  // An object tool creates nothing yet. It arms the canvas with a pending kind, gives the canvas
  // focus and asks in the status line for a click on a band.
  const auto objectTool = [&](const char* name, const QString& text, ObjectKind kind) {
    action(name, text, [this, kind, text] {
      canvas_->setPendingObject(kind);
      canvas_->setFocus();
      setStatus(QStringLiteral("Щёлкните на бэнде, куда поместить объект «%1»").arg(text));
    });
  };
  objectTool("actionAddText", QStringLiteral("Текст"), ObjectKind::Memo);
  objectTool("actionAddLine", QStringLiteral("Линия"), ObjectKind::Line);
  objectTool("actionAddPicture", QStringLiteral("Рисунок"), ObjectKind::Picture);
  objectTool("actionAddShape", QStringLiteral("Фигура"), ObjectKind::Shape);
  action("actionDelete", QStringLiteral("Удалить"),
         [this] { document_.remove(document_.selection()); });
  action("actionPageSettings", QStringLiteral("Страница"), [this] { document_.select({}); });
  bar->addSeparator();

  pageBox_ = new QComboBox(bar);
  pageBox_->setObjectName(QStringLiteral("pageBox"));
  // The action that addWidget returns is kept because a toolbar widget is shown or hidden through
  // its action. updatePages shows it only when the report has more than one page.
  pageBoxAction_ = bar->addWidget(pageBox_);
  // An index change switches the document's page. updatePages blocks this signal while it refills
  // the box.
  connect(pageBox_, &QComboBox::currentIndexChanged, this,
          [this](int index) { document_.setCurrentPage(index); });

  zoomBox_ = new QComboBox(bar);
  zoomBox_->setObjectName(QStringLiteral("zoomBox"));
  // Each item stores its percentage as data, and the zoom factor is read from that data, not from
  // the caption.
  for (int percent : kZoomSteps) zoomBox_->addItem(QStringLiteral("%1 %").arg(percent), percent);
  zoomBox_->setCurrentIndex(kZoomSteps.indexOf(100));
  bar->addWidget(zoomBox_);
  connect(zoomBox_, &QComboBox::currentIndexChanged, this,
          [this] { canvas_->setZoom(zoomBox_->currentData().toInt() / 100.0); });
  action(
      "actionZoomIn", QStringLiteral("Крупнее"), [this] { zoomIn(); }, QKeySequence::ZoomIn);
  action(
      "actionZoomOut", QStringLiteral("Мельче"), [this] { zoomOut(); }, QKeySequence::ZoomOut);
}

QString DesignerWindow::statusText() const {
  return status_->text();
}

void DesignerWindow::setStatus(const QString& text) {
  status_->setText(text);
}

void DesignerWindow::updateTitle() {
  // An untitled document shows a fixed name and a saved one shows only its file name; an asterisk
  // follows while the document is modified.
  const QString name = document_.fileName().isEmpty() ? QStringLiteral("Новый отчёт")
                                                      : QFileInfo(document_.fileName()).fileName();
  setWindowTitle(QStringLiteral("Дизайнер отчётов — %1%2")
                     .arg(name, document_.isModified() ? QStringLiteral(" *") : QString()));
}

void DesignerWindow::updatePages() {
  // Blocking currentIndexChanged while clearing and refilling keeps the rebuild from switching the
  // document's page.
  const QSignalBlocker blocker(pageBox_);
  pageBox_->clear();
  for (const ReportPage& page : document_.report().pages)
    pageBox_->addItem(page.name.isEmpty() ? QStringLiteral("Страница") : page.name);
  pageBox_->setCurrentIndex(document_.currentPageIndex());
  pageBoxAction_->setVisible(document_.pageCount() > 1);
}

void DesignerWindow::zoomIn() {
  // The index is clamped at both ends, so at 400 % zoomIn stays on the last item. zoomOut below
  // stops at the first item in the same way.
  zoomBox_->setCurrentIndex(std::min(zoomBox_->currentIndex() + 1, zoomBox_->count() - 1));
}

void DesignerWindow::zoomOut() {
  zoomBox_->setCurrentIndex(std::max(zoomBox_->currentIndex() - 1, 0));
}

// Returns true when nothing unsaved would be lost: the document is unmodified, the user answered
// No, or the user answered Yes and the save succeeded. Cancel returns false, and so does Yes when
// the save fails or its dialog is cancelled.
bool DesignerWindow::confirmDiscard() {
  if (!document_.isModified()) return true;
  switch (prompts_.askYesNoCancel(this, QStringLiteral("Сохранить изменения в шаблоне?"))) {
    case DesignerPrompts::Answer::Yes:
      return save();
    case DesignerPrompts::Answer::No:
      return true;
    case DesignerPrompts::Answer::Cancel:
      break;
  }
  return false;
}

bool DesignerWindow::newReport() {
  if (!confirmDiscard()) return false;
  document_.newReport();
  updateTitle();
  return true;
}

bool DesignerWindow::openTemplate() {
  if (!confirmDiscard()) return false;
  // The dialog starts in the current template's folder, or in templateBrowseFolder for an untitled
  // document.
  const QString folder = document_.fileName().isEmpty()
                             ? templateBrowseFolder()
                             : QFileInfo(document_.fileName()).absolutePath();
  const QString path =
      prompts_.chooseFile(this, DesignerPrompts::FileKind::OpenTemplate,
                          QStringLiteral("Открыть шаблон"), kTemplateFilter, folder);
  // An empty path means the user cancelled the dialog.
  if (path.isEmpty()) return false;
  return openTemplateFile(path);
}

bool DesignerWindow::openTemplateFile(const QString& path) {
  try {
    ReportTemplate loaded = loadTemplateFile(path);
    // The warnings are copied before `loaded` is moved into the document, because a moved-from
    // template can no longer be read.
    const QStringList warnings = loaded.warnings;
    document_.setReport(std::move(loaded), path);
    updateTitle();
    // Loader warnings are joined into one status line, and a load without warnings clears any
    // earlier status text.
    setStatus(warnings.isEmpty() ? QString() : warnings.join(QStringLiteral("; ")));
    return true;
  } catch (const ReportError& error) {
    // loadTemplateFile throws before setReport runs, so a failed load leaves the document
    // unchanged.
    prompts_.showError(this, error.message());
    return false;
  }
}

bool DesignerWindow::save() {
  // An untitled document has no path yet, so save falls back to the save-as dialog.
  if (document_.fileName().isEmpty()) return saveAs();
  return saveToFile(document_.fileName());
}

bool DesignerWindow::saveAs() {
  const QString path = prompts_.chooseFile(this, DesignerPrompts::FileKind::SaveTemplate,
                                           QStringLiteral("Сохранить шаблон"), kTemplateFilter,
                                           document_.fileName());
  if (path.isEmpty()) return false;
  return saveToFile(path);
}

bool DesignerWindow::saveToFile(QString path) {
  // A path without a suffix gets the template extension appended after a dot.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + kTemplateExtension;
  // A template from the installed (read-only) folder goes to the user's own template folder,
  // which the program reads first; later saves go straight there.
  const QString target = templateSavePath(path);
  // The user's template folder is created when the save is redirected, so the write does not meet
  // a missing folder.
  if (target != path) QDir().mkpath(QFileInfo(target).absolutePath());
  try {
    // On failure the document is not marked saved, so it stays modified and confirmDiscard will
    // ask again.
    saveTemplateFile(document_.report(), target);
  } catch (const ReportError& error) {
    prompts_.showError(this, error.message());
    return false;
  }
  // The target is recorded, not the requested path, so later saves go straight to the redirected
  // file.
  document_.markSaved(target);
  updateTitle();
  setStatus(QStringLiteral("Шаблон сохранён: %1").arg(target));
  // Only a redirected save tells the user where the file went.
  if (target != path)
    prompts_.showInformation(
        this, QStringLiteral("Шаблоны программы в папке %1 не изменяются. Шаблон сохранён в вашу "
                             "папку шаблонов, откуда программа берёт его в первую очередь:\n%2")
                  .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                       QDir::toNativeSeparators(target)));
  return true;
}

void DesignerWindow::preview() {
  // The preview runs on a temporary Report built from report_'s data sets and the current design,
  // so report_ itself is not changed.
  Report shown(report_.dataSets());
  shown.setDefinition(document_.report());
  qor::preview::PreviewDialog dialog(
      shown.prepare(), QFileInfo(shown.fileName()).completeBaseName(), previewPrompts_, this);
  dialog.exec();
}

void DesignerWindow::insertField(const QString& reference) {
  // The property panel gets the first chance to take the reference into its text. Otherwise a
  // selected band receives a new text object.
  if (properties_->insertIntoText(reference)) return;
  const ElementRef selected = document_.selection();
  if (!selected.isBand()) {
    setStatus(QStringLiteral("Выберите текстовый объект или бэнд, куда вставить поле"));
    return;
  }
  // Adding the memo and setting its text form one macro, so a single undo removes the inserted
  // field.
  document_.undoStack().beginMacro(QStringLiteral("Вставка поля"));
  const ElementRef added =
      document_.addObject(ObjectKind::Memo, selected.band, document_.rectOf(selected).topLeft());
  document_.editObject(added, QString(), [&reference](ReportObject& o) {
    // The cast holds because the object was just added as a Memo.
    static_cast<MemoObject&>(o).text = reference;
  });
  document_.undoStack().endMacro();
  document_.select(added);
}

void DesignerWindow::addBand(BandKind kind) {
  // The new band becomes the selection.
  document_.select(document_.addBand(kind));
}

void DesignerWindow::done(int result) {
  // If the user cancels the save question, or answers Yes and the save fails, the dialog stays
  // open.
  if (!confirmDiscard()) return;
  // The report keeps the last design, as the print functions would load it from the file.
  report_.setDefinition(document_.report());
  QDialog::done(result);
}

}  // namespace qor::designer
