#include "report_layout.h"

#include "barcode.h"
#include "embedded_content.h"
#include "expression_functions.h"
#include "memo_text.h"
#include "object_item.h"
#include "report_error.h"
#include "template_fonts.h"
#include "template_variables.h"
#include "text_layout.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace qor::report {

namespace {

// A report that runs away (a band repeated two billion times, pages without end) stops here with
// a message; what was prepared so far is kept.
constexpr std::size_t kMaxPages = 10000;
constexpr qint64 kMaxBandPrints = 200000;
constexpr qint64 kMaxItems = 2000000;

struct PreparationStopped {};

// How the bands of one page belong together: data bands with their headers, footers and groups.
struct DataNode {
  const Band* band = nullptr;
  const Band* header = nullptr;
  const Band* footer = nullptr;
  std::vector<const Band*> groupHeaders;  // outermost first
  std::vector<const Band*> groupFooters;  // same index as the group header, may be null
  std::vector<DataNode> details;
};

struct PagePlan {
  const Band* title = nullptr;
  const Band* summary = nullptr;
  const Band* pageHeader = nullptr;
  const Band* pageFooter = nullptr;
  const Band* columnHeader = nullptr;
  const Band* columnFooter = nullptr;
  std::vector<DataNode> masters;
};

PagePlan planPage(const ReportPage& page) {
  std::vector<const Band*> sorted;
  for (const Band& band : page.bands)
    if (band.kind != BandKind::Child) sorted.push_back(&band);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Band* a, const Band* b) { return a->top < b->top; });

  PagePlan plan;
  const Band* pendingHeader = nullptr;
  std::vector<const Band*> pendingGroups;
  DataNode* master = nullptr;
  DataNode* detail = nullptr;
  auto setOnce = [](const Band*& slot, const Band* band) {
    if (!slot) slot = band;
  };
  for (const Band* band : sorted) {
    switch (band->kind) {
      case BandKind::ReportTitle:
        setOnce(plan.title, band);
        break;
      case BandKind::ReportSummary:
        setOnce(plan.summary, band);
        break;
      case BandKind::PageHeader:
        setOnce(plan.pageHeader, band);
        break;
      case BandKind::PageFooter:
        setOnce(plan.pageFooter, band);
        break;
      case BandKind::ColumnHeader:
        setOnce(plan.columnHeader, band);
        break;
      case BandKind::ColumnFooter:
        setOnce(plan.columnFooter, band);
        break;
      case BandKind::Header:
        pendingHeader = band;
        break;
      case BandKind::GroupHeader:
        pendingGroups.push_back(band);
        break;
      case BandKind::DetailData:
        if (master) {
          master->details.push_back(
              {band, std::exchange(pendingHeader, nullptr), nullptr, {}, {}, {}});
          detail = &master->details.back();
          break;
        }
        [[fallthrough]];
      case BandKind::MasterData: {
        DataNode node{
            band, std::exchange(pendingHeader, nullptr), nullptr, std::move(pendingGroups), {}, {}};
        pendingGroups.clear();
        node.groupFooters.assign(node.groupHeaders.size(), nullptr);
        plan.masters.push_back(std::move(node));
        master = &plan.masters.back();
        detail = nullptr;
        break;
      }
      case BandKind::Footer:
        if (detail && !detail->footer)
          detail->footer = band;
        else if (master && !master->footer)
          master->footer = band;
        detail = nullptr;
        break;
      case BandKind::GroupFooter:
        if (master) {  // footers close the innermost open group first
          for (auto it = master->groupFooters.rbegin(); it != master->groupFooters.rend(); ++it) {
            if (!*it) {
              *it = band;
              break;
            }
          }
        }
        detail = nullptr;
        break;
      case BandKind::Child:
        break;
    }
  }
  return plan;
}

// Data sets of the program may fail with their own errors (a lost connection...); the report
// shows their message like its own.
QString errorText(const std::exception& e) {
  if (const auto* report = dynamic_cast<const ReportError*>(&e)) return report->message();
  return QString::fromUtf8(e.what());
}

struct RenderedBand {
  const Band* band = nullptr;
  double height = 0;
  std::vector<PreparedItem> items;  // positioned relative to the band's top-left corner
};

