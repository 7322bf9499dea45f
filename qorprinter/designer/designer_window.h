#pragma once
// The report designer: a modal window over one report. The user opens a template, moves and
// resizes its bands and objects on the page, edits their properties, inserts data fields, looks
// at the print preview and saves the template; the report keeps what was designed when the
// window closes.

#include "design_document.h"
#include "designer_prompts.h"
#include "preview/preview_prompts.h"
#include "report.h"

#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace qor::designer {

class DataTree;
class DesignCanvas;
class PropertyPanel;

class DesignerWindow : public QDialog {
  Q_OBJECT

 public:
  // The designer asks its questions through `prompts` and its print preview through
  // `previewPrompts`; both must outlive the window.
  DesignerWindow(report::Report& report, DesignerPrompts& prompts,
                 preview::PreviewPrompts& previewPrompts, QWidget* parent = nullptr);

  DesignDocument& document() { return document_; }
  DesignCanvas* canvas() const { return canvas_; }
  PropertyPanel* propertyPanel() const { return properties_; }
  DataTree* dataTree() const { return dataTree_; }
  QString statusText() const;

 public slots:
  // Each returns false when the user cancelled or an error was shown.
  bool newReport();
  bool openTemplate();
  bool openTemplateFile(const QString& path);
  bool save();
  bool saveAs();
  bool saveToFile(QString path);
  // The print preview of the report as designed, with the program's data.
  void preview();
  // Puts a field reference into the selected text object, or into a new text object in the
  // selected band.
  void insertField(const QString& reference);
  void addBand(report::BandKind kind);
  void zoomIn();
  void zoomOut();

 protected:
  void done(int result) override;

 private:
  // Two rows, so that every command shows on a 1366 pixels wide screen: the file, undo and
  // preview commands, then the design commands.
  void buildToolBars(QToolBar* fileBar, QToolBar* designBar);
  // Opens as large as the designer was drawn for, but no larger than the screen's free area.
  void fitToScreen();
  void updateTitle();
  void updatePages();
  void setStatus(const QString& text);
  // Asks whether to save a modified template; false when the user cancelled.
  bool confirmDiscard();

  report::Report& report_;
  DesignerPrompts& prompts_;
  preview::PreviewPrompts& previewPrompts_;
  DesignDocument document_;
  DesignCanvas* canvas_;
  QScrollArea* canvasArea_;
  PropertyPanel* properties_;
  DataTree* dataTree_;
  QComboBox* zoomBox_;
  QComboBox* pageBox_;
  QAction* pageBoxAction_;
  QLabel* status_;
};

}  // namespace qor::designer
