#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "printed_previews.h"
#include "support/program_fixture.h"
#include "support/sample_files.h"

namespace qor::app {
class DataGrid;
}

namespace qor::test {

// The program started on a sample results file beside it, every print preview recorded.
class CertsFixture {
 public:
  // Runs `preparation` on the results file before the program opens it.
  explicit CertsFixture(const QStringList& preparation = {});

  app::ProgramWindows& windows() { return program.windows(); }

  // Print marks in the results file, by participant ID.
  QMap<int, int> marksInFile() const;
  // Runs a query on the results file and returns its first column as numbers.
  QList<int> numbers(const QString& select) const;

  // Clicks the print check box of the participant in the grid (moving there first).
  static void clickMark(app::DataGrid* grid, int participantId);
  // Makes another row the current one, as a click on it does.
  static void moveToRow(app::DataGrid* grid, int row);
  // Participant IDs in the grid's order.
  static QList<int> listedIds(app::DataGrid* grid);

  ProgramFixture program;
  QString resultsFile;
  PreviewRecorder previews;
};

// A shipped template with one text replaced (an object renamed, say), put into a folder of its
// own that becomes the working directory, where templates are looked for first, while the
// object lives.
class EditedTemplate {
 public:
  EditedTemplate(const QString& fileName, const QString& from, const QString& to);
  ~EditedTemplate();
  EditedTemplate(const EditedTemplate&) = delete;
  EditedTemplate& operator=(const EditedTemplate&) = delete;

 private:
  QTemporaryDir folder_;
  QString previousWorkingDirectory_;
};

}  // namespace qor::test

// Texts in failure messages as a reader sees them.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
