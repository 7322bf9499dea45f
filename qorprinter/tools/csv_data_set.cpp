#include "csv_data_set.h"

#include "report_error.h"

#include <QFile>
#include <QRegularExpression>

namespace qor::tools {

namespace {

using report::ReportError;

QVariant cellValue(const QString& cell) {
  static const QRegularExpression integer(QStringLiteral("^-?(0|[1-9][0-9]{0,17})$"));
  static const QRegularExpression decimal(QStringLiteral("^-?(0|[1-9][0-9]*)\\.[0-9]+$"));
  if (integer.match(cell).hasMatch()) return cell.toLongLong();
  if (decimal.match(cell).hasMatch()) return cell.toDouble();
  return cell;
}

class CsvReader {
 public:
  CsvReader(QString text, QString path) : text_(std::move(text)), path_(std::move(path)) {
    const qsizetype lineEnd = text_.indexOf(u'\n');
    const QString header = text_.left(lineEnd < 0 ? text_.size() : lineEnd);
    if (header.contains(u';') && !header.contains(u',')) separator_ = u';';
  }

  bool atEnd() const { return pos_ >= text_.size(); }

  // The cells of the next record.
  QStringList record() {
    QStringList cells;
    QString cell;
    bool quoted = false;
    const int startLine = line_;
    while (pos_ < text_.size()) {
      const QChar c = text_[pos_++];
      if (quoted) {
        if (c == u'"') {
          if (pos_ < text_.size() && text_[pos_] == u'"') {
            cell += u'"';
            ++pos_;
          } else {
            quoted = false;
          }
        } else {
          if (c == u'\n') ++line_;
          cell += c;
        }
      } else if (c == u'"' && cell.isEmpty()) {
        quoted = true;
      } else if (c == separator_) {
        cells << cell;
        cell.clear();
      } else if (c == u'\n') {
        ++line_;
        break;
      } else if (c != u'\r') {
        cell += c;
      }
    }
    if (quoted)
      throw ReportError(
          QStringLiteral("Файл данных «%1»: кавычка, открытая в строке %2, не закрыта")
              .arg(path_)
              .arg(startLine));
    cells << cell;
    return cells;
  }

  int line() const { return line_; }

 private:
  QString text_;
  QString path_;
  QChar separator_ = u',';
  qsizetype pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::unique_ptr<report::MemoryDataSet> readCsvDataSet(const QString& userName,
                                                      const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ReportError(
        QStringLiteral("Не удалось прочитать файл данных «%1»: %2").arg(path, file.errorString()));
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  CsvReader reader(text, path);
  if (reader.atEnd())
    throw ReportError(
        QStringLiteral("Файл данных «%1» пуст: нет строки с именами полей").arg(path));
  QStringList fields = reader.record();
  for (QString& field : fields) field = field.trimmed();
  auto dataSet = std::make_unique<report::MemoryDataSet>(userName, fields);
  while (!reader.atEnd()) {
    const int line = reader.line();
    const QStringList cells = reader.record();
    if (cells.size() == 1 && cells[0].isEmpty()) continue;  // a blank line
    if (cells.size() > fields.size())
      throw ReportError(QStringLiteral("Файл данных «%1», строка %2: полей больше, чем в заголовке")
                            .arg(path)
                            .arg(line));
    QVariantList row;
    for (qsizetype i = 0; i < fields.size(); ++i)
      row << (i < cells.size() ? cellValue(cells[i]) : QVariant(QString()));
    dataSet->appendRow(std::move(row));
  }
  return dataSet;
}

}  // namespace qor::tools
