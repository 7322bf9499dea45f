#include "report_layout.h"

#include "band_plan.h"
#include "band_split.h"
#include "cross_tab.h"
#include "fr3_values.h"
#include "message_merging.h"
#include "object_drawing.h"
#include "page_cross_tabs.h"
#include "report_error.h"
#include "report_script.h"
#include "report_texts.h"
#include "style_sheet.h"
#include "template_fonts.h"
#include "template_variables.h"
#include "vertical_bands.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace qor::report {

namespace {

// A report that runs away (a band repeated two billion times, pages without end) stops here with
// a message; what was prepared so far is kept.
constexpr std::size_t kMaxPages = 10000;
constexpr qint64 kMaxBandPrints = 200000;
constexpr qint64 kMaxItems = 2000000;
// Subreports inside subreports (or one printing its own page) stop here.
constexpr int kMaxSubreportDepth = 4;

struct PreparationStopped {};

// Band placement: the pages, the data bands row by row with their headers, footers and groups,
// page breaks; texts and objects are made by ReportTexts and ObjectDrawer.
class Preparer : public PreparationContext {
 public:
  Preparer(const ReportTemplate& report, const DataSetRegistry* dataSets, QDateTime now,
           PreparationProgress progress = {}, const ReportVariables& variables = {})
      : original_(report),
        variables_(report),
        dataSets_(dataSets),
        now_(std::move(now)),
        progress_(std::move(progress)) {
    for (auto it = variables.begin(); it != variables.end(); ++it)
      givenVariables_.insert(it.key().toUpper(), Value::fromVariant(it.value()));
  }

  PreparedReport run() {
    startPass();
    runBoundedPass();
    if (texts_->usesTotalPages()) {
      totalPages_ = static_cast<int>(out_.pages.size());
      out_ = PreparedReport();
      startPass();
      runBoundedPass();
    }
    QStringList messages = original_.warnings;
    messages += messages_.list();
    if (!unknownVariables_.isEmpty())
      messages << QStringLiteral("Неизвестные переменные напечатаны пустыми: «%1»")
                      .arg(unknownVariables_.join(QStringLiteral("», «")));
    if (!missingCrossTabFields_.isEmpty())
      messages << QStringLiteral("%1: полей %2 нет в наборах данных, они напечатаны пустыми")
                      .arg(crossTabsMissingFields_.join(QStringLiteral(", ")),
                           missingCrossTabFields_.join(QStringLiteral(", ")));
    messages += fontReplacementMessages(original_, out_);
    out_.messages = mergeRepeatedMessages(messages);
    out_.notes = original_.notes;
    return std::move(out_);
  }