struct Accumulator {
  double sum = 0;
  bool allIntegers = true;
  qint64 count = 0;
  Value min, max;
  void add(const Value& v, AggregateCall::Function f) {
    ++count;
    if (f == AggregateCall::Function::Count) return;
    if (v.isNull()) {
      --count;
      return;
    }
    if (f == AggregateCall::Function::Sum || f == AggregateCall::Function::Avg) {
      sum += v.toDouble();
      allIntegers = allIntegers && v.isInt();
    }
    if (min.isNull() || functions::compare(v, min) < 0) min = v;
    if (max.isNull() || functions::compare(v, max) > 0) max = v;
  }
  Value result(AggregateCall::Function f) const {
    switch (f) {
      case AggregateCall::Function::Sum:
        return allIntegers ? Value(qint64(sum)) : Value(sum);
      case AggregateCall::Function::Count:
        return count;
      case AggregateCall::Function::Min:
        return min;
      case AggregateCall::Function::Max:
        return max;
      case AggregateCall::Function::Avg:
        return count ? Value(sum / double(count)) : Value(0);
    }
    return Null{};
  }
};

class Preparer : public ExpressionContext {
 public:
  Preparer(const ReportTemplate& report, const DataSetRegistry* dataSets, QDateTime now,
           PreparationProgress progress = {})
      : report_(report),
        variables_(report),
        dataSets_(dataSets),
        now_(std::move(now)),
        progress_(std::move(progress)) {}

  PreparedReport run() {
    compileAll();
    runBoundedPass();
    if (usesTotalPages_) {
      totalPages_ = static_cast<int>(out_.pages.size());
      out_ = PreparedReport();
      runBoundedPass();
    }
    QStringList messages = report_.warnings;
    messages += messages_;
    messages += fontReplacementMessages(out_);
    out_.messages = messages;
    return std::move(out_);
  }

  // Expression context.
  // A field's value as the data set gives it (pictures are bytes, which values do not hold).
  QVariant rawFieldValue(const QString& dataSetName, const QString& field) {
    ReportDataSet* dataSet = dataSet_(dataSetName);
    if (!dataSet) throw ReportError(QStringLiteral("Набор данных «%1» не найден").arg(dataSetName));
    if (const auto it = snapshots_.find(dataSet); it != snapshots_.end()) {
      const auto value = it->second.find(field.toUpper());
      if (value == it->second.end())
        throw ReportError(
            QStringLiteral("В наборе данных «%1» нет поля «%2»").arg(dataSetName, field));
      return *value;
    }
    return dataSet->value(field);
  }

  Value fieldValue(const QString& dataSetName, const QString& field) override {
    return Value::fromVariant(rawFieldValue(dataSetName, field));
  }

  Value variable(const QString& name) override {
    const QString n = name.toUpper();
    if (n == u"PAGE#" || n == u"PAGE") return qint64(out_.pages.size());
    if (n == u"TOTALPAGES#" || n == u"TOTALPAGES") return qint64(totalPages_);
    if (n == u"LINE#" || n == u"LINE") return qint64(lineNumber_);
    if (n == u"DATE") return QDateTime(now_.date(), QTime(0, 0));
    if (n == u"TIME") return QDateTime(QDate(1899, 12, 30), now_.time());
    if (n == u"NOW") return now_;
    // The template's own variables; one it does not define, or defines without a value, prints
    // empty and the rest of the text around it prints.
    if (!variables_.defines(name)) {
      // Names are not case-sensitive: one warning for all the ways a text writes one.
      if (!unknownVariables_.contains(n)) {
        unknownVariables_.insert(n);
        message(QStringLiteral("Неизвестная переменная «%1» напечатана пустой").arg(name));
      }
      return Null{};
    }
    try {
      if (auto value = variables_.value(name, *this)) return *value;
      message(QStringLiteral("Переменная «%1» не имеет значения в шаблоне и напечатана пустой")
                  .arg(name));
    } catch (const ReportError& e) {
      message(QStringLiteral("Переменная «%1»: %2").arg(name, e.message()));
    }
    return Null{};
  }

  Value aggregateValue(const AggregateCall& call) override {
    return accumulators_[&call].result(call.function);
  }

 private:
  struct CompiledText {
    std::optional<MemoText> text;
    QString error;
  };

  void runBoundedPass() {
    bandPrints_ = placedItems_ = 0;
    try {
      runPass();
    } catch (const PreparationStopped&) {
      current_ = nullptr;
      message(QStringLiteral("Отчёт слишком велик: подготовка остановлена на странице %1")
                  .arg(out_.pages.size()));
    }
  }

