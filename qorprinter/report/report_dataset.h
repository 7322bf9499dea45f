#pragma once
// What a report reads its rows from. Templates name data sets by their user name
// (<frxDBDataset1."SURNAME">); the program adapts its database queries to this interface and
// registers them in a DataSetRegistry that every report consults.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace qor::report {

class ReportDataSet {
 public:
  virtual ~ReportDataSet() = default;

  virtual QString userName() const = 0;
  virtual QStringList fieldNames() const = 0;

  // A closed data set that a template uses is opened by the report before it reads rows.
  virtual bool isOpen() const = 0;
  virtual void open() = 0;

  virtual void first() = 0;
  virtual void next() = 0;
  virtual bool eof() const = 0;

  // The current row's value of a field, found by name without regard to letter case. A null
  // QVariant is the database NULL. A field the data set does not have throws ReportError. Once
  // the rows have run out (eof), the fields are the last row's.
  virtual QVariant value(const QString& fieldName) const = 0;
  // All of the current row's values, in the order of fieldNames().
  virtual QVariantList rowValues() const;
  // How many rows it holds, when it knows without reading them (a template's script asks for
  // RecordCount); nothing otherwise.
  virtual std::optional<qsizetype> recordCount() const { return std::nullopt; }

  bool hasField(const QString& fieldName) const;
};

// Finds data sets by user name. When several share a name (the statement's window offers three
// data sets called "frxDBDataset6") the one registered first wins. The registry does not own the
// data sets.
class DataSetRegistry {
 public:
  void add(ReportDataSet* dataSet);
  void remove(ReportDataSet* dataSet);
  ReportDataSet* find(const QString& userName) const;
  const QList<ReportDataSet*>& all() const { return dataSets_; }

 private:
  QList<ReportDataSet*> dataSets_;
};

// Rows held in memory: for tests, and for data the program computes itself.
class MemoryDataSet : public ReportDataSet {
 public:
  MemoryDataSet(QString userName, QStringList fieldNames, QList<QVariantList> rows = {});

  QString userName() const override { return userName_; }
  QStringList fieldNames() const override { return fieldNames_; }
  bool isOpen() const override { return open_; }
  void open() override;
  void close() { open_ = false; }
  void first() override { row_ = 0; }
  void next() override {
    if (row_ < rows_.size()) ++row_;
  }
  bool eof() const override { return !open_ || row_ >= rows_.size(); }
  QVariant value(const QString& fieldName) const override;
  QVariantList rowValues() const override;
  std::optional<qsizetype> recordCount() const override { return rows_.size(); }

  void setRows(QList<QVariantList> rows) { rows_ = std::move(rows); }
  void appendRow(QVariantList row) { rows_.append(std::move(row)); }
  int openCount() const { return openCount_; }

 private:
  // The row the cursor is on; past the last row it stays there, as a database cursor does, so a
  // summary or the last page's footer reads the last row's fields. Null when there are no rows.
  const QVariantList* currentRow() const;

  QString userName_;
  QStringList fieldNames_;
  QHash<QString, qsizetype> columns_;  // by the field's name as given
  // By a name asked for in another case, once found.
  mutable QHash<QString, qsizetype> otherCaseColumns_;
  QList<QVariantList> rows_;
  qsizetype row_ = 0;
  bool open_ = true;
  int openCount_ = 0;
};

}  // namespace qor::report
