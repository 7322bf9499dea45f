/*
 * Holds the template and the current page and routes every edit through applyPageEdit, which
 * copies the page, lets a lambda change the copy and pushes a PageEditCommand holding the old and
 * new pages. QUndoStack::push runs redo at once, so an edit reaches report_ only through
 * restorePage, which also sets the selection and emits changed and selectionChanged; undo restores
 * the earlier page the same way. Geometry is derived from the page: bands from the printable
 * rectangle, objects from their band. Consecutive commands with the same merge key and page
 * collapse into one undo step.
 */
#include "design_document.h"

#include "designer_defaults.h"
#include "new_elements.h"
#include "units.h"

#include <QUndoCommand>

#include <algorithm>

namespace qor::designer {

using namespace qor::report;

// One step of the undo history: the page before and after the change. Templates are small (a
// few dozen objects), so keeping whole pages is cheaper to get right than inverse operations.
class PageEditCommand : public QUndoCommand {
 public:
  PageEditCommand(DesignDocument& document, int pageIndex, ReportPage before, ReportPage after,
                  ElementRef selectionBefore, ElementRef selectionAfter, const QString& text,
                  QString mergeKey)
      : QUndoCommand(text),
        document_(document),
        pageIndex_(pageIndex),
        before_(std::move(before)),
        after_(std::move(after)),
        selectionBefore_(selectionBefore),
        selectionAfter_(selectionAfter),
        mergeKey_(std::move(mergeKey)) {}

  // Both directions go through restorePage, which switches back to the edited page if another one
  // is on screen.
  void undo() override { document_.restorePage(pageIndex_, before_, selectionBefore_); }
  void redo() override { document_.restorePage(pageIndex_, after_, selectionAfter_); }
  // QUndoStack calls mergeWith only between commands with the same id other than -1, so only
  // commands with a merge key take part.
  int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const PageEditCommand*>(other);
    // Merging keeps the first command's before-state and takes the later after-state, so three
    // arrow presses on one element undo in one step.
    if (next->mergeKey_ != mergeKey_ || next->pageIndex_ != pageIndex_) return false;
    after_ = next->after_;
    selectionAfter_ = next->selectionAfter_;
    return true;
  }

 private:
  DesignDocument& document_;
  int pageIndex_;
  ReportPage before_;
  ReportPage after_;
  ElementRef selectionBefore_;
  ElementRef selectionAfter_;
  QString mergeKey_;
};

namespace {

// Lines are drawn with no height or width; they are picked within a few pixels.
constexpr double kPickTolerance = 3;

// Widens the normalized rectangle by kPickTolerance on each side: a zero-height line at y 100 is
// hit from y 97 to 103.
QRectF pickRect(QRectF rect) {
  return rect.normalized().adjusted(-kPickTolerance, -kPickTolerance, kPickTolerance,
                                    kPickTolerance);
}

}  // namespace

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {
  report_ = defaultReport();
}

void DesignDocument::setReport(ReportTemplate report, const QString& fileName) {
  if (report.pages.empty()) report.pages.push_back(defaultPage());
  report_ = std::move(report);
  fileName_ = fileName;
  currentPage_ = 0;
  selection_ = {};
  // Clearing the stack also returns it to the clean state, so a freshly loaded report counts as
  // unmodified.
  undo_.clear();
  emit pageSwitched();
  emit selectionChanged();
  emit changed();
}

void DesignDocument::newReport() {
  setReport(defaultReport(), QString());
}

void DesignDocument::markSaved(const QString& fileName) {
  fileName_ = fileName;
  // The current stack index becomes the clean point; undoing or redoing away from it marks the
  // report modified again.
  undo_.setClean();
}

void DesignDocument::setCurrentPage(int index) {
  // Out-of-range and current indices are ignored; switching clears the selection because element
  // references refer to one page.
  if (index < 0 || index >= pageCount() || index == currentPage_) return;
  currentPage_ = index;
  selection_ = {};
  emit pageSwitched();
  emit selectionChanged();
}

