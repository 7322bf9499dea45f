// What the report engine's fuzz targets share: a GUI application under the offscreen platform
// (fonts and the PDF writer need one) and data sets for templates and expressions to read.
#pragma once

#include "report_dataset.h"
#include "report_error.h"
#include "value.h"

#include <QDateTime>
#include <QGuiApplication>

#include <memory>

namespace qor::report::fuzz {

inline void startApplication() {
  static int argc = 1;
  static char name[] = "report_fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: the fuzzer ends the process through exit(), after Qt's per-thread storage is
  // gone, and an application destroyed then (it unregisters the fonts the engine added) crashes.
  static const QGuiApplication* const app = new QGuiApplication(argc, argv);
  (void)app;
}

// "frxDBDataset1" with a few rows of every kind of value the program's queries give.
inline DataSetRegistry& sampleDataSets() {
  static MemoryDataSet rows(
      "frxDBDataset1", {"SURNAME", "CLASSINT", "SCORE", "BORN", "PHOTO"},
      {{QStringLiteral("Иванов"), 9, 17.5, QDateTime(QDate(2010, 5, 1), QTime()), QByteArray()},
       {QStringLiteral("Петрова"), 10, QVariant(), QDateTime(), QByteArray("\x89PNG", 4)},
       {QString(), -1, 0.0, QDateTime(QDate(1899, 12, 30), QTime()), QByteArray()}});
  static DataSetRegistry registry = [] {
    DataSetRegistry r;
    r.add(&rows);
    return r;
  }();
  return registry;
}

// A field of the sample data sets as an expression or a script reads it: the first row again once
// the rows have run out.
inline Value sampleFieldValue(const QString& dataSet, const QString& field) {
  ReportDataSet* rows = sampleDataSets().find(dataSet);
  if (!rows) throw ReportError(QStringLiteral("нет набора данных"));
  if (rows->eof()) rows->first();
  return Value::fromVariant(rows->value(field));
}

}  // namespace qor::report::fuzz
