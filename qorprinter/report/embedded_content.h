#pragma once
// Content the designer embeds in templates as binary properties: pictures (the picture class
// name followed by the image file), read and written here only, and formatted text (RTF).

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qor::report {

// The image inside a picture property (BMP, JPEG, PNG or GIF); a null image when there is none.
QImage embeddedImage(const QByteArray& propData);

// The picture property for the image file at `path`, as the designer stores pictures: the name of
// the picture class as a length-prefixed string, the image's size as four little-endian bytes,
// then the image. JPEG files are kept as they are, any other image is stored as a bitmap. An
// unreadable file or one that is not an image throws ReportError.
QByteArray pictureDataFromFile(const QString& path);

// The paragraphs of RTF text as plain text: formatting is dropped, Cyrillic written as
// Windows-1251 escapes or Unicode escapes is decoded.
QString rtfToPlainText(const QByteArray& rtf);

}  // namespace qor::report