void DesignDocument::select(ElementRef element) {
  // An invalid reference selects the page instead, and an unchanged selection emits nothing.
  if (!isValid(element)) element = {};
  if (element == selection_) return;
  selection_ = element;
  emit selectionChanged();
}

bool DesignDocument::isValid(ElementRef element) const {
  if (element.isPage()) return true;
  // A negative band is caught by isPage above, and a negative object index passes the last test,
  // so {b, -1} is valid whenever band b exists.
  if (element.band >= static_cast<int>(page().bands.size())) return false;
  return element.object < static_cast<int>(page().bands[element.band].objects.size());
}

const Band* DesignDocument::band(ElementRef element) const {
  if (element.isPage() || !isValid(element)) return nullptr;
  return &page().bands[element.band];
}

const ReportObject* DesignDocument::object(ElementRef element) const {
  if (!element.isObject() || !isValid(element)) return nullptr;
  return page().bands[element.band].objects[element.object].get();
}

QRectF DesignDocument::paperRect() const {
  return {0, 0, millimetresToPixels(page().paperWidth), millimetresToPixels(page().paperHeight)};
}

QRectF DesignDocument::printableRect() const {
  const ReportPage& p = page();
  return paperRect().adjusted(millimetresToPixels(p.leftMargin), millimetresToPixels(p.topMargin),
                              -millimetresToPixels(p.rightMargin),
                              -millimetresToPixels(p.bottomMargin));
}

QRectF DesignDocument::bandRect(const Band& band) const {
  // A band spans the printable width whatever width the file gives it, as it prints; a vertical
  // band stands in its own width, across the others.
  const QRectF printable = printableRect();
  if (band.vertical)
    return {printable.left() + band.left, printable.top() + band.top, band.width, band.height};
  return {printable.left(), printable.top() + band.top, printable.width(), band.height};
}

QRectF DesignDocument::rectOf(ElementRef element) const {
  if (element.isPage() || !isValid(element)) return paperRect();
  const QRectF bandArea = bandRect(page().bands[element.band]);
  if (element.isBand()) return bandArea;
  const ReportObject& o = *page().bands[element.band].objects[element.object];
  // Object offsets are relative to the band: an object at (5, 8) in a band whose area starts at
  // (40, 100) lies at (45, 108).
  return {bandArea.left() + o.left, bandArea.top() + o.top, o.width, o.height};
}

ElementRef DesignDocument::elementAt(QPointF point) const {
  const auto& bands = page().bands;
  // Objects are searched from the last band and last object backwards, the reverse of paint order,
  // so the object drawn on top is picked.
  for (int b = static_cast<int>(bands.size()) - 1; b >= 0; --b)
    for (int o = static_cast<int>(bands[b].objects.size()) - 1; o >= 0; --o)
      if (pickRect(rectOf({b, o})).contains(point)) return {b, o};
  // Where a vertical band crosses another, the click takes the other: the texts at the crossing
  // are that band's.
  for (const bool vertical : {false, true})
    for (int b = static_cast<int>(bands.size()) - 1; b >= 0; --b)
      if (bands[b].vertical == vertical && bandRect(bands[b]).contains(point)) return {b, -1};
  return {};
}

void DesignDocument::applyPageEdit(const QString& undoText,
                                   const std::function<ElementRef(ReportPage&)>& edit,
                                   const QString& mergeKey) {
  // The edit runs on a copy, so the live page is unchanged until push runs the command's redo.
  ReportPage after = page();
  const ElementRef selectionAfter = edit(after);
  // page() is still the unedited page here and becomes the before-state.
  undo_.push(new PageEditCommand(*this, currentPage_, page(), std::move(after), selection_,
                                 selectionAfter, undoText, mergeKey));
}

