// Pictures and formatted text embedded in templates by the designer.
#include "embedded_content.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace qor::report;

TEST(EmbeddedContent, FindsTheImageAfterThePictureClassName) {
  QImage original(7, 5, QImage::Format_RGB32);
  original.fill(Qt::red);
  // The same PNG class-name prefix and size bytes wrap every format, so a BMP or JPG file after
  // them must still decode to its 7 by 5 image.
  for (const char* format : {"PNG", "BMP", "JPG"}) {
    SCOPED_TRACE(format);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(original.save(&buffer, format));
    // The designer stores the class name (length-prefixed), for bitmaps a size, then the file.
    const QByteArray stored =
        QByteArray("\x0ATPngObject", 11) + QByteArray("\x10\x00\x00\x00", 4) + file;
    EXPECT_EQ(embeddedImage(stored).size(), QSize(7, 5));
  }
  // A stored value whose bytes after the class name are no image gives a null image rather than a
  // throw.
  EXPECT_TRUE(embeddedImage("\x07TBitmap garbage").isNull());
}

TEST(EmbeddedContent, RtfBecomesPlainParagraphs) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  // Both \par and \line become a newline, \tab a tab, escaped braces print as braces, formatting
  // words such as \b and ignorable destinations vanish, and text with no RTF passes through
  // unchanged.
  const Case cases[] = {
      {R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0\fs20 \'cf\'f0\'e8\'ec\'e5\'f0\par \b Bold\b0  text\par})",
       "Пример\nBold text"},
      {R"({\rtf1\uc1 \u1053?\u1086?\u1090?\u1072? \{x\}\line y\tab z})", "Нота {x}\ny\tz"},
      {R"({\rtf1 {\*\generator Riched20;}visible})", "visible"},
      {"no rtf at all", "no rtf at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    // The expected texts are UTF-8 literals, so they are converted before comparing.
    EXPECT_EQ(rtfToPlainText(c.rtf), QString::fromUtf8(c.text));
  }
}