  // One more band or row printed; past the limit the preparation stops.
  void spend() {
    if (++bandPrints_ > kMaxBandPrints) throw PreparationStopped();
  }

  // --- preparation of texts -------------------------------------------------------------------

  static QString sourceText(const ReportObject& object) {
    if (object.kind() == ObjectKind::Rich)
      return rtfToPlainText(static_cast<const RichObject&>(object).propData);
    if (object.kind() == ObjectKind::Barcode || object.kind() == ObjectKind::Barcode2D) {
      const auto& barcode = static_cast<const BarcodeObject&>(object);
      if (!barcode.expression.trimmed().isEmpty())
        return QStringLiteral("[%1]").arg(barcode.expression);
      if (!barcode.dataField.isEmpty() && !barcode.dataSetName.isEmpty())
        return QStringLiteral("[%1.\"%2\"]").arg(barcode.dataSetName, barcode.dataField);
      return barcode.text;
    }
    const auto& memo = static_cast<const MemoObject&>(object);
    if (!memo.dataField.isEmpty() && !memo.dataSetName.isEmpty())
      return QStringLiteral("[%1.\"%2\"]").arg(memo.dataSetName, memo.dataField);
    return memo.text;
  }

  static bool hasText(const ReportObject& object) {
    switch (object.kind()) {
      case ObjectKind::Memo:
      case ObjectKind::SysMemo:
      case ObjectKind::Rich:
      case ObjectKind::Barcode:
      case ObjectKind::Barcode2D:
        return true;
      default:
        return false;
    }
  }

  void compileText(const ReportPage& page, const PagePlan& plan, const Band* band,
                   const ReportObject& object) {
    if (!hasText(object)) return;
    CompiledText compiled;
    bool expressions = true;
    QString delimiters = QStringLiteral("[,]");
    if (object.kind() == ObjectKind::Rich) {
      expressions = static_cast<const RichObject&>(object).allowExpressions;
    } else if (object.kind() == ObjectKind::Memo || object.kind() == ObjectKind::SysMemo) {
      expressions = static_cast<const MemoObject&>(object).allowExpressions;
      delimiters = static_cast<const MemoObject&>(object).expressionDelimiters;
    }
    try {
      compiled.text = expressions ? MemoText::compile(sourceText(object), delimiters)
                                  : MemoText::compile(QString());
      if (!expressions) plainTexts_[&object] = sourceText(object);
    } catch (const ReportError& e) {
      compiled.error = QStringLiteral("%1: %2").arg(object.name, errorText(e));
    }
    if (compiled.text) {
      usesTotalPages_ = usesTotalPages_ || compiled.text->usesTotalPages();
      if (band)
        for (const auto& call : compiled.text->aggregates())
          registerAggregate(page, plan, *band, call);
    }
    texts_.emplace(&object, std::move(compiled));
  }

  void compileAll() {
    for (const ReportPage& page : report_.pages) {
      const PagePlan plan = planPage(page);
      for (const Band& band : page.bands)
        for (const auto& object : band.objects) compileText(page, plan, &band, *object);
      for (const auto& object : page.objects) compileText(page, plan, nullptr, *object);
      for (const Band& band : page.bands) {
        if (band.kind != BandKind::GroupHeader || band.condition.isEmpty()) continue;
        QString condition = band.condition.trimmed();
        if (condition.startsWith(u'[') && condition.endsWith(u']'))
          condition = condition.mid(1, condition.size() - 2);
        try {
          conditions_.emplace(&band, Expression::parse(condition));
        } catch (const ReportError& e) {
          message(QStringLiteral("%1: %2").arg(band.name, errorText(e)));
        }
      }
    }
  }

  void registerAggregate(const ReportPage& page, const PagePlan& plan, const Band& owner,
                         const std::shared_ptr<AggregateCall>& call) {
    aggregateCalls_.push_back(call);  // keeps the call alive while it is a map key
    const Band* target = call->bandName.isEmpty() ? nullptr : page.findBand(call->bandName);
    if (!target) target = dataBandOf(plan, &owner);
    if (!target) return;
    aggregatesOfBand_[target].push_back(call.get());
    resetAfter_[&owner].push_back(call.get());
  }

  static const Band* dataBandOf(const PagePlan& plan, const Band* owner) {
    for (const DataNode& master : plan.masters) {
      if (master.footer == owner || master.header == owner) return master.band;
      for (const Band* g : master.groupFooters)
        if (g == owner) return master.band;
      for (const Band* g : master.groupHeaders)
        if (g == owner) return master.band;
      for (const DataNode& detail : master.details)
        if (detail.footer == owner || detail.header == owner) return detail.band;
    }
    return plan.masters.empty() ? nullptr : plan.masters.front().band;
  }

