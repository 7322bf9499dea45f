// Grids see data sets through QueryModel: rows, check-box marks, read-only columns, and the
// data set's cursor as the current row.

#include <QSignalSpy>

#include "db/query_model.h"
#include "results_file_fixture.h"

namespace qor::test {
namespace {

namespace sql = db::statements;

// Column 0 (RESERVE) is the one the tests treat as the check box. The other four are plain
// read-only columns.
class QueryModelTest : public ResultsFileTest {
 protected:
  // The model is built before the data set opens, so it must start with zero rows.
  QueryModelTest() {
    marks = query("IBQuery1", {sql::kCertificateParticipants});
    marks->setUpdateObject(new db::UpdateObject(sql::kMarkUpdate, "IBUpdateSQLW1", &database));
    model = new db::QueryModel(marks,
                               {{"RESERVE", "Печать", false, true},
                                {"SURNAME", "Фамилия"},
                                {"NAME", "Имя"},
                                {"CLASS", "Класс"},
                                {"SCORE", "Баллы"}},
                               &database);
  }
  // Reads Reserve straight from the file rather than through the model's data set, so it sees only
  // what has been posted.
  QString storedMark(const QString& id) {
    return queryRows(file, "select Reserve from Answers where ID=" + id)[0][0];
  }
  db::Query* marks;
  db::QueryModel* model;
};

TEST_F(QueryModelTest, FollowsTheDataSetOpeningAndClosing) {
  EXPECT_EQ(model->rowCount(), 0);
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);
  marks->open();
  EXPECT_EQ(model->rowCount(), 60);
  EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("Фамилия"));
  EXPECT_EQ(model->data(model->index(3, 1), Qt::DisplayRole), marks->valueAt(3, 1));
  // reconnect closes every data set on the connection. The model must drop to zero rows and emit
  // its second modelReset, after the one caused by open.
  database.reconnect();  // another window's reconnect empties the grid
  EXPECT_EQ(model->rowCount(), 0);
  EXPECT_EQ(reset.count(), 2);
}

TEST_F(QueryModelTest, OnlyTheMarkColumnIsEditableAndItIsACheckBox) {
  marks->open();
  EXPECT_TRUE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
  for (int column = 1; column < model->columnCount(); ++column) {
    EXPECT_FALSE(model->flags(model->index(0, column)).testFlag(Qt::ItemIsEditable)) << column;
    EXPECT_FALSE(model->setData(model->index(0, column), "x", Qt::EditRole)) << column;
  }
}

TEST_F(QueryModelTest, TickingAMarkWritesItWhenTheCursorLeavesTheRow) {
  marks->open();
  const QString id = marks->valueAt(4, 0).toString();
  // Setting the check state moves the data set's cursor to row 4 and edits it there. Nothing is
  // written to the file until the row is posted.
  ASSERT_TRUE(model->setData(model->index(4, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(marks->recNo(), 4);
  EXPECT_EQ(model->data(model->index(4, 0), Qt::CheckStateRole), Qt::Checked);
  EXPECT_EQ(storedMark(id), "0");  // still in the edit buffer

  QSignalSpy current(model, &db::QueryModel::currentRowChanged);
  // Leaving row 4 posts its pending edit. currentRowChanged carries the new row as its first
  // argument.
  ASSERT_TRUE(model->moveToRow(7));
  EXPECT_EQ(current.value(0).value(0).toInt(), 7);
  EXPECT_EQ(storedMark(id), "1");
  EXPECT_EQ(model->data(model->index(4, 0), Qt::CheckStateRole), Qt::Checked);

  // Unticking edits row 4 again. A direct post then writes it without the cursor having to leave
  // the row.
  model->setData(model->index(4, 0), Qt::Unchecked, Qt::CheckStateRole);
  marks->post();
  EXPECT_EQ(storedMark(id), "0");
}

}  // namespace
}  // namespace qor::test
