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
