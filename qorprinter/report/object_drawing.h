#pragma once
// The objects of a band drawn for one printed row: texts evaluated, pictures read from their
// fields, barcodes encoded, stretching texts grown and the objects below them moved down.

#include "highlight.h"
#include "prepared_report.h"
#include "report_texts.h"
#include "table_object.h"
#include "template_model.h"

#include <QImage>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qor::report {

// Where the objects being drawn read their data from.
class PreparationContext : public ExpressionContext {
 public:
  // A field's value as the data set gives it (pictures are bytes, which values do not hold).
  virtual QVariant rawFieldValue(const QString& dataSetName, const QString& field) = 0;
};

struct RenderedBand {
  const Band* band = nullptr;
  double height = 0;
  std::vector<PreparedItem> items;  // positioned relative to the band's top-left corner
};

class ObjectDrawer {
 public:
  ObjectDrawer(ReportTexts& texts, PreparationContext& context, PreparationMessages& messages)
      : texts_(texts), context_(context), messages_(messages) {}

  // `stretched`: the band grows with its stretching objects from its designed `height`.
  // Texts that take their parent's font take `parentFont`, the page's when there is none.
  // Objects aligned in their band (ReportObject::align) are placed within `width` and the
  // band's final height; with no width they stay where they were drawn.
  RenderedBand renderObjects(const ReportPage& page,
                             const std::vector<std::unique_ptr<ReportObject>>& objects,
                             bool stretched, double height, const FontSpec* parentFont = nullptr,
                             double width = 0);
  // The band's objects over its colour; its texts take the band's font when it has one.
  RenderedBand renderBand(const ReportPage& page, const Band& band);

  // Told before an object is drawn ("OnBeforePrint", which may hide or change it) and after
  // ("OnAfterPrint").
  using ObjectEvents = std::function<void(const ReportObject&, const QString& event)>;
  void setObjectEvents(ObjectEvents events) { events_ = std::move(events); }
  // A band drawn again (moved to the next page) or only measured tells no events: a handler
  // counting rows must count each row once.
  void pauseEvents(bool paused) { eventsPaused_ = paused; }
  // While set, only the objects it accepts are drawn (a band's cells under one vertical band).
  using ObjectFilter = std::function<bool(const ReportObject&)>;
  void setObjectFilter(ObjectFilter filter) { filter_ = std::move(filter); }

  // What lies under everything on a sheet of `page`: its background picture, its frame and its
  // own objects, in page pixels.
  std::vector<PreparedItem> pageBackground(const ReportPage& page, const QSizeF& paperPixels);

 private:
  // The text a text object prints in `item`, with its highlights, width and shrinking; false
  // when a highlight hides it.
  bool fillText(const MemoObject& memo, PreparedItem& item);
  // The tables among a band's or a page's kept elements, their texts in `font` unless they have
  // their own; a band that `stretched` grows to hold them.
  void renderTables(const ReportPage& page, const QList<RawElement>& elements, const FontSpec& font,
                    bool stretched, RenderedBand& rendered);
  const TableObject& table(const RawElement& element, const FontSpec& parentFont);

  QImage pictureImage(const PictureObject& picture);
  QImage backPicture(const ReportPage& page);
  void encodeBarcodeItem(const BarcodeObject& barcode, PreparedItem& item);
  // Applies the text's highlights whose conditions hold for this row; false when one hides it.
  bool applyHighlights(const MemoObject& memo, PreparedItem& item);

  ReportTexts& texts_;
  PreparationContext& context_;
  PreparationMessages& messages_;
  std::map<const PictureObject*, std::pair<QByteArray, QImage>> images_;
  std::map<const ReportPage*, QImage> backPictures_;
  ObjectEvents events_;
  bool eventsPaused_ = false;
  ObjectFilter filter_;
  std::map<const MemoObject*, std::vector<CompiledHighlight>> highlights_;
  std::map<const RawElement*, std::unique_ptr<TableObject>> tables_;
};

}  // namespace qor::report
