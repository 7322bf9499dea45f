#pragma once
// A small cross-tab as the designer stores it: the texts that give its parts their look are
// XML kept in the binary "Memos" property of "PropData", hex-encoded in the attribute.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace qor::report::testing {

// A stored text with a frame; `extra` adds attributes (alignment, font, Visible...).
inline QString crossMemo(const QString& text = {}, const QString& extra = {}) {
  return QStringLiteral(
             "<TfrxMemoView Left=\"0\" Top=\"0\" Width=\"80\" Height=\"20\" Frame.Typ=\"15\" %1 "
             "Text=\"%2\"/>")
      .arg(extra, text);
}

// Its parts by name ("cellmemos"...); lists of numbers ("cellfunctions") are written the way the
// designer writes them, "<item 1/>".
using CrossParts = std::map<QString, QStringList>;

inline QString crossPropData(const CrossParts& parts) {
  QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><cross>";
  for (const auto& [name, items] : parts)
    xml += "<" + name + ">" + items.join("") + "</" + name + ">";
  xml += "</cross>";
  const QByteArray bytes = xml.toUtf8();
  QByteArray stream;
  stream += char(5);
  stream += "Memos";
  stream += char(0x0A);  // a binary value: four bytes of length, then the bytes
  for (int i = 0; i < 4; ++i) stream += char((bytes.size() >> (8 * i)) & 0xFF);
  stream += bytes;
  return QString::fromLatin1(stream.toHex().toUpper());
}

// Classes down, subjects across, the sum of scores in the cells: "Итого" under the rows and
// "Всего" right of the columns, the total column's cells in bold.
inline CrossParts scoresParts(int cellFunction = 1) {
  const QString right = "HAlign=\"haRight\"";
  const QString bold = right +
                       " ParentFont=\"False\" Font.Name=\"Arial\" Font.Height=\"-13\" "
                       "Font.Style=\"1\"";
  return {{"cellmemos",
           {crossMemo({}, right), crossMemo({}, right), crossMemo({}, bold), crossMemo({}, bold)}},
          {"columnmemos", {crossMemo({}, "HAlign=\"haCenter\"")}},
          {"columntotalmemos", {crossMemo("Всего")}},
          {"cornermemos",
           {crossMemo(), crossMemo("Баллы по предметам"), crossMemo(), crossMemo("Класс")}},
          {"rowmemos", {crossMemo()}},
          {"rowtotalmemos", {crossMemo("Итого")}},
          {"cellfunctions", {QStringLiteral("<item %1/>").arg(cellFunction)}},
          {"rowsort", {"<item 0/>"}},
          {"columnsort", {"<item 0/>"}}};
}

inline QString crossTab(const CrossParts& parts, const QString& attributes = {}) {
  return "<TfrxDBCrossView Name=\"Cross1\" Left=\"0\" Top=\"30\" Width=\"300\" Height=\"60\" "
         "DataSet=\"frxDBDataset1\" DataSetName=\"Оценки\" RowFields.Text=\"CLASS\" "
         "ColumnFields.Text=\"SUBJECT\" CellFields.Text=\"SCORE\" " +
         attributes + " PropData=\"" + crossPropData(parts) + "\"/>";
}

// The cross-tab in a report title, a text above it and the summary after it.
inline QString crossTabBands(const QString& crossTabElement) {
  return "<TfrxReportTitle Name=\"Title\" Top=\"20\" Height=\"90\" Width=\"718\">"
         "<TfrxMemoView Name=\"Head\" Width=\"300\" Height=\"20\" Text=\"Сводка\"/>" +
         crossTabElement +
         "</TfrxReportTitle><TfrxReportSummary Name=\"Summary\" Top=\"200\" Height=\"20\" "
         "Width=\"718\"><TfrxMemoView Name=\"End\" Width=\"300\" Height=\"20\" "
         "Text=\"Конец отчёта\"/></TfrxReportSummary>";
}

}  // namespace qor::report::testing
