#pragma once
// The report being designed: the template, which page is on screen, what is selected, and every
// change as one undoable step. Widgets show and edit the template only through this class, so
// that undo, redo and the "modified" mark cover everything the user does.

#include "template_model.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUndoStack>

#include <functional>

namespace qor::designer {

// A band or object of the page on screen, by position; the page itself when `band` is -1.
struct ElementRef {
  int band = -1;
  int object = -1;  // -1: the band itself
  bool isPage() const { return band < 0; }
  bool isBand() const { return band >= 0 && object < 0; }
  bool isObject() const { return band >= 0 && object >= 0; }
  bool operator==(const ElementRef&) const = default;
};

class DesignDocument : public QObject {
  Q_OBJECT

 public:
  explicit DesignDocument(QObject* parent = nullptr);

  // Replaces the report and forgets the undo history; an empty report gets one default page,
  // since there is nothing to design on without a page.
  void setReport(report::ReportTemplate report, const QString& fileName);
  void newReport();
  const report::ReportTemplate& report() const { return report_; }
  const QString& fileName() const { return fileName_; }
  // The report was written to `fileName`: it is no longer modified.
  void markSaved(const QString& fileName);
  bool isModified() const { return !undo_.isClean(); }
  QUndoStack& undoStack() { return undo_; }

  int pageCount() const { return static_cast<int>(report_.pages.size()); }
  int currentPageIndex() const { return currentPage_; }
  void setCurrentPage(int index);
  const report::ReportPage& page() const { return report_.pages[currentPage_]; }

  ElementRef selection() const { return selection_; }
  void select(ElementRef element);
  const report::Band* band(ElementRef element) const;
  const report::ReportObject* object(ElementRef element) const;
  bool isValid(ElementRef element) const;

  // Geometry in page coordinates: pixels at 96 dpi from the paper's top-left corner. Bands lie
  // inside the margins; objects are placed relative to their band.
  QRectF paperRect() const;
  QRectF printableRect() const;
  QRectF rectOf(ElementRef element) const;
  // The topmost object under the point, else the band under it, else the page.
  ElementRef elementAt(QPointF point) const;

  // Editing. Each call is one step of the undo history.
  ElementRef addBand(report::BandKind kind);
  // An object of default size with its top-left corner at `at` (page coordinates) in `band`.
  ElementRef addObject(report::ObjectKind kind, int band, QPointF at);
  // Moves or resizes an element to `rect` (page coordinates). A band moves only up and down and
  // takes its objects along; an object dropped over another band moves into that band. Returns
  // where the element is afterwards.
  ElementRef setRect(ElementRef element, QRectF rect);
  // Arrow-key steps: consecutive steps on one element make one undo step.
  ElementRef nudge(ElementRef element, QPointF delta);
  ElementRef resizeBy(ElementRef element, QSizeF delta);
  void remove(ElementRef element);
  // Property changes. Changes with the same non-empty `mergeKey` following each other (typing in
  // the text box) make one undo step.
  void editObject(ElementRef element, const QString& undoText,
                  const std::function<void(report::ReportObject&)>& edit,
                  const QString& mergeKey = {});
  void editBand(ElementRef element, const QString& undoText,
                const std::function<void(report::Band&)>& edit, const QString& mergeKey = {});
  void editPage(const QString& undoText, const std::function<void(report::ReportPage&)>& edit,
                const QString& mergeKey = {});

 signals:
  // The template changed (an edit, an undo or redo, or a new report).
  void changed();
  void selectionChanged();
  void pageSwitched();

 private:
  friend class PageEditCommand;
  // Records the change from `before` to the current page as one undo step.
  void applyPageEdit(const QString& undoText,
                     const std::function<ElementRef(report::ReportPage&)>& edit,
                     const QString& mergeKey = {});
  // Used by the undo history.
  void restorePage(int pageIndex, const report::ReportPage& page, ElementRef selection);
  QRectF bandRect(const report::Band& band) const;
  ElementRef moveObject(report::ReportPage& page, ElementRef element, QRectF rect) const;
  QString geometryKey(const char* what, ElementRef element) const;

  report::ReportTemplate report_;
  QString fileName_;
  int currentPage_ = 0;
  ElementRef selection_;
  QUndoStack undo_;
};

}  // namespace qor::designer