  // Expression context.
  // A field's value as the data set gives it (pictures are bytes, which values do not hold).
  QVariant rawFieldValue(const QString& dataSetName, const QString& field) override {
    ReportDataSet* dataSet = dataSet_(dataSetName);
    if (!dataSet) throw ReportError(QStringLiteral("Набор данных «%1» не найден").arg(dataSetName));
    if (const auto it = snapshots_.find(dataSet); it != snapshots_.end()) {
      const RowSnapshot& row = it->second;
      const qsizetype column = row.columns->value(field.toUpper(), -1);
      if (column < 0)
        throw ReportError(
            QStringLiteral("В наборе данных «%1» нет поля «%2»").arg(dataSetName, field));
      return column < row.values.size() ? row.values[column] : QVariant();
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
    // The name of the copy being printed, from the names a print dialog would give its copies;
    // one copy without a name is printed here.
    if (n == u"COPYNAME#" || n == u"COPYNAME") return QString();
    if (script_)
      if (const auto value = script_->reportVariable(name)) return *value;
    if (const auto it = givenVariables_.find(n); it != givenVariables_.end()) return it.value();
    // The template's own variables. One it does not define, or defines without a value, prints
    // empty and the rest of the text around it prints; the unknown ones are named together once
    // at the end (names are not case-sensitive).
    if (!variables_.defines(name)) {
      if (!unknownVariables_.contains(name, Qt::CaseInsensitive)) unknownVariables_ << name;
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

  Value aggregateValue(const AggregateCall& call) override { return texts_->aggregateValue(call); }

 private:
  // Each pass starts from the template as it was: a script changes the objects of its own copy
  // as the report prints.
  void startPass() {
    if (templateHasScript(original_) || usesStyleSheet(original_)) {
      working_ = original_;
      applyStyleSheet(*working_);
      report_ = &*working_;
    } else {
      report_ = &original_;
    }
    texts_ = std::make_unique<ReportTexts>(messages_);
    texts_->compile(*report_);
    drawer_ = std::make_unique<ObjectDrawer>(*texts_, *this, messages_);
    script_.reset();
    if (!working_) return;
    ReportScript::Engine engine;
    engine.newPage = [this] {
      if (current_) newPage();
    };
    engine.showBand = [this](const Band& band) {
      if (current_) printBand(band);
    };
    engine.freeSpace = [this] { return current_ ? contentBottom() - y_ : 0.0; };
    engine.dataSetProperty = [this](const QString& name, const QString& property) {
      ReportDataSet* rows = dataSet_(name);
      if (!rows) throw ReportError(QStringLiteral("Набор данных «%1» не найден").arg(name));
      if (property == u"RECORDCOUNT") {
        if (const auto count = rows->recordCount()) return Value(qint64(*count));
        throw ReportError(QStringLiteral("набор данных «%1» не знает числа своих строк").arg(name));
      }
      if (property == u"RECNO") return Value(qint64(rowPositions_[rows] + 1));
      if (property == u"EOF") return Value(rows->eof());
      throw ReportError(
          QStringLiteral("у набора данных «%1» нет свойства «%2»").arg(name, property));
    };
    engine.curY = [this] { return current_ ? y_ - page_->topMargin * kPixelsPerMm : 0.0; };
    engine.setCurY = [this](double y) {
      // Within the printable area: a script cannot print above the top margin or below the
      // bottom one.
      const double top = page_ ? page_->topMargin * kPixelsPerMm : 0.0;
      if (current_) y_ = std::clamp(top + y, top, contentBottom());
    };
    script_ = std::make_unique<ReportScript>(*working_, *this, *texts_, messages_, engine);
    if (!script_->active()) {
      script_.reset();
      return;
    }
    drawer_->setObjectEvents([this](const ReportObject& object, const QString& event) {
      script_->fire(object.name, object.extraAttributes, event);
    });
  }

  void fire(const QString& name, const QList<Attribute>& attributes, const char* event) {
    if (script_) script_->fire(name, attributes, QString::fromLatin1(event));
  }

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

  void message(const QString& text) { messages_.add(text); }

  // --- data sets ------------------------------------------------------------------------------

  ReportDataSet* dataSet_(const QString& userName) {
    // Every field of every row asks for its data set by name: one found in this pass is looked
    // up again by the name as written.
    if (const auto it = touchedByName_.constFind(userName); it != touchedByName_.cend())
      return it.value();
    ReportDataSet* dataSet = dataSets_ ? dataSets_->find(userName) : nullptr;
    if (!dataSet) return nullptr;
    if (!touched_.contains(dataSet)) {
      // Every preparation starts from the first row, opening a closed query first.
      touched_.insert(dataSet);
      if (!dataSet->isOpen()) dataSet->open();
      dataSet->first();
    }
    touchedByName_.insert(userName, dataSet);
    return dataSet;
  }

  // The row just printed, kept for the footers that may follow it. It is taken after every row
  // of a band with footers: its values are taken whole, found by the columns kept for the data
  // set's fields.
  void takeSnapshot(ReportDataSet* dataSet) {
    auto& [fields, columns] = snapshotColumns_[dataSet];
    if (const QStringList names = dataSet->fieldNames(); !columns || names != fields) {
      fields = names;
      auto byName = std::make_shared<QHash<QString, qsizetype>>();
      for (qsizetype i = 0; i < fields.size(); ++i) byName->insert(fields[i].toUpper(), i);
      columns = std::move(byName);
    }
    parkedSnapshots_[dataSet] = {columns, dataSet->rowValues()};
  }

  // --- pages ----------------------------------------------------------------------------------

  void runPass() {
    touched_.clear();
    touchedByName_.clear();
    snapshots_.clear();
    texts_->clearAggregates();
    reprint_.clear();
    rowsPrinted_ = 0;
    reportRows_ = nullptr;
    if (script_) script_->start();
    // A report with its own data set prints all its pages once per row (a payslip per
    // employee); each row starts on a new sheet.
    const QString reportRows = reportAttribute(u"DataSetName").isEmpty()
                                   ? reportAttribute(u"DataSet")
                                   : reportAttribute(u"DataSetName");
    if (reportRows.isEmpty()) {
      runPages();
    } else if (ReportDataSet* rows = dataSet_(reportRows)) {
      reportRows_ = rows;
      for (rows->first(); !rows->eof(); rows->next()) {
        spend();
        if (current_) finishPage(false);
        runPages();
        ++rowsPrinted_;
      }
    } else {
      message(QStringLiteral("Отчёт: набор данных «%1» не найден").arg(reportRows));
    }
    if (current_) finishPage(/*last=*/true);
    current_ = nullptr;
    // Without PrintIfEmpty a report whose data sets are all empty gives no pages at all.
    if (rowsPrinted_ == 0 && usesData() &&
        reportAttribute(u"EngineOptions.PrintIfEmpty").compare(u"False", Qt::CaseInsensitive) ==
            0) {
      out_.pages.clear();
      message(QStringLiteral("Отчёт не напечатан: в его наборах данных нет ни одной строки"));
    }
  }

  QString reportAttribute(QStringView name) const {
    return attributeValue(report_->extraAttributes, name).trimmed();
  }

  bool usesData() const {
    if (!reportAttribute(u"DataSet").isEmpty()) return true;
    for (const ReportPage& page : report_->pages) {
      if (!page.dataSetName.isEmpty()) return true;
      for (const Band& band : page.bands)
        if (band.isDataBand() && !band.dataSetName.isEmpty()) return true;
    }
    return false;
  }

  void runPages() {
    titlePrinted_ = false;
    for (const ReportPage& page : report_->pages) {
      if (isSubreportPage(page)) continue;
      const bool continuePrevious = page.printOnPreviousPage && current_;
      if (current_ && !continuePrevious) finishPage(false);
      page_ = &page;
      plan_ = planPage(page);
      vertical_.emplace(
          page, *drawer_, [this](const QString& name) { return dataSet_(name); }, messages_);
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
        ++rowsPrinted_;
      }
    }
  }

  void runPageBody() {
    using After = PageCrossTab::After;
    const std::vector<PageCrossTab> crossTabs = pageCrossTabs(*page_);
    if (plan_.title && !std::exchange(titlePrinted_, false)) printBand(*plan_.title);
    runPageCrossTabs(crossTabs, After::Title);
    for (const DataNode& master : plan_.masters) runData(master);
    runPageCrossTabs(crossTabs, After::DataBands);
    if (plan_.summary) printBand(*plan_.summary);
    runPageCrossTabs(crossTabs, After::Summary);
  }

  // The sheet being filled: the paper, or on a page of endless height as far as it has grown.
  double pageHeightPx() const {
    return (current_ ? current_->sizeMm.height() : page_->paperHeight) * kPixelsPerMm;
  }
  double footerHeight() const {
    double height =
        plan_.columnFooter && plan_.columnFooter->visible ? plan_.columnFooter->height : 0;
    if (!plan_.pageFooter || !plan_.pageFooter->visible) return height;
    if (pageOfTemplate_ == 1 && !plan_.pageFooter->printOnFirstPage) return height;
    return height + plan_.pageFooter->height;
  }
  double contentBottom() const {
    const double sheet =
        page_->endlessHeight && !closingSheet_ ? kLongestSheetMm * kPixelsPerMm : pageHeightPx();
    return sheet - page_->bottomMargin * kPixelsPerMm - footerHeight();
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
    closingSheet_ = false;
    fire(page_->name, page_->extraAttributes, "OnBeforePrint");
    placePageBackground();
    placeOverlay(false);
    pageColumn_ = 0;
    if (firstOfBody && plan_.title && page_->titleBeforeHeader) {
      printBand(*plan_.title);
      titlePrinted_ = true;
    }
    if (plan_.pageHeader)
      fire(plan_.pageHeader->name, plan_.pageHeader->extraAttributes, "OnBeforePrint");
    if (plan_.pageHeader && (pageOfTemplate_ > 1 || plan_.pageHeader->printOnFirstPage)) {
      const AcrossPage across(acrossPage_);
      placeWithChildren(*plan_.pageHeader);
    }
    columnTop_ = y_;
    startColumn();
  }

  // The top of a column of the page (of the only one, on most pages): the column header and
  // the headers repeated on every page.
  void startColumn() {
    if (plan_.columnHeader && plan_.columnHeader->visible) place(renderBand(*plan_.columnHeader));
    for (const Band* band : reprint_) place(renderBand(*band));
  }

  // The foot of a column: the column footer at the bottom of the printable area.
  void endColumn() {
    if (const Band* columnFooter = plan_.columnFooter; columnFooter && columnFooter->visible) {
      RenderedBand rendered = renderBand(*columnFooter);
      y_ = contentBottom();
      place(std::move(rendered));
    }
  }

  // Where bands go that do not fit in what is left of the page: on a page in columns, to the
  // top of its next column; after the last column (and on a page without columns) to a new
  // page.
  void continueFlow() {
    if (pageColumn_ + 1 >= page_->columns) {
      newPage();
      return;
    }
    closeColumns();
    endColumn();
    ++pageColumn_;
    y_ = columnTop_;
    hasContent_ = false;
    startColumn();
  }

  // Pixels from the left margin to the page column the bands are flowing in.
  double pageColumnLeft() const {
    if (acrossPage_ || page_->columns <= 1) return 0;
    return page_->columnLeft(pageColumn_) * kPixelsPerMm;
  }

  // The bands that go across a page in columns (its title, page header and footer) are placed
  // while one of these is alive.
  struct AcrossPage {
    explicit AcrossPage(bool& flag) : flag_(flag), saved_(std::exchange(flag, true)) {}
    ~AcrossPage() { flag_ = saved_; }
    AcrossPage(const AcrossPage&) = delete;
    AcrossPage& operator=(const AcrossPage&) = delete;

   private:
    bool& flag_;
    bool saved_;
  };

  void placePageBackground() {
    std::vector<PreparedItem> background = drawer_->pageBackground(*page_, current_->sizePixels());
    backgroundItems_ = background.size();
    for (PreparedItem& item : background) current_->items.push_back(std::move(item));
  }

  // A sheet of endless height ends where its bands end, with room for its footers, and is never
  // shorter than its paper; what lies under everything is laid again over the grown sheet.
  void closeEndlessSheet() {
    closingSheet_ = true;
    const double needed = y_ + footerHeight() + page_->bottomMargin * kPixelsPerMm;
    if (needed <= pageHeightPx()) return;
    current_->sizeMm.setHeight(needed / kPixelsPerMm);
    std::vector<PreparedItem> background = drawer_->pageBackground(*page_, current_->sizePixels());
    auto& items = current_->items;
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(backgroundItems_));
    items.insert(items.begin(), std::make_move_iterator(background.begin()),
                 std::make_move_iterator(background.end()));
  }

  void finishPage(bool last) {
    if (!current_) return;
    closeColumns();
    if (page_->endlessHeight) closeEndlessSheet();
    endColumn();
    const AcrossPage across(acrossPage_);
    const Band* footer = plan_.pageFooter;
    if (footer) fire(footer->name, footer->extraAttributes, "OnBeforePrint");
    if (footer && footer->visible && (pageOfTemplate_ > 1 || footer->printOnFirstPage) &&
        (!last || footer->printOnLastPage)) {
      RenderedBand rendered = renderBand(*footer);
      y_ = pageHeightPx() - page_->bottomMargin * kPixelsPerMm - rendered.height;
      place(std::move(rendered));
      texts_->resetAggregates(footer);
    }
    placeOverlay(true);
    if (page_->mirrorMargins && out_.pages.size() % 2 == 0) mirrorMargins();
    current_ = nullptr;
  }

  // An even sheet of a page printed on both sides: everything within the margins moves over by
  // the difference of the margins; a picture over the whole paper stays.
  void mirrorMargins() {
    const double shift = (page_->rightMargin - page_->leftMargin) * kPixelsPerMm;
    const QRectF paper(QPointF(0, 0), current_->sizePixels());
    for (PreparedItem& item : current_->items)
      if (item.kind != PreparedItem::Kind::Picture || item.rect != paper)
        item.rect.translate(shift, 0);
  }

  // The overlay band lies on every sheet from the top of its printable area (a watermark, a
  // form's ruling): under the page's bands, or over them when it prints on top (a stamp).
  void placeOverlay(bool onTop) {
    const Band* overlay = plan_.overlay;
    if (!overlay || overlay->printOnTop != onTop) return;
    fire(overlay->name, overlay->extraAttributes, "OnBeforePrint");
    if (!overlay->visible) return;
    const AcrossPage across(acrossPage_);
    const double flowY = std::exchange(y_, page_->topMargin * kPixelsPerMm);
    place(renderBand(*overlay));
    y_ = flowY;
  }

  // A band of the page's frame (the page header) with its child bands, which never break pages;
  // hidden, it hides them too unless it prints its child anyway.
  void placeWithChildren(const Band& band) {
    for (const Band* b : withChildren(band)) place(renderBand(*b));
  }

  // The band and the child bands printed under it, told "OnBeforePrint" one by one (the band
  // itself already was): each may hide itself. A hidden band hides the rest of the chain with
  // it, unless it prints its child anyway (PrintChildIfInvisible). A chain that loops stops.
  std::vector<const Band*> withChildren(const Band& band, bool events = true) {
    std::vector<const Band*> chain;
    const Band* b = &band;
    for (int count = 1;; ++count) {
      if (b->visible)
        chain.push_back(b);
      else if (!b->printChildIfInvisible)
        break;
      if (count >= 16 || b->childName.isEmpty()) break;
      b = findBand(b->childName);
      if (!b) break;
      if (events) fire(b->name, b->extraAttributes, "OnBeforePrint");
    }
    return chain;
  }

  void newPage() {
    finishPage(false);
    startPage();
  }

  void place(RenderedBand rendered) {
    placedItems_ += static_cast<qint64>(rendered.items.size());
    if (placedItems_ > kMaxItems) throw PreparationStopped();
    const double left =
        page_->leftMargin * kPixelsPerMm + pageColumnLeft() + subreportLeft_ + rendered.band->left;
    for (PreparedItem& item : rendered.items) {
      item.rect.translate(left, y_);
      current_->items.push_back(std::move(item));
    }
    y_ += rendered.height;
  }

  bool fits(double height) const { return y_ + height <= contentBottom() + 0.01; }

  // Prints a band and its child bands, starting a new page when they do not fit.
  // The script's handlers run first: they may hide the band or its children.
  void printBand(const Band& band) {
    spend();
    fire(band.name, band.extraAttributes, "OnBeforePrint");
    if (band.visible && band.isDataBand() && band.columns > 1) {
      printInColumn(band);
      return;
    }
    const std::vector<const Band*> chain = withChildren(band);
    if (chain.empty()) return;
    closeColumns();
    std::optional<AcrossPage> across;
    if (band.kind == BandKind::ReportTitle) across.emplace(acrossPage_);
    if (chain.front()->startNewPage && hasContent_) newPage();
    std::vector<RenderedBand> rendered;
    for (const Band* b : chain) rendered.push_back(renderBand(*b));
    if ((chain.front()->keepTogether || (chain.front()->keepChild && rendered.size() > 1)) &&
        hasContent_) {
      double total = 0;
      for (const auto& r : rendered) total += r.height;
      if (!fits(total)) {
        continueFlow();
        rendered.clear();
        for (const Band* b : chain) rendered.push_back(renderAgain(*b));
      }
    }
    for (RenderedBand& r : rendered) {
      const Band& placed = *r.band;
      if (placed.allowSplit && !fits(r.height)) {
        const double top = placeSplitting(std::move(r));
        runSubreports(placed, top);
        runCrossTabs(placed, top);
        continue;
      }
      if (!fits(r.height) && hasContent_) {
        continueFlow();
        r = renderAgain(*r.band);  // page numbers in it have changed
      }
      const double top = y_;
      place(std::move(r));
      hasContent_ = true;
      runSubreports(placed, top);
      runCrossTabs(placed, top);
    }
    // After printing, handlers count what was printed, or reset totals for the next group.
    for (const Band* b : chain) fire(b->name, b->extraAttributes, "OnAfterPrint");
    // On a page in columns, the columns start under the title.
    if (across && pageColumn_ == 0) columnTop_ = std::max(columnTop_, y_);
  }

  // A band that may be split prints what fits in what is left of the page and goes on at the top
  // of the next (as many pages as it needs); returns where its last part starts. A band of which
  // nothing would fit even on a page of its own (a picture taller than the page) prints whole,
  // cut at the page's foot.
  double placeSplitting(RenderedBand rendered) {
    while (!fits(rendered.height)) {
      spend();
      auto [first, rest] = splitBand(rendered, std::max(0.0, contentBottom() - y_), pageHeightPx());
      if (!hasContent_ && rest.height >= rendered.height - 0.01) break;
      const double top = y_;
      place(std::move(first));
      hasContent_ = true;
      if (printsNothing(rest)) return top;
      continueFlow();
      rendered = std::move(rest);
    }
    const double top = y_;
    place(std::move(rendered));
    hasContent_ = true;
    return top;
  }

  // --- subreports -----------------------------------------------------------------------------

  // A subreport object prints the bands of another template page in its place: they start at
  // its top and left, flow down (breaking pages like the band's own rows) and the band's
  // followers come after the lower of the two.
  void runSubreports(const Band& band, double bandTop) {
    for (const RawElement& element : band.extraElements) {
      if (element.name != u"TfrxSubreport" || subreportDepth_ >= kMaxSubreportDepth) continue;
      const auto attribute = [&](QStringView name) { return element.attribute(name); };
      if (attribute(u"Visible").compare(u"False", Qt::CaseInsensitive) == 0) continue;
      const ReportPage* sub = nullptr;
      for (const ReportPage& page : report_->pages)
        if (page.name.compare(attribute(u"Page"), Qt::CaseInsensitive) == 0) sub = &page;
      if (!sub) {
        message(QStringLiteral("%1: страница «%2» не найдена")
                    .arg(attribute(u"Name"), attribute(u"Page")));
        continue;
      }
      const double afterBand = y_;
      const double left = fr3::parseNumber(attribute(u"Left")).value_or(0);
      const double top = fr3::parseNumber(attribute(u"Top")).value_or(0);
      if (current_) y_ = std::min(bandTop + top, afterBand);
      const double savedLeft = std::exchange(subreportLeft_, subreportLeft_ + band.left + left);
      subreportPages_.push_back(sub);
      ++subreportDepth_;
      const PagePlan plan = planPage(*sub);
      if (plan.title) printBand(*plan.title);
      for (const DataNode& master : plan.masters) runData(master);
      if (plan.summary) printBand(*plan.summary);
      --subreportDepth_;
      subreportPages_.pop_back();
      subreportLeft_ = savedLeft;
      if (y_ < afterBand) y_ = afterBand;
    }
  }

  // --- cross-tabs -----------------------------------------------------------------------------

  // A cross-tab prints in its band's place like a subreport: from its top, down the page and
  // over as many pages as its rows need, its header rows repeated on each; a cross-tab wider
  // than the page prints its columns in parts, one under the other, each with the row headers.
  void runCrossTabs(const Band& band, double bandTop) {
    for (const RawElement& element : band.extraElements) {
      if (!isCrossTab(element)) continue;
      // The script fills its cross-tabs here at the latest.
      fire(element.attribute(u"Name"), element.attributes, "OnBeforePrint");
      QStringList problems;
      const CrossTabDefinition definition =
          readCrossTab(element, band.parentFont ? page_->font : band.font, problems);
      for (const QString& problem : problems) message(problem);
      if (!definition.visible) continue;
      const CrossTabGrid grid = layOutCrossTab(definition, crossTabRecords(definition));
      if (grid.cut)
        message(QStringLiteral("%1: в перекрёстной таблице слишком много строк и столбцов, "
                               "напечатана её часть")
                    .arg(definition.name));
      const double afterBand = y_;
      if (current_) y_ = std::min(bandTop + definition.top, afterBand);
      printCrossTab(band, definition.left, grid);
      if (y_ < afterBand) y_ = afterBand;
      fire(element.attribute(u"Name"), element.attributes, "OnAfterPrint");
    }
  }

  // A cross-tab on the page itself prints as if in a band of its own that starts where it
  // stands (see PageCrossTab).
  void runPageCrossTabs(const std::vector<PageCrossTab>& crossTabs, PageCrossTab::After after) {
    for (const PageCrossTab& crossTab : crossTabs) {
      if (crossTab.after != after || !current_) continue;
      Band area(BandKind::Child);
      area.extraElements = {*crossTab.element};
      y_ = std::min(y_ + crossTab.gap, contentBottom());
      runCrossTabs(area, y_ - crossTab.top);
    }
  }

  std::vector<CrossTabRecord> crossTabRecords(const CrossTabDefinition& definition) {
    if (definition.dataSetName.isEmpty()) {
      const std::vector<CrossTabRecord>* filled =
          script_ ? script_->crossTabRecords(definition.name) : nullptr;
      if (!filled || filled->empty())
        message((filled ? QStringLiteral("%1: сценарий не добавил в перекрёстную таблицу ни одного "
                                         "значения, напечатаны только её заголовки")
                        : QStringLiteral("%1: перекрёстную таблицу заполняет сценарий, напечатаны "
                                         "только её заголовки"))
                    .arg(definition.name));
      return filled ? *filled : std::vector<CrossTabRecord>{};
    }
    ReportDataSet* rows = dataSet_(definition.dataSetName);
    if (!rows) {
      message(QStringLiteral("%1: набор данных «%2» не найден")
                  .arg(definition.name, definition.dataSetName));
      return {};
    }
    QStringList missing;
    std::vector<CrossTabRecord> records =
        readCrossTabRecords(definition, *rows, missing, [this] { spend(); });
    if (!missing.isEmpty() && !crossTabsMissingFields_.contains(definition.name))
      crossTabsMissingFields_ << definition.name;
    for (const QString& field : missing) {
      const QString quoted = QStringLiteral("%1.\"%2\"").arg(definition.dataSetName, field);
      if (!missingCrossTabFields_.contains(quoted)) missingCrossTabFields_ << quoted;
    }
    // A band printing the rows of the same data set goes on from the row it was at.
    rows->first();
    if (const auto it = rowPositions_.find(rows); it != rowPositions_.end())
      for (qint64 i = 0; i < it->second && !rows->eof(); ++i) rows->next();
    return records;
  }

  void printCrossTab(const Band& band, double left, const CrossTabGrid& grid) {
    const double pageWidth =
        page_->paperWidth * kPixelsPerMm - (page_->leftMargin + page_->rightMargin) * kPixelsPerMm;
    const double bodyWidth =
        std::max(1.0, pageWidth - subreportLeft_ - band.left - left - grid.headerWidth());
    bool withHeaders = true;  // the first part has them
    const auto placeSlice = [&](int firstRow, int endRow, int firstColumn, int endColumn) {
      RenderedBand slice;
      slice.band = &band;
      slice.items = grid.slice(firstRow, endRow, firstColumn, endColumn, withHeaders, slice.height);
      withHeaders = grid.repeatHeaders;
      for (PreparedItem& item : slice.items) item.rect.translate(left, 0);
      place(std::move(slice));
      hasContent_ = true;
    };
    for (const auto& [firstColumn, endColumn] : grid.columnParts(bodyWidth)) {
      int row = grid.headerRows;
      do {
        int endRow = grid.rowsFitting(row, contentBottom() - y_, withHeaders);
        if (endRow == row && row < grid.rowCount()) {
          if (hasContent_) {
            newPage();
            continue;
          }
          endRow = row + 1;  // taller than a whole page: it prints cut
        } else if (row == grid.rowCount() && !fits(grid.headerHeight()) && hasContent_) {
          newPage();
        }
        spend();
        placeSlice(row, endRow, firstColumn, endColumn);
        row = endRow;
        if (row < grid.rowCount()) newPage();
      } while (row < grid.rowCount());
    }
  }

  // Bands are looked up on the page printing and the subreports' pages printing inside it.
  const Band* findBand(const QString& name) const {
    for (auto it = subreportPages_.rbegin(); it != subreportPages_.rend(); ++it)
      if (const Band* band = (*it)->findBand(name)) return band;
    return page_->findBand(name);
  }

  // Pages that subreports print are not printed on their own.
  bool isSubreportPage(const ReportPage& page) const {
    for (const ReportPage& other : report_->pages)
      for (const Band& band : other.bands)
        for (const RawElement& element : band.extraElements)
          if (element.name == u"TfrxSubreport" &&
              element.attribute(u"Page").compare(page.name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
  }

  // A row of a data band in columns: in the next column of the current line, or at the start of
  // a new line (on a new page when the line does not fit). The band's child bands go under it
  // in the same column.
  void printInColumn(const Band& band) {
    if (columns_.band != &band) closeColumns();
    std::vector<RenderedBand> rendered;
    for (const Band* b : withChildren(band, /*events=*/false)) rendered.push_back(renderBand(*b));
    double height = 0;
    for (const auto& r : rendered) height += r.height;
    if (columns_.band != &band) {
      if (band.startNewPage && hasContent_)
        newPage();
      else if (!fits(height) && hasContent_)
        continueFlow();
      columns_ = {&band, 0, y_, 0};
    }
    const double step = (band.columnWidth > 0 ? band.columnWidth : band.width) + band.columnGap;
    double y = columns_.top;
    for (RenderedBand& r : rendered) {
      placedItems_ += static_cast<qint64>(r.items.size());
      if (placedItems_ > kMaxItems) throw PreparationStopped();
      const double left =
          page_->leftMargin * kPixelsPerMm + pageColumnLeft() + r.band->left + columns_.next * step;
      for (PreparedItem& item : r.items) {
        item.rect.translate(left, y);
        current_->items.push_back(std::move(item));
      }
      y += r.height;
    }
    hasContent_ = true;
    columns_.height = std::max(columns_.height, height);
    if (++columns_.next >= band.columns) closeColumns();
  }

  // Ends the line of columns being filled: what follows goes under its tallest cell.
  void closeColumns() {
    if (!columns_.band) return;
    y_ = columns_.top + columns_.height;
    columns_ = {};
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
    }
    int fixedRows = rows ? 0 : band.rowCount;
    if (rows && rows == reportRows_) {
      // The report's own data set: the band prints the row the report is at.
      rows = nullptr;
      fixedRows = 1;
    } else if (rows) {
      snapshots_.erase(rows);
      rows->first();
      rowPositions_[rows] = 0;
    }
    const int savedLine = std::exchange(lineNumber_, 0);
    std::vector<Value> groupValues(node.groupHeaders.size());
    const bool needsSnapshot = rows && (node.footer || !node.groupHeaders.empty());
    bool first = true;
    PlaceMark lastRow;  // where the row printed last began, with its group headers
    const auto nextRow = [&] {
      if (!rows) return;
      rows->next();
      ++rowPositions_[rows];
    };
    for (int fixed = 0; rows ? !rows->eof() : fixed < fixedRows; ++fixed) {
      spend();
      fire(band.name, band.extraAttributes, "OnAfterData");
      if (!band.printIfDetailEmpty && !node.details.empty() && !detailsHaveRows(node)) {
        nextRow();
        continue;
      }
      std::vector<Value> values = texts_->groupValues(node, *this);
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
      if (!first && breakLevel < node.groupHeaders.size()) {
        keepFootersWithLastRow(footersKeptWithLastRow(node, breakLevel, false), lastRow, rows);
        closeGroups(node, breakLevel, rows);
      }
      keepHeadersWithFirstRow(node, first, breakLevel);
      lastRow = mark();
      if (first && node.header) openHeader(*node.header);
      for (std::size_t g = breakLevel; g < node.groupHeaders.size(); ++g) {
        openHeader(*node.groupHeaders[g]);
        lineNumber_ = 0;
      }
      groupValues = std::move(values);
      ++lineNumber_;
      ++rowsPrinted_;
      printBand(band);
      texts_->accumulate(band, *this);
      for (const DataNode& detail : node.details) runData(detail);
      if (needsSnapshot) takeSnapshot(rows);
      nextRow();
      first = false;
      if (progress_ && !progress_(static_cast<int>(out_.pages.size())))
        throw PreparationCancelled();
    }
    if (!first) {
      keepFootersWithLastRow(footersKeptWithLastRow(node, 0, true), lastRow, rows);
      closeGroups(node, 0, rows);
      if (node.footer) closeFooter(*node.footer, rows);
      if (node.header) std::erase(reprint_, node.header);
    }
    if (rows) {
      rowPositions_.erase(rows);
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

  // A master row whose details have no rows (an order without lines, a class without pupils)
  // prints only when its band says so ("PrintIfDetailEmpty"). Only details reading a data set
  // are judged: one printed a fixed number of times, or whose data set is not found here (the
  // message about it says enough), leaves its master printing.
  bool detailsHaveRows(const DataNode& node) {
    for (const DataNode& detail : node.details) {
      const Band& band = *detail.band;
      if (band.dataSetName.isEmpty()) return true;
      ReportDataSet* rows = dataSet_(band.dataSetName);
      if (!rows || rows == reportRows_) return true;
      rows->first();
      if (!rows->eof()) return true;
    }
    return false;
  }

  // Headers are not left alone at the foot of a page: when the headers about to open and the
  // first row under them do not fit, they start on the next page.
  void keepHeadersWithFirstRow(const DataNode& node, bool first, std::size_t breakLevel) {
    if (!hasContent_) return;
    double needed = node.band->height;
    if (first && node.header && node.header->visible) needed += renderAgain(*node.header).height;
    for (std::size_t g = breakLevel; g < node.groupHeaders.size(); ++g)
      if (node.groupHeaders[g]->visible) needed += renderAgain(*node.groupHeaders[g]).height;
    if (needed > node.band->height && !fits(needed)) continueFlow();
  }

  // A place in the flow of bands: the page and column, the first item placed from there, and
  // whether something was printed above it on that page.
  struct PlaceMark {
    std::size_t page = 0;  // counted from 1; 0 for none
    int column = 0;
    std::size_t item = 0;
    double y = 0;
    bool afterContent = false;
    std::size_t reprinted = 0;  // headers repeated on every page, opened before it
  };
  PlaceMark mark() const {
    if (!current_ || columns_.band) return {};
    return {out_.pages.size(), pageColumn_,    current_->items.size(), y_,
            hasContent_,       reprint_.size()};
  }

  // When the footers do not fit under the last row, the row (with its details and the headers
  // it opened) moves to the next page and they follow it there.
  void keepFootersWithLastRow(const std::vector<const Band*>& footers, const PlaceMark& lastRow,
                              ReportDataSet* rows) {
    if (footers.empty() || !lastRow.afterContent || lastRow.page != out_.pages.size() ||
        lastRow.column != pageColumn_ || columns_.band)
      return;
    double needed = 0;
    if (rows) snapshotActive(rows, true);
    for (const Band* footer : footers)
      if (footer->visible) needed += renderAgain(*footer).height;
    if (rows) snapshotActive(rows, false);
    if (fits(needed)) return;
    std::vector<PreparedItem>& items = current_->items;
    std::vector<PreparedItem> moved(std::make_move_iterator(items.begin() + lastRow.item),
                                    std::make_move_iterator(items.end()));
    items.erase(items.begin() + lastRow.item, items.end());
    const double height = y_ - lastRow.y;
    const double left = pageColumnLeft();
    y_ = lastRow.y;
    // The headers the row opened move with it: they are not repeated above it as well.
    std::vector<const Band*> reprinted = reprint_;
    reprint_.resize(std::min(reprint_.size(), lastRow.reprinted));
    continueFlow();
    reprint_ = std::move(reprinted);
    const QPointF offset(pageColumnLeft() - left, y_ - lastRow.y);
    for (PreparedItem& item : moved) {
      item.rect.translate(offset);
      current_->items.push_back(std::move(item));
    }
    y_ += height;
    hasContent_ = true;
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
        texts_->resetAggregates(footer);
      }
      if (rows) snapshotActive(rows, false);
      std::erase(reprint_, node.groupHeaders[g]);
    }
  }

  void closeFooter(const Band& footer, ReportDataSet* rows) {
    if (rows) snapshotActive(rows, true);
    printBand(footer);
    texts_->resetAggregates(&footer);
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

  // --- objects --------------------------------------------------------------------------------

  RenderedBand renderBand(const Band& band) {
    // On a page with vertical bands, its own horizontal bands print their cells in every column
    // (a subreport's bands, from another page, do not cross them).
    if (vertical_ && vertical_->active() && !band.vertical &&
        std::any_of(page_->bands.begin(), page_->bands.end(),
                    [&](const Band& b) { return &b == &band; }))
      return vertical_->render(band);
    return drawer_->renderBand(*page_, band);
  }

  // A band drawn once more, to measure it or after a page break, without running the object
  // handlers of the script again.
  RenderedBand renderAgain(const Band& band) {
    drawer_->pauseEvents(true);
    struct Resume {
      ObjectDrawer& drawer;
      ~Resume() { drawer.pauseEvents(false); }
    } resume{*drawer_};
    return renderBand(band);
  }

  const ReportTemplate& original_;
  std::optional<ReportTemplate> working_;
  const ReportTemplate* report_ = nullptr;
  TemplateVariables variables_;
  QStringList unknownVariables_;  // as first written, in the order met
  // Fields that cross-tabs name and their data sets lack, said together once at the end.
  QStringList crossTabsMissingFields_, missingCrossTabFields_;
  const DataSetRegistry* dataSets_;
  QDateTime now_;
  PreparationProgress progress_;
  QHash<QString, Value> givenVariables_;
  PreparedReport out_;
  PreparationMessages messages_;
  std::unique_ptr<ReportTexts> texts_;
  std::unique_ptr<ObjectDrawer> drawer_;
  std::unique_ptr<ReportScript> script_;
  int totalPages_ = 0;

  QSet<ReportDataSet*> touched_;
  QHash<QString, ReportDataSet*> touchedByName_;
  struct RowSnapshot {
    std::shared_ptr<const QHash<QString, qsizetype>> columns;  // by the field's name in capitals
    QVariantList values;
  };
  std::map<ReportDataSet*, RowSnapshot> snapshots_;
  std::map<ReportDataSet*, RowSnapshot> parkedSnapshots_;
  // A data set's field names and their columns in its snapshots.
  std::map<ReportDataSet*, std::pair<QStringList, std::shared_ptr<const QHash<QString, qsizetype>>>>
      snapshotColumns_;

  const ReportPage* page_ = nullptr;
  PagePlan plan_;
  std::optional<VerticalBands> vertical_;
  PreparedPage* current_ = nullptr;
  int pageOfTemplate_ = 0;
  double y_ = 0;
  // The objects at the start of the sheet that lie under everything (see placePageBackground).
  std::size_t backgroundItems_ = 0;
  // On a page of endless height the bottom of the sheet is known only once its bands are all in;
  // until then it may grow to the longest paper a template may ask for (and breaks there).
  static constexpr double kLongestSheetMm = 5000;
  bool closingSheet_ = false;
  int pageColumn_ = 0;       // the page column the bands flow in
  double columnTop_ = 0;     // where its columns start on this page
  bool acrossPage_ = false;  // see AcrossPage
  bool hasContent_ = false;
  int lineNumber_ = 0;
  std::vector<const Band*> reprint_;
  bool titlePrinted_ = false;
  struct ColumnLine {
    const Band* band = nullptr;  // whose rows fill the line
    int next = 0;                // the column the next row goes to
    double top = 0, height = 0;
  } columns_;
  qint64 bandPrints_ = 0;
  qint64 placedItems_ = 0;
  qint64 rowsPrinted_ = 0;
  double subreportLeft_ = 0;  // pixels from the left margin
  std::vector<const ReportPage*> subreportPages_;
  int subreportDepth_ = 0;
  ReportDataSet* reportRows_ = nullptr;
  // How far the data bands printing now have gone in their data sets.
  std::map<ReportDataSet*, qint64> rowPositions_;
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

PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now, PreparationProgress progress,
                             const ReportVariables& variables) {
  return Preparer(report, dataSets, now, std::move(progress), variables).run();
}

}  // namespace qor::report