  void message(const QString& text) {
    if (!messageSet_.contains(text)) {
      messageSet_.insert(text);
      messages_.append(text);
    }
  }

  // --- data sets ------------------------------------------------------------------------------

  ReportDataSet* dataSet_(const QString& userName) {
    ReportDataSet* dataSet = dataSets_ ? dataSets_->find(userName) : nullptr;
    if (dataSet && !touched_.contains(dataSet)) {
      // Every preparation starts from the first row, opening a closed query first.
      touched_.insert(dataSet);
      if (!dataSet->isOpen()) dataSet->open();
      dataSet->first();
    }
    return dataSet;
  }

  // The row just printed, kept for the footers that may follow it.
  void takeSnapshot(ReportDataSet* dataSet) {
    auto& values = parkedSnapshots_[dataSet];
    values.clear();
    for (const QString& field : dataSet->fieldNames())
      values.insert(field.toUpper(), dataSet->value(field));
  }

  // --- pages ----------------------------------------------------------------------------------

  void runPass() {
    touched_.clear();
    snapshots_.clear();
    accumulators_.clear();
    reprint_.clear();
    for (const ReportPage& page : report_.pages) {
      const bool continuePrevious = page.printOnPreviousPage && current_;
      if (current_ && !continuePrevious) finishPage(false);
      page_ = &page;
      plan_ = planPage(page);
      if (!continuePrevious) pageOfTemplate_ = 0;
      if (page.dataSetName.isEmpty()) {
        if (!current_) startPage(/*firstOfBody=*/true);
        runPageBody();
        continue;
      }
      // A page with a data set prints once per row (a certificate per participant).
      ReportDataSet* rows = dataSet_(page.dataSetName);
      if (!rows) {
        message(QStringLiteral("%1: набор данных «%2» не найден").arg(page.name, page.dataSetName));
        continue;
      }
      for (rows->first(); !rows->eof(); rows->next()) {
        if (current_) finishPage(false);
        startPage(/*firstOfBody=*/true);
        runPageBody();
      }
    }
    if (current_) finishPage(/*last=*/true);
    current_ = nullptr;
  }

  void runPageBody() {
    if (plan_.title && !std::exchange(titlePrinted_, false)) printBand(*plan_.title);
    for (const DataNode& master : plan_.masters) runData(master);
    if (plan_.summary) printBand(*plan_.summary);
  }

  double pageHeightPx() const { return page_->paperHeight * kPixelsPerMm; }
  double footerHeight() const {
    double height =
        plan_.columnFooter && plan_.columnFooter->visible ? plan_.columnFooter->height : 0;
    if (!plan_.pageFooter || !plan_.pageFooter->visible) return height;
    if (pageOfTemplate_ == 1 && !plan_.pageFooter->printOnFirstPage) return height;
    return height + plan_.pageFooter->height;
  }
  double contentBottom() const {
    return pageHeightPx() - page_->bottomMargin * kPixelsPerMm - footerHeight();
  }

  // A new sheet: what lies under everything (background picture, frame, the page's own
  // objects), then the title when it comes first, the page header, the column header and the
  // headers repeated on every page.
  void startPage(bool firstOfBody = false) {
    if (out_.pages.size() >= kMaxPages) throw PreparationStopped();
    PreparedPage page;
    page.sizeMm = QSizeF(page_->paperWidth, page_->paperHeight);
    page.landscape = page_->landscape;
    out_.pages.push_back(std::move(page));
    current_ = &out_.pages.back();
    ++pageOfTemplate_;
    y_ = page_->topMargin * kPixelsPerMm;
    hasContent_ = false;
    placePageBackground();
    if (firstOfBody && plan_.title && page_->titleBeforeHeader) {
      printBand(*plan_.title);
      titlePrinted_ = true;
    }
    if (plan_.pageHeader && plan_.pageHeader->visible &&
        (pageOfTemplate_ > 1 || plan_.pageHeader->printOnFirstPage))
      place(renderBand(*plan_.pageHeader));
    if (plan_.columnHeader && plan_.columnHeader->visible) place(renderBand(*plan_.columnHeader));
    for (const Band* band : reprint_) place(renderBand(*band));
  }

