// The data sets the designer offers to design against, and inserting their fields.
#include "data_tree.h"
#include "design_canvas.h"
#include "designer_window.h"
#include "offered_data_sets.h"
#include "report_error.h"
#include "scripted_designer_prompts.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace qor::designer;
using namespace qor::report;

namespace {

// A query that cannot be opened, as when the results file is not connected.
class UnreadableDataSet : public MemoryDataSet {
 public:
  UnreadableDataSet() : MemoryDataSet("frxDBDataset9", {}) { close(); }
  void open() override { throw ReportError("Нет соединения с базой"); }
};

// A query knows its fields only once it has been opened.
class ClosedQuery : public MemoryDataSet {
 public:
  ClosedQuery() : MemoryDataSet("frxDBDataset8", {"UUD"}) { close(); }
  QStringList fieldNames() const override {
    return isOpen() ? MemoryDataSet::fieldNames() : QStringList();
  }
};

// The statement's window offers three data sets named "frxDBDataset6"; templates reach the first.
struct StatementDataSets {
  StatementDataSets() {
    for (ReportDataSet* d : std::initializer_list<ReportDataSet*>{
             &participants, &diplomas, &schools, &counts, &closed, &unreadable, &wideSchools})
      registry.add(d);
  }
  MemoryDataSet participants{"frxDBDataset1", {"SURNAME", "NAME"}};
  MemoryDataSet diplomas{"frxDBDataset6", {"DEGREE", "HOLDERS"}};
  MemoryDataSet schools{"frxDBDataset6", {"KEN_CODE", "CNT"}};
  MemoryDataSet counts{"frxDBDataset3", {"SCHOOL1"}};
  ClosedQuery closed;
  UnreadableDataSet unreadable;
  MemoryDataSet wideSchools{"frxDBDataset6", {"KEN_CODE"}};
  DataSetRegistry registry;
};

}  // namespace

TEST(OfferedDataSets, EachUserNameOnceWithTheFieldsOfTheDataSetTemplatesReach) {
  StatementDataSets sets;
  const QList<OfferedDataSet> offered = offeredDataSets(&sets.registry);
  QStringList names;
  for (const auto& d : offered) names.append(d.userName);
  EXPECT_EQ(names, (QStringList{"frxDBDataset1", "frxDBDataset3", "frxDBDataset6", "frxDBDataset8",
                                "frxDBDataset9"}));
  EXPECT_EQ(offered[2].fields, (QStringList{"DEGREE", "HOLDERS"}));
  EXPECT_EQ(offered[3].fields, QStringList{"UUD"});
  EXPECT_EQ(sets.closed.openCount(), 1);
  EXPECT_EQ(sets.participants.openCount(), 0);  // open already: left as it is
  EXPECT_TRUE(offered[4].fields.isEmpty());
  EXPECT_EQ(offered[4].error, "Нет соединения с базой");
  EXPECT_TRUE(offeredDataSets(nullptr).isEmpty());
  EXPECT_EQ(fieldReference("frxDBDataset1", "SURNAME"), "[frxDBDataset1.\"SURNAME\"]");
}

TEST(DataTree, DoubleClickOnAFieldInsertsItsReferenceIntoTheSelectedText) {
  test_support::ScriptedDesignerPrompts prompts;
  StatementDataSets sets;
  Report report(&sets.registry);
  DesignerWindow window(report, prompts, prompts.previewPrompts);
  DesignDocument& document = window.document();
  DataTree* tree = window.dataTree();
  ASSERT_EQ(tree->topLevelItemCount(), 5);
  QTreeWidgetItem* surname = tree->topLevelItem(0)->child(0);
  ASSERT_EQ(surname->text(0), "SURNAME");
  const auto doubleClick = [&](QTreeWidgetItem* item) { emit tree->itemDoubleClicked(item, 0); };

  // Nothing to put it in: the user is told, nothing changes.
  doubleClick(surname);
  EXPECT_FALSE(window.statusText().isEmpty());
  EXPECT_FALSE(document.isModified());

  // A band selected: a new text object with the field, as one step.
  const ElementRef band = document.addBand(BandKind::MasterData);
  document.select(band);
  doubleClick(surname);
  const auto memoText = [&] {
    const ReportObject* memo = document.report().findObject("Memo1");
    return memo ? static_cast<const MemoObject*>(memo)->text : QStringLiteral("(нет объекта)");
  };
  EXPECT_EQ(memoText(), "[frxDBDataset1.\"SURNAME\"]");
  EXPECT_EQ(document.selection(), (ElementRef{band.band, 0}));

  // The text object selected: the field goes in at the cursor.
  doubleClick(tree->topLevelItem(0)->child(1));
  EXPECT_EQ(memoText(), "[frxDBDataset1.\"SURNAME\"][frxDBDataset1.\"NAME\"]");

  // A data set name is not a field.
  doubleClick(tree->topLevelItem(0));
  EXPECT_EQ(memoText(), "[frxDBDataset1.\"SURNAME\"][frxDBDataset1.\"NAME\"]");
  document.undoStack().undo();
  document.undoStack().undo();
  EXPECT_EQ(document.report().findObject("Memo1"), nullptr);
}
