// A template that is in none of the folders templates are looked for in: the user is told which
// template and every folder that was searched, so that he knows where to put it.

#include <gtest/gtest.h>

#include <QDir>

#include "app/printing/template_objects.h"
#include "report.h"
#include "support/scripted_user_dialogs.h"
#include "template_locator.h"

namespace qor::test {
namespace {

TEST(MissingTemplate, TheMessageNamesTheTemplateAndEveryFolderSearched) {
  ScriptedUserDialogs dialogs;
  report::Report report(nullptr);
  const QString name = QStringLiteral("НетТакого.fr3");
  EXPECT_FALSE(app::loadTemplate(report, name, dialogs, nullptr));

  ASSERT_EQ(dialogs.messages.size(), 1);
  const QString text = dialogs.messages[0].text;
  EXPECT_TRUE(text.contains(QStringLiteral("«%1»").arg(name))) << text.toStdString();
  const QStringList searched = report::templateFolders();
  for (const QString& folder : searched)
    EXPECT_TRUE(text.contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder))))
        << folder.toStdString() << "\n"
        << text.toStdString();
}

}  // namespace
}  // namespace qor::test
