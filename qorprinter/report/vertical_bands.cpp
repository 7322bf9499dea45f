#include "vertical_bands.h"

#include "units.h"

#include <algorithm>

namespace qor::report {

namespace {

// An object belongs to the vertical band its middle stands in.
bool standsIn(const ReportObject& object, const Band& vertical) {
  const double middle = object.left + object.width / 2;
  return middle >= vertical.left && middle < vertical.left + vertical.width;
}

// Draws only what `filter` accepts while alive.
class FilterScope {
 public:
  FilterScope(ObjectDrawer& drawer, ObjectDrawer::ObjectFilter filter) : drawer_(drawer) {
    drawer_.setObjectFilter(std::move(filter));
  }
  ~FilterScope() { drawer_.setObjectFilter({}); }
  FilterScope(const FilterScope&) = delete;
  FilterScope& operator=(const FilterScope&) = delete;

 private:
  ObjectDrawer& drawer_;
};

}  // namespace

VerticalBands::VerticalBands(const ReportPage& page, ObjectDrawer& drawer,
                             DataSetFinder findDataSet, PreparationMessages& messages)
    : page_(page),
      drawer_(drawer),
      findDataSet_(std::move(findDataSet)),
      messages_(messages),
      plan_(planVerticalBands(page)),
      room_((page.paperWidth - page.leftMargin - page.rightMargin) * kPixelsPerMm) {
  for (const DataNode& node : plan_.masters)
    for (const Band* band : {node.header, node.band, node.footer})
      if (band) bands_.push_back(band);
  // Vertical groups and detail levels print as if they were not vertical: their cells stay
  // where they stand.
  for (const Band& band : page.bands)
    if (band.vertical && std::find(bands_.begin(), bands_.end(), &band) == bands_.end())
      messages_.add(QStringLiteral("%1: вертикальная полоса этого вида не поддерживается, её "
                                   "ячейки напечатаны один раз")
                        .arg(band.name));
  std::stable_sort(bands_.begin(), bands_.end(),
                   [](const Band* a, const Band* b) { return a->left < b->left; });
}

bool VerticalBands::isCell(const ReportObject& object) const {
  return std::any_of(bands_.begin(), bands_.end(),
                     [&](const Band* vertical) { return standsIn(object, *vertical); });
}

RenderedBand VerticalBands::render(const Band& band) {
  RenderedBand out;
  {
    const FilterScope rest(drawer_, [this](const ReportObject& o) { return !isCell(o); });
    out = drawer_.renderBand(page_, band);
  }
  double cursor = bands_.front()->left;
  // Columns stop at the page's right edge, however many rows are left.
  bool room = true;
  const auto column = [&](const Band& vertical) {
    if (room) room = addColumn(band, vertical, cursor, out);
    return room;
  };
  for (const DataNode& node : plan_.masters) {
    if (node.header && node.header->visible) column(*node.header);
    const Band& data = *node.band;
    if (data.visible && !data.dataSetName.isEmpty()) {
      if (ReportDataSet* rows = findDataSet_(data.dataSetName)) {
        for (rows->first(); !rows->eof() && column(data); rows->next()) {
        }
      } else {
        messages_.add(
            QStringLiteral("%1: набор данных «%2» не найден").arg(data.name, data.dataSetName));
      }
    } else if (data.visible) {
      for (int i = 0; i < data.rowCount && column(data); ++i) {
      }
    }
    if (node.footer && node.footer->visible) column(*node.footer);
  }
  return out;
}

// One column, when it fits: the band's cells under `vertical` moved to where the columns have got
// to, and the vertical band's own objects lying across the band.
bool VerticalBands::addColumn(const Band& band, const Band& vertical, double& cursor,
                              RenderedBand& out) {
  if (vertical.width <= 0 || cursor + vertical.width > room_ + 0.01) {
    messages_.add(
        QStringLiteral("Вертикальные полосы не поместились по ширине страницы: столбцы за её "
                       "правым краем не напечатаны"));
    return false;
  }
  const FontSpec* bandFont = band.parentFont ? &page_.font : &band.font;
  RenderedBand cells;
  {
    const FilterScope scope(drawer_, [&](const ReportObject& o) { return standsIn(o, vertical); });
    cells = drawer_.renderObjects(page_, band.objects, band.stretched, band.height, bandFont,
                                  band.width);
  }
  for (PreparedItem& item : cells.items) {
    item.rect.translate(cursor - vertical.left, 0);
    out.items.push_back(std::move(item));
  }
  out.height = std::max(out.height, cells.height);

  if (!vertical.objects.empty()) {
    // Its own objects are placed from its top-left corner, as the designer shows it.
    const double offset = vertical.top - band.top;
    const FilterScope scope(drawer_, [&](const ReportObject& o) {
      const double middle = offset + o.top + o.height / 2;
      return middle >= 0 && middle < band.height;
    });
    RenderedBand own =
        drawer_.renderObjects(page_, vertical.objects, false, vertical.height,
                              vertical.parentFont ? &page_.font : &vertical.font, vertical.width);
    for (PreparedItem& item : own.items) {
      item.rect.translate(cursor, offset);
      out.items.push_back(std::move(item));
    }
  }
  cursor += vertical.width;
  return true;
}

}  // namespace qor::report
