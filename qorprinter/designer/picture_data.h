#pragma once
// Pictures are stored in templates the way the organisers' designer keeps them: the name of the
// picture class as a length-prefixed string, then the image in that class's own form.

#include <QByteArray>
#include <QString>

namespace qor::designer {

// The stored form of the image file at `path`: JPEG files are kept as they are, any other image
// is stored as a bitmap. An unreadable file or one that is not an image throws ReportError.
QByteArray pictureDataFromFile(const QString& path);

}  // namespace qor::designer
