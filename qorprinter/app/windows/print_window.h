#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>

#include "app/session/results_session.h"
#include "db/query_model.h"
#include "report.h"

class QAbstractButton;

namespace qor::app {

class DataGrid;
class ProgramWindows;
struct PrintRequest;

// What the participant certificates, diplomas and teacher certificate windows share: a fixed
// window captioned "Редактирование данных" holding the data sets of its print (made on the
// session, the main one offered to the templates under a user name) and its report. Opening the
// window takes the connection and reads its lists; closing it lets go of them. Every action of
// the window runs guarded: an error is told by the standard error box and the action is dropped.
class PrintWindow : public QWidget {
  Q_OBJECT

 public:
  // The listed participants, as the window's grid (if any) shows them.
  db::Query* participants() const { return dataSets_.participants; }

 protected:
  struct Setup {
    const char* objectName;
    int clientWidth;
    int clientHeight;
    // The participants listed, and the print's main data set with its user name.
    QString participantsSql;
    QStringList mainSql;
    QString userName;
    // Whether the participants' print marks are written back as the user clicks them.
    bool markable;
  };

  PrintWindow(ProgramWindows& windows, const Setup& setup);

  // Reads the window's lists as it opens; the connection is taken already.
  virtual void readLists() = 0;

  // Runs an action of the window guarded; false after an error.
  bool guarded(const std::function<void()>& action);
  // Runs `action` guarded each time `button` is clicked.
  void onClick(QAbstractButton* button, std::function<void()> action);
  // Prints the window's report as `request` says, over the window.
  void printReport(const PrintRequest& request);
  // The grid of the listed participants: the print mark "Печать", surname, first name, grade and
  // score, then `more` columns.
  DataGrid* makeParticipantsGrid(QWidget* parent, const QVector<db::GridColumn>& more = {});

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  ProgramWindows& windows_;
  PrintDataSets dataSets_;
  report::Report report_;
};

}  // namespace qor::app