  void placePageBackground() {
    const QRectF paper(QPointF(0, 0), current_->sizePixels());
    if (!page_->backPicture.isEmpty()) {
      PreparedItem picture;
      picture.kind = PreparedItem::Kind::Picture;
      picture.objectName = page_->name;
      picture.rect = paper;
      picture.keepAspectRatio = false;
      picture.image = backPicture(*page_);
      if (!picture.image.isNull()) current_->items.push_back(std::move(picture));
    }
    if (page_->frame.sides != 0) {
      PreparedItem frame;  // an empty text box: it draws just the sides that are set
      frame.objectName = page_->name;
      frame.rect =
          paper.adjusted(page_->leftMargin * kPixelsPerMm, page_->topMargin * kPixelsPerMm,
                         -page_->rightMargin * kPixelsPerMm, -page_->bottomMargin * kPixelsPerMm);
      frame.frame = page_->frame;
      current_->items.push_back(std::move(frame));
    }
    if (page_->objects.empty()) return;
    RenderedBand objects = renderObjects(page_->objects, false, 0, page_->font);
    const QPointF corner(page_->leftMargin * kPixelsPerMm, page_->topMargin * kPixelsPerMm);
    for (PreparedItem& item : objects.items) {
      item.rect.translate(corner);
      current_->items.push_back(std::move(item));
    }
  }

  QImage backPicture(const ReportPage& page) {
    const auto it = backPictures_.find(&page);
    if (it != backPictures_.end()) return it->second;
    return backPictures_[&page] = embeddedImage(page.backPicture);
  }

  void finishPage(bool last) {
    if (!current_) return;
    if (const Band* columnFooter = plan_.columnFooter; columnFooter && columnFooter->visible) {
      RenderedBand rendered = renderBand(*columnFooter);
      y_ = contentBottom();
      place(std::move(rendered));
    }
    const Band* footer = plan_.pageFooter;
    if (footer && footer->visible && (pageOfTemplate_ > 1 || footer->printOnFirstPage) &&
        (!last || footer->printOnLastPage)) {
      RenderedBand rendered = renderBand(*footer);
      y_ = pageHeightPx() - page_->bottomMargin * kPixelsPerMm - rendered.height;
      place(std::move(rendered));
      resetAggregates(footer);
    }
    current_ = nullptr;
  }

  void newPage() {
    finishPage(false);
    startPage();
  }

  void place(RenderedBand rendered) {
    placedItems_ += static_cast<qint64>(rendered.items.size());
    if (placedItems_ > kMaxItems) throw PreparationStopped();
    const double left = page_->leftMargin * kPixelsPerMm + rendered.band->left;
    for (PreparedItem& item : rendered.items) {
      item.rect.translate(left, y_);
      current_->items.push_back(std::move(item));
    }
    y_ += rendered.height;
  }

  bool fits(double height) const { return y_ + height <= contentBottom() + 0.01; }

  // Prints a band and its child bands, starting a new page when they do not fit.
  void printBand(const Band& band) {
    spend();
    if (!band.visible) return;
    std::vector<const Band*> chain{&band};
    for (const Band* b = &band; chain.size() < 16 && !b->childName.isEmpty();) {
      b = page_->findBand(b->childName);
      if (!b || !b->visible) break;
      chain.push_back(b);
    }
    if (band.startNewPage && hasContent_) newPage();
    std::vector<RenderedBand> rendered;
    for (const Band* b : chain) rendered.push_back(renderBand(*b));
    if (band.keepTogether && hasContent_) {
      double total = 0;
      for (const auto& r : rendered) total += r.height;
      if (!fits(total)) {
        newPage();
        rendered.clear();
        for (const Band* b : chain) rendered.push_back(renderBand(*b));
      }
    }
    for (RenderedBand& r : rendered) {
      if (!fits(r.height) && hasContent_) {
        newPage();
        r = renderBand(*r.band);  // page numbers in it have changed
      }
      place(std::move(r));
      hasContent_ = true;
    }
  }

  // --- data bands -----------------------------------------------------------------------------

