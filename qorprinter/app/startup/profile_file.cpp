#include "app/startup/profile_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>
#include <stdexcept>

#include "db/windows1251.h"

namespace qor::app {
namespace {

// Profile files made on Windows are in the ANSI code page (Windows-1251 for Russian systems);
// ours are UTF-8. A file that is not valid UTF-8 is read as Windows-1251, unless its byte-order
// mark says UTF-16 or UTF-32.
QStringList readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QString text;
  // A file saved as "Unicode" by a Windows editor is UTF-16 with a byte-order mark.
  if (const auto marked = QStringConverter::encodingForData(bytes);
      marked && *marked != QStringConverter::Utf8) {
    text = QStringDecoder(*marked)(bytes);
  } else {
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(bytes);
    if (utf8.hasError()) text = db::fromWindows1251(bytes);
  }
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// The section name of a "[Section]" line, or an empty text for other lines.
QString sectionOf(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
  return {};
}

bool isKeyLine(const QString& line, const QString& key) {
  const qsizetype eq = line.indexOf(u'=');
  return eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString ProfileFile::read(const QString& section, const QString& key) const {
  bool inSection = false;
  for (const QString& line : readLines(path_)) {
    const QString name = sectionOf(line);
    if (!name.isEmpty()) {
      inSection = name.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (inSection && isKeyLine(line, key)) return line.mid(line.indexOf(u'=') + 1).trimmed();
  }
  return {};
}

void ProfileFile::write(const QString& section, const QString& key, const QString& value) const {
  QStringList lines = readLines(path_);
  const QString entry = key + u'=' + value;
  qsizetype sectionLine = -1;
  qsizetype insertAt = -1;
  bool written = false;
  for (qsizetype i = 0; i < lines.size() && !written; ++i) {
    const QString name = sectionOf(lines[i]);
    if (!name.isEmpty()) {
      if (sectionLine >= 0) break;  // past the end of our section
      if (name.compare(section, Qt::CaseInsensitive) == 0) sectionLine = insertAt = i;
      continue;
    }
    if (sectionLine < 0) continue;
    if (isKeyLine(lines[i], key)) {
      lines[i] = entry;
      written = true;
    } else if (!lines[i].trimmed().isEmpty()) {
      insertAt = i;
    }
  }
  if (!written) {
    if (sectionLine < 0) {
      lines << u'[' + section + u']' << entry;
    } else {
      lines.insert(insertAt + 1, entry);
    }
  }
  QSaveFile file(path_);
  if (file.open(QIODevice::WriteOnly)) {
    file.write((lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8());
    if (file.commit()) return;
  }
  throw std::runtime_error(QStringLiteral("Не удалось записать файл настроек «%1»: %2")
                               .arg(path_, file.errorString())
                               .toStdString());
}

}  // namespace qor::app
