#pragma once
// Arabic in a PDF that copies and searches as the letters its author typed.
//
// Arabic letters join: a letter takes an initial, medial, final or isolated shape by its
// neighbours, and the shaper draws each shape as its own glyph. A PDF says which text a glyph
// stands for in each font's ToUnicode map, and Qt fills that map from the font's character map,
// where the joined shapes are reachable only through the compatibility code points of Unicode's
// "presentation forms" (U+FB50..U+FDFF, U+FE70..U+FEFF). A reader copying the text, or a search
// for the word as typed, then meets those code points instead of the letters. The page itself is
// right; only the text the file tells about it is not.

#include <QByteArray>

namespace qor::report {

// Returns `pdf` with every presentation form in its fonts' ToUnicode maps replaced by the letters
// it is a shape of (a lam-alef ligature by lam and alef, in their written order), so that the
// text reads as typed while every glyph on the page stays as drawn. A file with no such map, or
// one laid out otherwise than a single cross-reference table (not what Qt writes), is returned
// unchanged.
QByteArray withLogicalArabicText(const QByteArray& pdf);

}  // namespace qor::report
