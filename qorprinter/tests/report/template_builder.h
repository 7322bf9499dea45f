/*
 * Builds a one-page ReportTemplate in code for tests: the constructor adds "Page1", band appends
 * bands to that page, and the static memo adds text objects to a given band. pageTexts reads back
 * the text items of a prepared report page by page. memo returns a reference to an object held by
 * unique_ptr, so the reference stays valid when more objects are added.
 */
#pragma once
// Small templates built in code for the layout and rendering tests.
#include "prepared_report.h"
#include "template_model.h"

#include <QStringList>

namespace qor::report::testing {

class TemplateBuilder {
 public:
  TemplateBuilder() {
    report.pages.emplace_back();
    report.pages.back().name = "Page1";
  }
  ReportPage& page() { return report.pages.back(); }

  // Every band is 718 pixels wide; the returned reference points at the last element of the page's
  // bands.
  Band& band(BandKind kind, const QString& name, double top, double height,
             const QString& dataSet = {}) {
    Band b(kind);
    b.name = name;
    b.top = top;
    b.height = height;
    b.width = 718;
    b.dataSetName = dataSet;
    page().bands.push_back(std::move(b));
    return page().bands.back();
  }

  static MemoObject& memo(Band& band, const QString& name, const QString& text, double left = 0,
                          double top = 0, double width = 300, double height = 18) {
    auto m = std::make_unique<MemoObject>();
    m->name = name;
    m->text = text;
    m->left = left;
    m->top = top;
    m->width = width;
    m->height = height;
    auto& ref = *m;
    band.objects.push_back(std::move(m));
    return ref;
  }

  ReportTemplate report;
};

// The texts of each page in the order they were placed.
inline std::vector<QStringList> pageTexts(const PreparedReport& prepared) {
  // Only text items are collected; other kinds of item are skipped, and pages with no text give an
  // empty list.
  std::vector<QStringList> pages;
  for (const auto& page : prepared.pages) {
    QStringList texts;
    for (const auto& item : page.items)
      if (item.kind == PreparedItem::Kind::Text) texts << item.text;
    pages.push_back(texts);
  }
  return pages;
}

}  // namespace qor::report::testing
