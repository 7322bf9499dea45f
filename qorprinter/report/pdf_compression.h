#pragma once
// How hard the pages of an exported PDF are compressed.
//
// Qt's PDF writer compresses every page's drawing instructions with zlib at zlib's default level
// and offers no setting. For a statement of 200 pages of framed table rows that took more time
// than preparing the pages: a quarter of the whole export. A faster level gives the same pages
// (compression loses nothing) in a file about a third larger. While a FastPdfCompression lives,
// the writer's streams on this thread are compressed at that level; see pdf_compression.cpp for
// how the writer's call reaches us.

namespace qor::report {

class FastPdfCompression {
 public:
  FastPdfCompression();
  ~FastPdfCompression();
  FastPdfCompression(const FastPdfCompression&) = delete;
  FastPdfCompression& operator=(const FastPdfCompression&) = delete;

 private:
  bool outer_;
};

}  // namespace qor::report
