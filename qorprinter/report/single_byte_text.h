#pragma once
// Templates written by older designers declare UTF-8 but hold some texts (object names, memo
// texts, fonts) as raw single-byte Windows text: Cyrillic in Windows-1251, accented Latin in
// Windows-1252. The designer that wrote them read them; so does this one.

#include <QByteArray>
#include <QString>

namespace qor::report {

struct RepairedText {
  QByteArray utf8;
  // Empty when the bytes were valid UTF-8 already; else the code page the stray bytes were read
  // in ("Windows-1251" or "Windows-1252").
  QString codePage;
};

// Keeps every valid UTF-8 sequence and reads each byte that is not part of one in the single-byte
// code page its text shows: Cyrillic words are runs of such bytes, while accented Latin letters
// stand alone between ASCII letters.
RepairedText repairSingleByteText(const QByteArray& bytes);

}  // namespace qor::report
