#pragma once
// The data sets a template can be designed against: every data set the program's windows offer,
// by user name, with its fields. Templates reach a data set only by its user name, and when
// several share one the report finds the first, so each name is offered once with the fields of
// that first data set.

#include "report_dataset.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qor::designer {

struct OfferedDataSet {
  QString userName;
  QStringList fields;
  QString error;  // why the fields could not be read (the results file is not open...)
};

// Sorted by user name; empty for a null registry. A closed data set that does not know its
// fields yet is opened.
QList<OfferedDataSet> offeredDataSets(const report::DataSetRegistry* registry);

// How a template's text refers to a field: [frxDBDataset1."SURNAME"].
QString fieldReference(const QString& userName, const QString& field);

}  // namespace qor::designer