void DesignDocument::restorePage(int pageIndex, const ReportPage& page, ElementRef selection) {
  report_.pages[pageIndex] = page;
  if (pageIndex != currentPage_) {
    currentPage_ = pageIndex;
    emit pageSwitched();
  }
  // The restored selection may not exist on the restored page; it then falls back to the page.
  selection_ = isValid(selection) ? selection : ElementRef{};
  emit changed();
  emit selectionChanged();
}

ElementRef DesignDocument::addBand(BandKind kind) {
  ElementRef added;
  applyPageEdit(tr("Добавление бэнда"), [&](ReportPage& p) {
    // The lambda runs inside applyPageEdit before it returns, so `added` holds the new band's
    // index by the time it is returned.
    p.bands.push_back(newBand(kind, report_, p));
    added = {static_cast<int>(p.bands.size()) - 1, -1};
    return added;
  });
  return added;
}

ElementRef DesignDocument::addObject(ObjectKind kind, int band, QPointF at) {
  if (band < 0 || band >= static_cast<int>(page().bands.size())) return {};
  // The band area is taken from the live page before the edit; the copy the lambda edits has the
  // same bands.
  const QRectF bandArea = bandRect(page().bands[band]);
  ElementRef added;
  applyPageEdit(tr("Добавление объекта"), [&](ReportPage& p) {
    auto object = newObject(kind, report_, p);
    // Negative offsets clamp to 0, putting the object on the band area's left or top edge.
    object->left = std::max(0.0, at.x() - bandArea.left());
    object->top = std::max(0.0, at.y() - bandArea.top());
    auto& objects = p.bands[band].objects;
    objects.push_back(std::move(object));
    added = {band, static_cast<int>(objects.size()) - 1};
    return added;
  });
  return added;
}

ElementRef DesignDocument::moveObject(ReportPage& p, ElementRef element, QRectF rect) const {
  // The object belongs to the band under its middle, so that dragging a field into the data
  // band makes it print once per row.
  int target = element.band;
  const double middle = rect.center().y();
  // The first non-vertical band in page order whose [top, bottom) span holds the middle wins; if
  // none does, the object stays in its band.
  for (int b = 0; b < static_cast<int>(p.bands.size()); ++b) {
    if (p.bands[b].vertical) continue;  // objects at a crossing are the horizontal band's
    const QRectF area = bandRect(p.bands[b]);
    if (middle >= area.top() && middle < area.bottom()) {
      target = b;
      break;
    }
  }
  auto& source = p.bands[element.band].objects;
  std::unique_ptr<ReportObject> object = std::move(source[element.object]);
  source.erase(source.begin() + element.object);
  const QRectF targetArea = bandRect(p.bands[target]);
  // The position is re-expressed against the target band's area: a rectangle with top 210 over a
  // band area starting at 200 gives top 10.
  object->left = rect.left() - targetArea.left();
  object->top = rect.top() - targetArea.top();
  object->width = std::max(0.0, rect.width());
  object->height = std::max(0.0, rect.height());
  auto& objects = p.bands[target].objects;
  // Staying in its band, the object keeps its place in the drawing order.
  const int index = target == element.band ? element.object : static_cast<int>(objects.size());
  objects.insert(objects.begin() + index, std::move(object));
  return {target, index};
}

ElementRef DesignDocument::setRect(ElementRef element, QRectF rect) {
  if (element.isPage() || !isValid(element)) return element;
  ElementRef result = element;
  applyPageEdit(tr("Перемещение"), [&](ReportPage& p) {
    if (element.isObject()) {
      result = moveObject(p, element, rect);
    } else {
      Band& b = p.bands[element.band];
      // A band's top is stored relative to the printable area; only the rectangle's top and height
      // are used, so its x and width are ignored.
      b.top = rect.top() - printableRect().top();
      b.height = std::max(0.0, rect.height());
    }
    return result;
  });
  return result;
}

