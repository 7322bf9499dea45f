#pragma once
// The scrolling page area of the print preview. Pages are stacked one below the other and only
// the ones in sight are drawn (and kept as pictures for the current zoom), so a report of
// hundreds of pages scrolls smoothly.

#include "prepared_report.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QPixmap>

namespace qor::preview {

class PreviewPagesView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PreviewPagesView(QWidget* parent = nullptr);

  void setReport(const report::PreparedReport* report);
  double zoom() const { return zoom_; }
  int currentPage() const { return currentPage_; }
  int pageCount() const;
  QRectF pageRect(int page) const;  // in content coordinates at the current zoom

  // Marks an item on a page (a search hit) and brings it into view; -1 clears the mark.
  void highlight(int page, const QRectF& itemRect);

 public slots:
  void setZoom(double zoom);
  void fitWidth();
  void fitPage();
  void goToPage(int page);

 signals:
  void zoomChanged(double zoom);
  void currentPageChanged(int page);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateGeometry_();
  void updateCurrentPage();
  QPixmap pagePixmap(int page);

  const report::PreparedReport* report_ = nullptr;
  double zoom_ = 1.0;
  std::vector<double> tops_;  // page tops at zoom 1, gaps included
  double contentHeight_ = 0, contentWidth_ = 0;
  int currentPage_ = 0;
  QCache<int, QPixmap> pixmaps_{12};
  int highlightPage_ = -1;
  QRectF highlightRect_;
};

}  // namespace qor::preview
