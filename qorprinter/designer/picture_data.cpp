#include "picture_data.h"

#include "report_error.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace qor::designer {

namespace {

// Class name as a length-prefixed string, then the image size as four little-endian bytes, then
// the image file: how both bitmap and JPEG pictures write themselves.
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
    throw report::ReportError(
        QStringLiteral("Не удалось прочитать рисунок «%1»: %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();
  const QImage image = reader.read();
  if (image.isNull())
    throw report::ReportError(QStringLiteral("Файл «%1» не является рисунком").arg(path));
  if (format == "jpeg" || format == "jpg") return storedPicture("TJPEGImage", bytes);
  QByteArray bitmap;
  QBuffer out(&bitmap);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "BMP");
  return storedPicture("TBitmap", bitmap);
}

}  // namespace qor::designer