// Builds keys such as move:0:2:3, so only steps of one kind on one element of one page merge.
QString DesignDocument::geometryKey(const char* what, ElementRef element) const {
  return QStringLiteral("%1:%2:%3:%4")
      .arg(QLatin1String(what))
      .arg(currentPage_)
      .arg(element.band)
      .arg(element.object);
}

ElementRef DesignDocument::nudge(ElementRef element, QPointF delta) {
  if (element.isPage() || !isValid(element)) return element;
  // The target rectangle is computed from the live page before the edit; a band takes only the
  // vertical part of the delta.
  const QRectF moved = rectOf(element).translated(element.isBand() ? QPointF(0, delta.y()) : delta);
  ElementRef result = element;
  applyPageEdit(
      tr("Перемещение"),
      [&](ReportPage& p) {
        // An object nudged across a band boundary changes band, and result follows it so the
        // caller can select it.
        if (element.isObject()) return result = moveObject(p, element, moved);
        p.bands[element.band].top = moved.top() - printableRect().top();
        return result;
      },
      geometryKey("move", element));
  return result;
}

ElementRef DesignDocument::resizeBy(ElementRef element, QSizeF delta) {
  if (element.isPage() || !isValid(element)) return element;
  applyPageEdit(
      tr("Изменение размера"),
      [&](ReportPage& p) {
        Band& b = p.bands[element.band];
        if (element.isBand()) {
          // Sizes clamp at zero: shrinking a 2-pixel-high object by 4 leaves height 0.
          b.height = std::max(0.0, b.height + delta.height());
        } else {
          ReportObject& o = *b.objects[element.object];
          o.width = std::max(0.0, o.width + delta.width());
          o.height = std::max(0.0, o.height + delta.height());
        }
        return element;
      },
      geometryKey("size", element));
  return element;
}

void DesignDocument::remove(ElementRef element) {
  if (element.isPage() || !isValid(element)) return;
  applyPageEdit(tr("Удаление"), [&](ReportPage& p) {
    if (element.isBand()) {
      // Erasing a band drops its objects with it, and the selection becomes the page.
      p.bands.erase(p.bands.begin() + element.band);
    } else {
      auto& objects = p.bands[element.band].objects;
      objects.erase(objects.begin() + element.object);
    }
    return ElementRef{};
  });
}

void DesignDocument::editObject(ElementRef element, const QString& undoText,
                                const std::function<void(ReportObject&)>& edit,
                                const QString& mergeKey) {
  if (!element.isObject() || !isValid(element)) return;
  // Only a non-empty merge key is turned into a per-element key; an empty one leaves the step
  // unmerged.
  applyPageEdit(
      undoText,
      [&](ReportPage& p) {
        edit(*p.bands[element.band].objects[element.object]);
        return element;
      },
      mergeKey.isEmpty() ? QString() : geometryKey(mergeKey.toLatin1().constData(), element));
}

void DesignDocument::editBand(ElementRef element, const QString& undoText,
                              const std::function<void(Band&)>& edit, const QString& mergeKey) {
  if (!element.isBand() || !isValid(element)) return;
  applyPageEdit(
      undoText,
      [&](ReportPage& p) {
        edit(p.bands[element.band]);
        // Band and page edits keep the current selection instead of naming a new one.
        return selection_;
      },
      mergeKey.isEmpty() ? QString() : geometryKey(mergeKey.toLatin1().constData(), element));
}

void DesignDocument::editPage(const QString& undoText, const std::function<void(ReportPage&)>& edit,
                              const QString& mergeKey) {
  // A page edit's merge key is built with the page reference, so its band and object parts are
  // both -1.
  applyPageEdit(
      undoText,
      [&](ReportPage& p) {
        edit(p);
        return selection_;
      },
      mergeKey.isEmpty() ? QString() : geometryKey(mergeKey.toLatin1().constData(), {}));
}

}  // namespace qor::designer
