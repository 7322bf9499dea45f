#pragma once
// Content the designer embeds in templates as binary properties: pictures (the picture class
// name followed by the image file) and formatted text (RTF).

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qor::report {

// The image inside a picture property (BMP, JPEG, PNG or GIF); a null image when there is none.
QImage embeddedImage(const QByteArray& propData);

// The paragraphs of RTF text as plain text: formatting is dropped, Cyrillic written as
// Windows-1251 escapes or Unicode escapes is decoded.
QString rtfToPlainText(const QByteArray& rtf);

}  // namespace qor::report
