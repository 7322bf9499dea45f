#pragma once
// The few HTML tags a text object may hold when its template allows them: <b>, <i>, <u>, <s>,
// <sub>, <sup>, <font color="..." size="..."> and <br>, with the entities &lt; &gt; &amp;
// &quot; and &nbsp;. Any other tag prints as written.

#include <QList>
#include <QString>
#include <QTextLayout>

namespace qor::report {

struct MarkedUpText {
  QString text;  // without the tags
  QList<QTextLayout::FormatRange> formats;
};

MarkedUpText parseMarkup(const QString& source);

// The formats of characters [from, from + length) of `formats`, moved to start at 0.
QList<QTextLayout::FormatRange> formatsOf(const QList<QTextLayout::FormatRange>& formats,
                                          qsizetype from, qsizetype length);

}  // namespace qor::report
