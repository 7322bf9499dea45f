/*
 * Starts the program for the certificate tests and gives them ways to act and check as a user
 * would. The constructor runs the preparation statements on the results file before
 * `program.start()`, so the program opens the changed data. The grid helpers work through the
 * grid's own query and model, and the file readers read the results file directly with
 * `queryRows`. `EditedTemplate` copies a template with one text replaced into its temporary folder
 * and makes that folder the working directory for as long as it lives.
 */
#include "certs_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/widgets/data_grid.h"
#include "db/query.h"
#include "support/sample_files.h"

namespace qor::test {

// `configureProgramFolder` supplies the results file path; an empty preparation list skips
// `runStatements` altogether.
CertsFixture::CertsFixture(const QStringList& preparation) {
  resultsFile = program.configureProgramFolder();
  if (!preparation.isEmpty()) runStatements(resultsFile, preparation);
  program.start();
}

// The Reserve column holds the print mark, keyed here by the ID in the first column; `toInt` turns
// an empty or non-numeric cell into 0.
QMap<int, int> CertsFixture::marksInFile() const {
  QMap<int, int> marks;
  for (const QStringList& row :
       queryRows(resultsFile, QStringLiteral("select ID, Reserve from Answers")))
    marks.insert(row[0].toInt(), row[1].toInt());
  return marks;
}

// Only the first column is kept; a row whose value is not a number gives 0, and an empty result
// gives an empty list.
QList<int> CertsFixture::numbers(const QString& select) const {
  QList<int> values;
  for (const QStringList& row : queryRows(resultsFile, select)) values << row[0].toInt();
  return values;
}

// IDs are read from the grid's query in record order, and `clickMark` uses the position found here
// as the model row.
QList<int> CertsFixture::listedIds(app::DataGrid* grid) {
  QList<int> ids;
  const db::Query* rows = grid->query();
  const int idColumn = rows->fieldIndex(QStringLiteral("ID"));
  for (int row = 0; row < rows->recordCount(); ++row) ids << rows->valueAt(row, idColumn).toInt();
  return ids;
}

void CertsFixture::moveToRow(app::DataGrid* grid, int row) {
  grid->setCurrentIndex(grid->model()->index(row, 1));
}

// The mark is toggled: the current check state is read and the opposite is written, so clicking an
// already marked participant clears it. The ASSERT returns early from this void function when the
// ID is not listed.
void CertsFixture::clickMark(app::DataGrid* grid, int participantId) {
  const int row = static_cast<int>(listedIds(grid).indexOf(participantId));
  ASSERT_GE(row, 0) << "participant " << participantId << " is not listed";
  moveToRow(grid, row);
  QAbstractItemModel* model = grid->model();
  const QModelIndex mark = model->index(row, 0);
  const bool checked = model->data(mark, Qt::CheckStateRole).toInt() == Qt::Checked;
  model->setData(mark, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// The template is opened by its relative name from the current working directory before that
// directory is switched. Every occurrence of `from` is replaced, and the EXPECT fails the test
// when the text is absent, so a copy that nothing changed is noticed.
EditedTemplate::EditedTemplate(const QString& fileName, const QString& from, const QString& to)
    : previousWorkingDirectory_(QDir::currentPath()) {
  QFile original(fileName);
  if (!original.open(QIODevice::ReadOnly))
    ADD_FAILURE() << "no template " << fileName.toStdString();
  QString text = QString::fromUtf8(original.readAll());
  EXPECT_TRUE(text.contains(from));
  text.replace(from, to);
  QFile copy(folder_.filePath(fileName));
  if (!copy.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << fileName.toStdString();
  copy.write(text.toUtf8());
  copy.close();
  QDir::setCurrent(folder_.path());
}

// The old directory comes back before `folder_` is destroyed, since members are destroyed after
// this body runs; the temporary folder and its copy go with it.
EditedTemplate::~EditedTemplate() {
  QDir::setCurrent(previousWorkingDirectory_);
}

}  // namespace qor::test
