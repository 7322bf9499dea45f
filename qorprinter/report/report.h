#pragma once
// A report as the program's windows use it: load a template by file name, find and change its
// pages and objects, and prepare its pages from the data sets (for the print preview or a file).

#include "prepared_report.h"
#include "report_dataset.h"
#include "report_layout.h"
#include "template_model.h"

#include <QString>

namespace qor::report {

class Report {
 public:
  explicit Report(const DataSetRegistry* dataSets = nullptr) : dataSets_(dataSets) {}

  // Clears the report, then reads the template at `path`. A missing file leaves the report empty
  // and returns false without an error; a damaged file throws ReportError (the report stays empty).
  bool loadFromFile(const QString& path);

  ReportTemplate& definition() { return definition_; }
  const ReportTemplate& definition() const { return definition_; }
  void setDefinition(ReportTemplate definition) { definition_ = std::move(definition); }
  const QString& fileName() const { return fileName_; }

  // Page by position: 1 is the first printable page, 0 the designer's data page (which has no
  // printable content, so null is returned for it, as for any position past the last page).
  ReportPage* page(int position);
  ReportObject* findObject(const QString& name) { return definition_.findObject(name); }
  // The text object of that name, or null when there is none or it is not a text object.
  MemoObject* findMemo(const QString& name);

  const DataSetRegistry* dataSets() const { return dataSets_; }
  void setDataSets(const DataSetRegistry* dataSets) { dataSets_ = dataSets; }

  // Prepares the report afresh from the data sets (nothing of an earlier preparation is kept).
  // `progress`, when given, is told how far it has got and may stop it (PreparationCancelled).
  PreparedReport prepare(PreparationProgress progress = {}) const;

  void setVariables(ReportVariables variables) { variables_ = std::move(variables); }

 private:
  ReportTemplate definition_;
  QString fileName_;
  const DataSetRegistry* dataSets_;
  ReportVariables variables_;
};

}  // namespace qor::report