  void runData(const DataNode& node) {
    const Band& band = *node.band;
    ReportDataSet* rows = nullptr;
    if (!band.dataSetName.isEmpty()) {
      rows = dataSet_(band.dataSetName);
      if (!rows) {
        message(QStringLiteral("%1: набор данных «%2» не найден").arg(band.name, band.dataSetName));
        return;
      }
      snapshots_.erase(rows);
      rows->first();
    }
    const int fixedRows = rows ? 0 : band.rowCount;
    const int savedLine = std::exchange(lineNumber_, 0);
    std::vector<Value> groupValues(node.groupHeaders.size());
    const bool needsSnapshot = rows && (node.footer || !node.groupHeaders.empty());
    bool first = true;
    for (int fixed = 0; rows ? !rows->eof() : fixed < fixedRows; ++fixed) {
      spend();
      std::vector<Value> values = groupConditionValues(node);
      std::size_t breakLevel = node.groupHeaders.size();
      if (first) {
        breakLevel = 0;
      } else {
        for (std::size_t g = 0; g < values.size(); ++g)
          if (values[g] != groupValues[g]) {
            breakLevel = g;
            break;
          }
      }
      if (!first && breakLevel < node.groupHeaders.size()) closeGroups(node, breakLevel, rows);
      keepHeadersWithFirstRow(node, first, breakLevel);
      if (first && node.header) openHeader(*node.header);
      for (std::size_t g = breakLevel; g < node.groupHeaders.size(); ++g) {
        openHeader(*node.groupHeaders[g]);
        lineNumber_ = 0;
      }
      groupValues = std::move(values);
      ++lineNumber_;
      printBand(band);
      accumulate(band);
      for (const DataNode& detail : node.details) runData(detail);
      if (needsSnapshot) takeSnapshot(rows);
      if (rows) rows->next();
      first = false;
      if (progress_ && !progress_(static_cast<int>(out_.pages.size())))
        throw PreparationCancelled();
    }
    if (!first) {
      closeGroups(node, 0, rows);
      if (node.footer) closeFooter(*node.footer, rows);
      if (node.header) std::erase(reprint_, node.header);
    }
    if (rows) {
      // Like a query that has run to its end, the data set goes on showing its last row to the
      // bands that follow (the summary, the page header of the next page).
      snapshots_.erase(rows);
      if (const auto it = parkedSnapshots_.find(rows); it != parkedSnapshots_.end()) {
        snapshots_[rows] = std::move(it->second);
        parkedSnapshots_.erase(it);
      }
    }
    lineNumber_ = savedLine;
  }

  // Headers are not left alone at the foot of a page: when the headers about to open and the
  // first row under them do not fit, they start on the next page.
  void keepHeadersWithFirstRow(const DataNode& node, bool first, std::size_t breakLevel) {
    if (!hasContent_) return;
    double needed = node.band->height;
    if (first && node.header && node.header->visible) needed += renderBand(*node.header).height;
    for (std::size_t g = breakLevel; g < node.groupHeaders.size(); ++g)
      if (node.groupHeaders[g]->visible) needed += renderBand(*node.groupHeaders[g]).height;
    if (needed > node.band->height && !fits(needed)) newPage();
  }

  std::vector<Value> groupConditionValues(const DataNode& node) {
    std::vector<Value> values;
    for (const Band* group : node.groupHeaders) {
      const auto it = conditions_.find(group);
      Value v;
      if (it != conditions_.end()) {
        try {
          v = it->second.evaluate(*this);
        } catch (const std::exception& e) {
          message(QStringLiteral("%1: %2").arg(group->name, errorText(e)));
        }
      }
      values.push_back(std::move(v));
    }
    return values;
  }

  void openHeader(const Band& header) {
    printBand(header);
    if (header.reprintOnNewPage) reprint_.push_back(&header);
  }

  // Group footers print with the last row of the group, which is no longer the data set's
  // current row; they read it from the snapshot taken before moving on.
  void closeGroups(const DataNode& node, std::size_t fromLevel, ReportDataSet* rows) {
    for (std::size_t g = node.groupHeaders.size(); g-- > fromLevel;) {
      if (rows) snapshotActive(rows, true);
      if (const Band* footer = node.groupFooters[g]) {
        printBand(*footer);
        resetAggregates(footer);
      }
      if (rows) snapshotActive(rows, false);
      std::erase(reprint_, node.groupHeaders[g]);
    }
  }

  void closeFooter(const Band& footer, ReportDataSet* rows) {
    if (rows) snapshotActive(rows, true);
    printBand(footer);
    resetAggregates(&footer);
    if (rows) snapshotActive(rows, false);
  }

  // While a footer prints, fields of the data set are read from the last row printed.
  void snapshotActive(ReportDataSet* rows, bool active) {
    if (!active) {
      snapshots_.erase(rows);
    } else if (const auto it = parkedSnapshots_.find(rows); it != parkedSnapshots_.end()) {
      snapshots_[rows] = it->second;
    }
  }

