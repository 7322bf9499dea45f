/*
 * Turns a CSV file into an in-memory data set. readCsvDataSet reads the text and lets CsvReader
 * choose the separator from the header line and split the records. It takes each column's name and
 * type from the header through column(). Each cell is then converted by cellValue, which hands
 * unsuffixed columns to typedCellValue. Line numbers in error messages come from the reader's
 * count, taken before each record.
 */
#include "csv_data_set.h"

#include "report_error.h"
#include "value.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qor::tools {

namespace {

using report::ReportError;

enum class ColumnType { ByLook, Text, Number, Date, Picture };

// "NAME:date" → NAME and its type; a name without a known suffix is kept whole.
std::pair<QString, ColumnType> column(const QString& header) {
  // Suffixes match without regard to case, and the name before them is trimmed: "BORN :Date" gives
  // BORN with type Date.
  static const QList<std::pair<QString, ColumnType>> suffixes = {{":text", ColumnType::Text},
                                                                 {":number", ColumnType::Number},
                                                                 {":date", ColumnType::Date},
                                                                 {":picture", ColumnType::Picture}};
  for (const auto& [suffix, type] : suffixes)
    if (header.endsWith(suffix, Qt::CaseInsensitive))
      return {header.left(header.size() - suffix.size()).trimmed(), type};
  return {header, ColumnType::ByLook};
}

// Every space becomes T, so a space or a T may sit between date and time; a 10-character date
// alone becomes midnight, e.g. "2026-03-05" gives 2026-03-05 00:00.
QDateTime isoDate(const QString& cell) {
  QString text = cell;
  text.replace(u' ', u'T');
  if (text.size() == 10) return QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
  return QDateTime::fromString(text, Qt::ISODate);
}

// A blank Number or Date cell becomes a null value rather than an error, and a blank Picture cell
// becomes empty bytes; a Text cell is kept exactly as written, spaces included.
QVariant cellValue(const QString& cell, ColumnType type, const QString& path, int line) {
  const auto wrong = [&](const QString& what) {
    return ReportError(QStringLiteral("Файл данных «%1», строка %2: «%3» — не %4")
                           .arg(path)
                           .arg(line)
                           .arg(cell, what));
  };
  switch (type) {
    case ColumnType::ByLook:
      return typedCellValue(cell);
    case ColumnType::Text:
      return cell;
    case ColumnType::Number: {
      if (cell.trimmed().isEmpty()) return QVariant();
      const auto number = report::parseDecimal(cell);
      if (!number) throw wrong(QStringLiteral("число"));
      return *number;
    }
    case ColumnType::Date: {
      if (cell.trimmed().isEmpty()) return QVariant();
      const QDateTime date = isoDate(cell.trimmed());
      if (!date.isValid()) throw wrong(QStringLiteral("дата вида ГГГГ-ММ-ДД"));
      return date;
    }
    case ColumnType::Picture: {
      if (cell.trimmed().isEmpty()) return QByteArray();
      // A relative picture path is resolved against the CSV file's folder; QDir::filePath returns
      // an absolute path unchanged.
      QFile picture(QFileInfo(path).dir().filePath(cell.trimmed()));
      if (!picture.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Файл данных «%1», строка %2: не удалось прочитать "
                                         "рисунок «%3»: %4")
                              .arg(path)
                              .arg(line)
                              .arg(cell, picture.errorString()));
      return picture.readAll();
    }
  }
  // Reached only when type holds a value outside the enum.
  return cell;
}

class CsvReader {
 public:
  // The separator is chosen from the first line alone: a semicolon only when that line has a
  // semicolon and no comma, so "NAME;SCORE" gives ';' but "NAME;A,B" gives ','.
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
      // Inside quotes a doubled quote is one literal quote, and a line break belongs to the cell
      // while still advancing the line count.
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
    // Reaching the end of the text inside quotes is an error that names the line where the record
    // began.
    if (quoted)
      throw ReportError(
          QStringLiteral("Файл данных «%1»: кавычка, открытая в строке %2, не закрыта")
              .arg(path_)
              .arg(startLine));
    // The last cell is always added, so an empty line gives one empty cell and "a," gives two
    // cells.
    cells << cell;
    return cells;
  }

  int line() const { return line_; }

 private:
  QString text_;
  QString path_;
  QChar separator_ = u',';
  qsizetype pos_ = 0;
  // The 1-based number of the line on which the next record starts.
  int line_ = 1;
};

}  // namespace

QVariant typedCellValue(const QString& cell) {
  // At most 18 digits keeps the value within qlonglong. A 19-digit number, or one with a leading
  // zero such as "0771", is not read as an integer and stays text unless it has a decimal point.
  static const QRegularExpression integer(QStringLiteral("^-?(0|[1-9][0-9]{0,17})$"));
  static const QRegularExpression decimal(QStringLiteral("^-?(0|[1-9][0-9]*)\\.[0-9]+$"));
  static const QRegularExpression date(
      QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}([ T][0-9]{2}:[0-9]{2}(:[0-9]{2})?)?$"));
  if (integer.match(cell).hasMatch()) return cell.toLongLong();
  if (decimal.match(cell).hasMatch()) return cell.toDouble();
  // A cell shaped like a date that is not a real one, e.g. "2026-13-40", stays text.
  if (date.match(cell).hasMatch())
    if (const QDateTime value = isoDate(cell); value.isValid()) return value;
  return cell;
}

std::unique_ptr<report::MemoryDataSet> readCsvDataSet(const QString& userName,
                                                      const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ReportError(
        QStringLiteral("Не удалось прочитать файл данных «%1»: %2").arg(path, file.errorString()));
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  CsvReader reader(text, path);
  // Only a file with no characters at all counts as empty; a file holding just a line break yields
  // one field with an empty name.
  if (reader.atEnd())
    throw ReportError(
        QStringLiteral("Файл данных «%1» пуст: нет строки с именами полей").arg(path));
  QStringList fields = reader.record();
  std::vector<ColumnType> types;
  for (QString& field : fields) {
    auto [name, type] = column(field.trimmed());
    field = name;
    types.push_back(type);
  }
  auto dataSet = std::make_unique<report::MemoryDataSet>(userName, fields);
  while (!reader.atEnd()) {
    // The line is taken before reading, so a quoted record that spans several lines is reported at
    // its first line.
    const int line = reader.line();
    const QStringList cells = reader.record();
    // A blank line is skipped, but a line of separators only, such as ",,", is a row of empty
    // cells.
    if (cells.size() == 1 && cells[0].isEmpty()) continue;  // a blank line
    // Shorter rows are padded with empty text; with header A,B,C the row "1" gives 1, "", "".
    // Longer rows are an error.
    if (cells.size() > fields.size())
      throw ReportError(QStringLiteral("Файл данных «%1», строка %2: полей больше, чем в заголовке")
                            .arg(path)
                            .arg(line));
    QVariantList row;
    for (qsizetype i = 0; i < fields.size(); ++i)
      row << (i < cells.size() ? cellValue(cells[i], types[static_cast<std::size_t>(i)], path, line)
                               : QVariant(QString()));
    dataSet->appendRow(std::move(row));
  }
  return dataSet;
}

}  // namespace qor::tools
