// Data sets are found by user name across all windows.
#include "report_dataset.h"
#include "report_error.h"

#include <gtest/gtest.h>

using namespace qor::report;

TEST(DataSetRegistry, FindsByUserNameIgnoringCaseAndTheFirstRegisteredWins) {
  MemoryDataSet diplomas("frxDBDataset6", {"FIO"});
  MemoryDataSet schools15("frxDBDataset6", {"CNT"});
  MemoryDataSet counts("frxDBDataset3", {"SCHOOL1"});
  DataSetRegistry registry;
  registry.add(&diplomas);
  registry.add(&schools15);
  registry.add(&counts);
  EXPECT_EQ(registry.find("frxDBDataset6"), &diplomas);
  EXPECT_EQ(registry.find("FRXDBDATASET3"), &counts);
  EXPECT_EQ(registry.find("frxDBDataset9"), nullptr);
  registry.remove(&diplomas);
  EXPECT_EQ(registry.find("frxDBDataset6"), &schools15);
}

TEST(MemoryDataSet, WalksRowsAndReadsFieldsByNameIgnoringCase) {
  MemoryDataSet people("people", {"SURNAME", "CLASS"}, {{"Иванов", 5}, {"Петров", QVariant()}});
  people.first();
  EXPECT_EQ(people.value("surname").toString(), "Иванов");
  people.next();
  EXPECT_TRUE(people.value("CLASS").isNull());
  people.next();
  EXPECT_TRUE(people.eof());
  EXPECT_THROW(people.value("NOPE"), ReportError);
}

// Two fields whose names differ only in case: a name in any case finds the first of them, also
// when asked for again, and the second is found by no name at all.
TEST(MemoryDataSet, ANameDifferingOnlyInCaseFindsTheFirstSuchField) {
  MemoryDataSet marks("marks", {"Score", "SCORE", "Place"}, {{1, 2, 3}});
  marks.first();
  const struct {
    const char* name;
    int value;
  } cases[] = {{"Score", 1}, {"SCORE", 1}, {"score", 1}, {"score", 1}, {"PLACE", 3}};
  for (const auto& c : cases) EXPECT_EQ(marks.value(c.name).toInt(), c.value) << c.name;
}

// The footers read a row kept whole after the data set moved on: a row shorter than the fields
// gives nulls for the rest, as reading its fields one by one does.
TEST(MemoryDataSet, RowValuesHoldEveryFieldInOrder) {
  MemoryDataSet people("people", {"SURNAME", "CLASS"}, {{"Иванов", 5}, {"Петров"}});
  people.first();
  EXPECT_EQ(people.rowValues(), QVariantList({"Иванов", 5}));
  people.next();
  const QVariantList shortRow = people.rowValues();
  ASSERT_EQ(shortRow.size(), 2);
  EXPECT_EQ(shortRow[0], QVariant("Петров"));
  EXPECT_TRUE(shortRow[1].isNull());
  people.next();
  EXPECT_EQ(people.rowValues(), shortRow);  // past the last row, the last row's
  EXPECT_EQ(MemoryDataSet("empty", {"A", "B"}).rowValues().size(), 2);
}