  void accumulate(const Band& band) {
    const auto it = aggregatesOfBand_.find(&band);
    if (it == aggregatesOfBand_.end()) return;
    for (const AggregateCall* call : it->second) {
      try {
        accumulators_[call].add(call->evaluateArgument(*this), call->function);
      } catch (const std::exception& e) {
        message(QStringLiteral("%1: %2").arg(band.name, errorText(e)));
      }
    }
  }

  void resetAggregates(const Band* owner) {
    const auto it = resetAfter_.find(owner);
    if (it == resetAfter_.end() || owner->kind == BandKind::ReportSummary) return;
    for (const AggregateCall* call : it->second) accumulators_.erase(call);
  }

  // --- objects --------------------------------------------------------------------------------

  QString evaluateText(const ReportObject& object) {
    if (const auto plain = plainTexts_.find(&object); plain != plainTexts_.end())
      return plain->second;
    const auto it = texts_.find(&object);
    if (it == texts_.end()) return {};
    if (!it->second.text) {
      message(it->second.error);
      return {};
    }
    DisplayFormat format;
    bool hideZeros = false;
    if (object.kind() == ObjectKind::Memo || object.kind() == ObjectKind::SysMemo) {
      const auto& memo = static_cast<const MemoObject&>(object);
      format = memo.displayFormat;
      hideZeros = memo.hideZeros;
    }
    try {
      return it->second.text->evaluate(*this, format, hideZeros);
    } catch (const std::exception& e) {
      message(
          QStringLiteral("%1, текст «%2»: %3").arg(object.name, sourceText(object), errorText(e)));
      return {};
    }
  }

  RenderedBand renderBand(const Band& band) {
    RenderedBand rendered = renderObjects(band.objects, band.stretched, band.height,
                                          band.parentFont ? page_->font : band.font);
    rendered.band = &band;
    if (band.fillColor != kNoColor) {
      // The band's colour, under its objects and as tall as the band grew.
      PreparedItem fill;
      fill.kind = PreparedItem::Kind::Shape;
      fill.objectName = band.name;
      fill.rect = QRectF(0, 0, band.width, rendered.height);
      fill.fill = band.fillColor;
      fill.frame.color = kNoColor;  // no outline
      rendered.items.insert(rendered.items.begin(), std::move(fill));
    }
    return rendered;
  }

  // The image a picture shows: its own, or the one in its field of the current row.
  QImage pictureImage(const PictureObject& picture) {
    if (picture.dataField.isEmpty() || picture.dataSetName.isEmpty()) {
      const auto it = images_.find(&picture);
      if (it != images_.end()) return it->second;
      return images_[&picture] = embeddedImage(picture.propData);
    }
    try {
      const QVariant value = rawFieldValue(picture.dataSetName, picture.dataField);
      const QByteArray bytes = value.toByteArray();
      QImage image = embeddedImage(bytes);
      if (image.isNull() && !bytes.isEmpty())
        message(QStringLiteral("%1: в поле «%2» не рисунок").arg(picture.name, picture.dataField));
      return image;
    } catch (const std::exception& e) {
      message(QStringLiteral("%1: %2").arg(picture.name, errorText(e)));
      return {};
    }
  }

  void encodeBarcodeItem(const BarcodeObject& barcode, PreparedItem& item) {
    const QString data = evaluateText(barcode);
    try {
      auto symbol = std::make_shared<BarcodeSymbol>(
          encodeBarcode(barcode.barType, data, barcode.calcCheckSum));
      item.text = barcode.showText && !symbol->twoDimensional ? symbol->humanText : QString();
      item.barcode = std::move(symbol);
    } catch (const ReportError& e) {
      message(QStringLiteral("%1: %2").arg(barcode.name, e.message()));
    }
  }

