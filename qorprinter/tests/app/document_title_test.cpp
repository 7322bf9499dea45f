// The name a print goes by, offered for its PDF export and shown in the print queue.

#include <gtest/gtest.h>

#include "app/printing/document_title.h"

namespace qor::test {
namespace {

TEST(DocumentTitle, NamesTheDocumentAndTheSchoolRatherThanTheTemplate) {
  const struct {
    const char* templateName;
    const char* schoolCode;
    const char16_t* title;
  } cases[] = {
      {"/usr/share/qorprinter/templates/MainFerp.fr3", "7701001", u"Ведомость — школа 7701001"},
      {"SertPart.fr3", " 7701001 ", u"Сертификаты участников — школа 7701001"},
      {"sertschool.FR3", "", u"Сертификат школы"},
      {"DiplRus.fr3", "5401002", u"Дипломы победителей и призёров — школа 5401002"},
      // A template of the user's own keeps its name.
      {"/home/u/Грамота.fr3", "7701001", u"Грамота — школа 7701001"},
      {"", "7701001", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::documentTitle(QString::fromUtf8(c.templateName), c.schoolCode),
              QString::fromUtf16(c.title))
        << c.templateName;
}

}  // namespace
}  // namespace qor::test
