#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qor::db {

// The connection talks Windows-1251 with the engine: the engine transliterates WIN1251 and UTF8
// columns, and columns declared NONE hand over the bytes the organisers stored, which are
// Windows-1251 as well. So one code page on our side reads and writes all three correctly.
QString fromWindows1251(QByteArrayView bytes);

// Empty optional when the text holds a character that Windows-1251 cannot store.
std::optional<QByteArray> toWindows1251(QStringView text);

}  // namespace qor::db
