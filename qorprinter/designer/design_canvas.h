#pragma once
// The design page: the paper at its true size (at 100 % zoom a millimetre on the page is a
// millimetre on the screen), its margins, the bands and their objects. The user selects an
// element by clicking it, moves it by dragging or with the arrow keys, resizes it by its handles
// or with Shift and the arrow keys, and deletes it with Delete.

#include "design_document.h"

#include <QWidget>

#include <optional>

namespace qor::designer {

class DesignCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit DesignCanvas(DesignDocument& document, QWidget* parent = nullptr);

  double zoom() const { return zoom_; }
  void setZoom(double zoom);
  // Screen pixels per template pixel: the zoom times the screen's resolution over 96 dpi.
  double scale() const;
  QPointF toPage(QPointF widgetPoint) const;
  QPointF toWidget(QPointF pagePoint) const;

  // The next click inside a band adds an object of this kind there.
  void setPendingObject(std::optional<report::ObjectKind> kind);
  std::optional<report::ObjectKind> pendingObject() const { return pending_; }

  QSize sizeHint() const override;

 signals:
  void zoomChanged(double zoom);
  // A click that should have placed an object fell outside every band.
  void placementRefused();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Which part of the selection the mouse holds: its body, or one of its resize handles.
  enum Handle { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Body = 16 };
  int handleAt(QPointF widgetPoint) const;
  QList<QPair<int, QRectF>> handleRects() const;
  QRectF shownRect(ElementRef element) const;
  void updateCanvasSize();

  DesignDocument& document_;
  double zoom_ = 1.0;
  std::optional<report::ObjectKind> pending_;
  // The element being dragged: where it started, the handle, and where it is shown now.
  int dragHandle_ = None;
  QPointF dragStart_;
  QRectF dragOrigin_;
  QRectF dragRect_;
};

}  // namespace qor::designer
