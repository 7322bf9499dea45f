#pragma once
// A band that may be split across pages ("AllowSplit"): a long remark, the terms under an
// invoice. What lies above the page's end prints there; the rest goes on at the top of the next
// page. Texts crossing the page's end are cut between whole lines, boxes and frames are cut in
// two, and a picture, a barcode or a text whose first line would be cut moves whole to the next
// page.

#include "object_drawing.h"

#include <utility>

namespace qor::report {

// Splits the drawn band at `cut` pixels from its top: the first part is `cut` tall and prints
// on this page, the second continues on the next one from its top. Objects under a text whose
// remaining lines take more room than the text had below the cut move down by the difference.
// Those lines are measured `pageHeight` down at most, as a growing text is: what is longer goes
// on when the second part is split in its turn.
std::pair<RenderedBand, RenderedBand> splitBand(RenderedBand band, double cut, double pageHeight);

// Whether a part of a band prints nothing: only empty texts, pictures and barcodes, without
// frame or fill. The empty room left at a band's foot does not take a page of its own.
bool printsNothing(const RenderedBand& part);

// How much of `text` fills a text box `height` tall, whole lines only: the characters of the
// lines that fit. The rest prints from the first character after them.
qsizetype linesFitting(const QString& text, const TextStyle& style, double width, double height);

}  // namespace qor::report
