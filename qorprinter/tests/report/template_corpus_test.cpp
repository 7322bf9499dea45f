// Templates written by other people for their own programs, kept outside the project (their
// authors did not license them to us): when their folder lies beside the source tree, every one
// of them must load, prepare, and come back from a save with everything it held. The folder is
// set at configure time (QOR_TEMPLATE_CORPUS) and can be overridden by the environment variable
// of the same name; without it the tests skip, saying so.
#include "fr3_loader.h"
#include "fr3_saver.h"
#include "fr3_values.h"
#include "report_error.h"
#include "report_layout.h"
#include "single_byte_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qor::report {
namespace {

QString corpusFolder() {
  const QByteArray fromEnvironment = qgetenv("QOR_TEMPLATE_CORPUS");
  return fromEnvironment.isEmpty() ? QStringLiteral(QOR_TEMPLATE_CORPUS)
                                   : QString::fromLocal8Bit(fromEnvironment);
}

QStringList corpusFiles() {
  const QDir folder(corpusFolder());
  QStringList files;
  for (const QString& name : folder.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name))
    files << folder.filePath(name);
  return files;
}

// Every attribute of every element, keyed by the element's place: the chain of its ancestors'
// tags and Name attributes, so that two memos of one band are told apart by name.
using Attributes = std::map<QString, std::map<QString, QString>>;

Attributes attributesOf(const QByteArray& xml) {
  Attributes result;
  QXmlStreamReader reader(repairSingleByteText(xml).utf8);
  QStringList path;
  std::map<QString, int> seen;
  while (!reader.atEnd()) {
    const auto token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QString name = reader.attributes().value(QStringLiteral("Name")).toString();
      QString step = reader.name().toString() + QLatin1Char('/') + name;
      const QString place = path.join(QLatin1Char('>')) + QLatin1Char('>') + step;
      // Unnamed siblings of one tag (a template's data set fields, say) are numbered.
      if (const int n = seen[place]++; n > 0) step += QLatin1Char('#') + QString::number(n);
      path << step;
      auto& attributes = result[path.join(QLatin1Char('>'))];
      for (const QXmlStreamAttribute& a : reader.attributes())
        attributes[a.name().toString()] = a.value().toString();
    } else if (token == QXmlStreamReader::EndElement) {
      path.removeLast();
    }
  }
  return result;
}

// Read as the loader reads measures, a comma and a point alike.
bool sameNumber(const QString& saved, const QString& original) {
  const auto a = fr3::parseNumber(saved), b = fr3::parseNumber(original);
  return a && b && qAbs(*a - *b) < 1e-6;
}

// Whether the saved attribute holds what the file held. The designer writes measures (alone, or
// one per line as the positions of a page's columns) with a decimal point where the file may have
// had a comma (saved under a locale that writes 1,5), and writes "Memo.Text" as the format keeps
// it, one character per byte of Windows-1251, where the file may have held the bytes raw: both
// read back the same.
bool sameValue(const QString& name, const QString& saved, const QString& original) {
  if (saved == original) return true;
  if (name == u"Memo.Text")
    return fr3::decodeCp1251Bytes(saved) == fr3::decodeCp1251Bytes(original);
  static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
  const QStringList savedLines = saved.split(lineBreak);
  const QStringList originalLines = original.split(lineBreak);
  if (savedLines.size() != originalLines.size()) return false;
  for (qsizetype i = 0; i < savedLines.size(); ++i)
    if (savedLines[i] != originalLines[i] && !sameNumber(savedLines[i], originalLines[i]))
      return false;
  return true;
}

// Attributes the designer writes under their current name, and those it leaves out where they
// hold the value a missing attribute means.
const std::map<QString, QString> kRenamed = {
    {QStringLiteral("Color"), QStringLiteral("Fill.BackColor")}};
const std::set<std::pair<QString, QString>> kDefaults = {
    {QStringLiteral("ColumnGap"), QStringLiteral("0")},
    {QStringLiteral("ColumnWidth"), QStringLiteral("0")},
    {QStringLiteral("Frame.Typ"), QStringLiteral("0")},
    {QStringLiteral("Rotation"), QStringLiteral("0")}};

class TemplateCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    files = corpusFiles();
    if (files.isEmpty())
      GTEST_SKIP() << "no templates in " << corpusFolder().toStdString()
                   << " (set QOR_TEMPLATE_CORPUS to a folder of .fr3 files)";
  }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }
  QStringList files;
};

TEST_F(TemplateCorpus, EveryTemplateLoadsAndPrepares) {
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    try {
      const PreparedReport prepared = prepareReport(loadTemplateFile(path), nullptr);
      // With no data a report may rightly print nothing (a page or the report run once per
      // record of a data set that is absent), but never without saying why.
      EXPECT_TRUE(!prepared.pages.empty() || !prepared.messages.isEmpty());
    } catch (const ReportError& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
  }
}

// A user opens a template in the designer and saves it: nothing the file held may be lost or
// changed, and saving again changes nothing more.
TEST_F(TemplateCorpus, EveryTemplateKeepsEveryElementAndAttributeOnSave) {
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray original = contents(path);
    const QByteArray saved = serializeTemplate(parseTemplate(original, path));
    EXPECT_EQ(serializeTemplate(parseTemplate(saved, path)), saved);

    const Attributes before = attributesOf(original);
    const Attributes after = attributesOf(saved);
    for (const auto& [place, attributes] : before) {
      const auto kept = after.find(place);
      if (kept == after.end()) {
        ADD_FAILURE() << "element lost: " << place.toStdString();
        continue;
      }
      for (const auto& [name, value] : attributes) {
        const auto renamed = kRenamed.find(name);
        auto attribute = kept->second.find(name);
        if (attribute == kept->second.end() && renamed != kRenamed.end())
          attribute = kept->second.find(renamed->second);
        if (attribute == kept->second.end()) {
          if (!kDefaults.contains({name, value}))
            ADD_FAILURE() << place.toStdString() << ": attribute lost: " << name.toStdString();
        } else if (!sameValue(name, attribute->second, value)) {
          ADD_FAILURE() << place.toStdString() << ": " << name.toStdString() << " was «"
                        << value.toStdString() << "», saved «" << attribute->second.toStdString()
                        << "»";
        }
      }
    }
  }
}

}  // namespace
}  // namespace qor::report