  // `parentFont` is the font of texts that take their parent's: the band's or the page's.
  RenderedBand renderObjects(const std::vector<std::unique_ptr<ReportObject>>& objects,
                             bool stretched, double height, const FontSpec& parentFont) {
    RenderedBand rendered;
    rendered.height = height;
    struct Placed {
      const ReportObject* object;
      double designBottom;
      PreparedItem item;
      MemoObject::StretchMode stretch = MemoObject::StretchMode::DontStretch;
    };
    std::vector<Placed> placed;
    for (const auto& owned : objects) {
      const ReportObject& object = *owned;
      if (!object.visible) continue;
      PreparedItem item = objectItem(object, parentFont);
      MemoObject::StretchMode stretch = MemoObject::StretchMode::DontStretch;
      switch (object.kind()) {
        case ObjectKind::Memo:
        case ObjectKind::SysMemo: {
          const auto& memo = static_cast<const MemoObject&>(object);
          item.text = evaluateText(memo);
          stretch = memo.stretchMode;
          if (memo.autoWidth) item.rect.setWidth(textWidth(item.text, item.style));
          break;
        }
        case ObjectKind::Rich: {
          const auto& rich = static_cast<const RichObject&>(object);
          item.text = evaluateText(rich);
          stretch = rich.stretchMode;
          break;
        }
        case ObjectKind::Picture:
          item.image = pictureImage(static_cast<const PictureObject&>(object));
          break;
        case ObjectKind::Barcode:
        case ObjectKind::Barcode2D:
          encodeBarcodeItem(static_cast<const BarcodeObject&>(object), item);
          break;
        case ObjectKind::Line:
        case ObjectKind::Shape:
          break;
      }
      if (stretch != MemoObject::StretchMode::DontStretch &&
          item.kind == PreparedItem::Kind::Text) {
        const double needed = textHeight(item.text, item.style, item.rect.width(), pageHeightPx());
        item.rect.setHeight(std::max(item.rect.height(), needed));
      }
      placed.push_back({&object, object.top + object.height, std::move(item), stretch});
    }
    if (stretched) {
      // Objects below a grown object move down with it.
      for (std::size_t i = 0; i < placed.size(); ++i) {
        double shift = 0;
        for (std::size_t j = 0; j < placed.size(); ++j) {
          if (i == j) continue;
          const auto& above = placed[j];
          const bool isAbove = above.designBottom <= placed[i].object->top + 0.01;
          const bool overlaps =
              above.object->left < placed[i].object->left + placed[i].object->width &&
              placed[i].object->left < above.object->left + above.object->width;
          if (isAbove && overlaps)
            shift = std::max(shift, above.item.rect.bottom() - above.designBottom);
        }
        placed[i].item.rect.translate(0, shift);
      }
      for (const auto& p : placed)
        rendered.height = std::max(rendered.height, p.item.rect.bottom());
      for (auto& p : placed)
        if (p.stretch == MemoObject::StretchMode::MaxHeight)
          p.item.rect.setHeight(rendered.height - p.item.rect.top());
    }
    for (auto& p : placed) rendered.items.push_back(std::move(p.item));
    return rendered;
  }

  const ReportTemplate& report_;
  TemplateVariables variables_;
  QSet<QString> unknownVariables_;  // upper-case names already warned about
  const DataSetRegistry* dataSets_;
  QDateTime now_;
  PreparationProgress progress_;
  PreparedReport out_;
  QStringList messages_;
  QSet<QString> messageSet_;

  std::map<const ReportObject*, CompiledText> texts_;
  std::map<const ReportObject*, QString> plainTexts_;
  std::map<const Band*, Expression> conditions_;
  std::map<const PictureObject*, QImage> images_;
  std::map<const ReportPage*, QImage> backPictures_;
  std::vector<std::shared_ptr<AggregateCall>> aggregateCalls_;
  std::map<const Band*, std::vector<const AggregateCall*>> aggregatesOfBand_;
  std::map<const Band*, std::vector<const AggregateCall*>> resetAfter_;
  std::map<const AggregateCall*, Accumulator> accumulators_;
  bool usesTotalPages_ = false;
  int totalPages_ = 0;

  QSet<ReportDataSet*> touched_;
  std::map<ReportDataSet*, QHash<QString, QVariant>> snapshots_;
  std::map<ReportDataSet*, QHash<QString, QVariant>> parkedSnapshots_;

  const ReportPage* page_ = nullptr;
  PagePlan plan_;
  PreparedPage* current_ = nullptr;
  int pageOfTemplate_ = 0;
  double y_ = 0;
  bool hasContent_ = false;
  int lineNumber_ = 0;
  std::vector<const Band*> reprint_;
  bool titlePrinted_ = false;
  qint64 bandPrints_ = 0;
  qint64 placedItems_ = 0;
};

}  // namespace

PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now) {
  return Preparer(report, dataSets, now).run();
}

PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now, PreparationProgress progress) {
  return Preparer(report, dataSets, now, std::move(progress)).run();
}

}  // namespace qor::report
