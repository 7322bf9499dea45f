/*
 * Reads and writes the binary content that templates embed. pictureDataFromFile turns an image
 * file into a picture property, and embeddedImage finds the image inside one. rtfToPlainText
 * reduces RTF text to its printable characters. The three functions share no state and can be
 * called in any order.
 */
#include "embedded_content.h"

#include "fr3_values.h"
#include "report_error.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace qor::report {

namespace {

// The class name's length is stored in one byte, so the name must be shorter than 256 bytes. For
// example, "TBitmap" is written as the byte 7, its seven letters, the image size in four bytes,
// and then the image.
QByteArray storedPicture(const QByteArray& className, const QByteArray& image) {
  QByteArray data;
  data.append(static_cast<char>(className.size()));
  data.append(className);
  char size[4];
  qToLittleEndian(static_cast<quint32>(image.size()), size);
  data.append(size, 4);
  data.append(image);
  return data;
}

}  // namespace

QByteArray pictureDataFromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ReportError(
        QStringLiteral("Не удалось прочитать рисунок «%1»: %2").arg(path, file.errorString()));
  // The whole file is read first, so that JPEG data can be stored byte for byte. QImageReader then
  // detects the format from the content, not from the file name.
  const QByteArray bytes = file.readAll();
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();
  const QImage image = reader.read();
  if (image.isNull()) throw ReportError(QStringLiteral("Файл «%1» не является рисунком").arg(path));
  // A JPEG keeps its original bytes, with no re-encoding loss. Every other readable format is
  // decoded and saved again as BMP.
  if (format == "jpeg" || format == "jpg") return storedPicture("TJPEGImage", bytes);
  QByteArray bitmap;
  QBuffer out(&bitmap);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "BMP");
  return storedPicture("TBitmap", bitmap);
}

QImage embeddedImage(const QByteArray& propData) {
  // The image may follow a header of any length, so each of the four signatures is searched for
  // across the whole property.
  static const QByteArray signatures[] = {QByteArray("\x89PNG", 4), QByteArray("\xFF\xD8\xFF", 3),
                                          QByteArray("GIF8"), QByteArray("BM")};
  qsizetype best = -1;
  for (const QByteArray& signature : signatures) {
    const qsizetype at = propData.indexOf(signature);
    // The earliest match wins. A later signature could be bytes inside the image data that happen
    // to look like another format's header.
    if (at >= 0 && (best < 0 || at < best)) best = at;
  }
  if (best < 0) return {};
  QImage image;
  image.loadFromData(propData.mid(best));
  return image;
}

QString rtfToPlainText(const QByteArray& data) {
  const qsizetype start = data.indexOf("{\\rtf");
  if (start < 0) return QString::fromUtf8(data);
  QString out;
  // Groups that hold tables (fonts, colours, styles) or hidden destinations print nothing.
  std::vector<bool> skipping{false};
  int unicodeSkip = 1, pendingSkip = 0;
  for (qsizetype i = start; i < data.size(); ++i) {
    const char c = data[i];
    if (c == '{') {
      skipping.push_back(skipping.back());
      continue;
    }
    if (c == '}') {
      if (skipping.size() > 1) skipping.pop_back();
      // When the group opened by "{\rtf" closes, the document ends and any trailing bytes are
      // ignored.
      if (skipping.size() == 1 && i > start) break;
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      if (pendingSkip > 0) {
        --pendingSkip;
      } else if (!skipping.back()) {
        // ASCII bytes are kept as they are. A raw byte above 0x7F is decoded as Windows-1251.
        out += QChar::fromLatin1(c).unicode() < 0x80
                   ? QChar::fromLatin1(c)
                   : fr3::decodeCp1251Bytes(QString(QChar::fromLatin1(c)))[0];
      }
      continue;
    }
    // A control word, symbol or escape.
    if (++i >= data.size()) break;
    const char next = data[i];
    if (next == '\\' || next == '{' || next == '}') {
      if (!skipping.back()) out += QChar::fromLatin1(next);
      continue;
    }
    if (next == '\'') {
      const QString byte = QString(QChar(char16_t(data.mid(i + 1, 2).toUInt(nullptr, 16))));
      i += 2;
      if (pendingSkip > 0)
        --pendingSkip;
      else if (!skipping.back())
        out += fr3::decodeCp1251Bytes(byte);
      continue;
    }
    if (next == '*') {
      // "\*" marks a destination that a reader may ignore, so the rest of its group is skipped.
      skipping.back() = true;
      continue;
    }
    qsizetype j = i;
    while (j < data.size() && isalpha(static_cast<unsigned char>(data[j]))) ++j;
    const QByteArray word = data.mid(i, j - i);
    qsizetype k = j;
    if (k < data.size() && data[k] == '-') ++k;
    while (k < data.size() && isdigit(static_cast<unsigned char>(data[k]))) ++k;
    const int parameter = data.mid(j, k - j).toInt();
    // A single space after a control word only ends the word and is not text.
    if (k < data.size() && data[k] == ' ') ++k;
    i = k - 1;
    if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
        word == "pict" || word == "header" || word == "footer") {
      skipping.back() = true;
    } else if (skipping.back()) {
      continue;
    } else if (word == "par" || word == "line") {
      out += u'\n';
    } else if (word == "tab") {
      out += u'\t';
    } else if (word == "uc") {
      unicodeSkip = parameter;
    } else if (word == "u") {
      out += QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
      pendingSkip = unicodeSkip;
    }
  }
  while (out.endsWith(u'\n')) out.chop(1);
  return out;
}

}  // namespace qor::report
