// Cyrillic text reads and writes correctly whatever the file declares its text columns with:
// WIN1251, UTF8, or NONE holding Windows-1251 bytes.

#include "results_file_fixture.h"

namespace qor::test {
namespace {

namespace sql = db::statements;

class EncodingTest : public ResultsFileTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // GetParam() is already usable in the constructor. It passes the character set for the text
  // columns, and the sample file is built with it.
  EncodingTest() : ResultsFileTest(sample::SampleOptions{60, QString::fromLatin1(GetParam())}) {}
};

TEST_P(EncodingTest, CyrillicRoundTripsThroughEditsAndStatements) {
  db::Query* region = query("IBQuery2", {sql::kRegion});
  region->open();
  EXPECT_EQ(region->value("NAME_REGION").toString(), QStringLiteral("Нижегородская область"));

  db::Query* participants = query("IBQuery1", {sql::kParticipants});
  // Edits posted through this query are written to the file by this update object.
  participants->setUpdateObject(new db::UpdateObject(sql::kParticipantsUpdate, "W", &database));
  participants->open();
  const QString surname = QStringLiteral("Щёлкина-Эйхвальд");
  participants->setValue("Surname", surname);
  participants->setValue("Name", QStringLiteral("Ёлка"));
  participants->post();
  const QString id = participants->value("ID").toString();
  // The participant is found again after reconnecting by scanning to the remembered ID, so the
  // check does not depend on row order.
  database.reconnect();
  participants->open();
  participants->first();
  while (participants->value("ID").toString() != id) participants->next();
  EXPECT_EQ(participants->value("Surname").toString(), surname);

  // Text built by the engine (LIST, concatenation with a Cyrillic literal) comes back whole.
  runStatements(file, {"update Answers set Diplom='II' where ID=" + id});
  database.reconnect();  // our read transaction's snapshot predates that change
  db::Query* holders = query("IBQuery5", {sql::kDiplomaHolders});
  holders->open();
  bool found = false;
  // Every holder row is scanned. A match needs the surname and name in FIO followed by " (", and
  // the second column must read "II степени", text built by the engine from the degree.
  for (holders->first(); !holders->eof(); holders->next()) {
    if (holders->value("FIO").toString().contains(surname + QStringLiteral(" Ёлка (")) &&
        holders->valueAt(holders->recNo(), 1).toString() == QStringLiteral("II степени"))
      found = true;
  }
  EXPECT_TRUE(found);
}

TEST_P(EncodingTest, TextTheFileCannotHoldIsRefusedWithAMessage) {
  db::Query* participants = query("IBQuery1", {sql::kParticipants});
  participants->setUpdateObject(new db::UpdateObject(sql::kParticipantsUpdate, "W", &database));
  participants->open();
  // Greek letters have no Windows-1251 form. The test expects post() to throw a DatabaseError
  // naming Windows-1251 under every parameter, and FAIL() is reached only if nothing is thrown.
  participants->setValue("Surname", QStringLiteral("Ἀθῆναι"));
  try {
    participants->post();
    FAIL();
  } catch (const db::DatabaseError& error) {
    EXPECT_TRUE(error.message().contains("Windows-1251")) << error.message().toStdString();
  }
}

// Each test runs once for each of the three declared character sets.
INSTANTIATE_TEST_SUITE_P(CharacterSets, EncodingTest, ::testing::Values("WIN1251", "UTF8", "NONE"));

}  // namespace
}  // namespace qor::test
