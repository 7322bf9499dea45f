#include "pdf_compression.h"

#include <zlib.h>

namespace qor::report {

namespace {

// zlib's levels 1 to 3 take the same fast path; 3 finds longer matches for little more time.
// Measured on the statement of 1,000 participants: compressing its pages took 313 million
// instructions at the default level (6), 149 million at 3, for a file of 384 kB, not 292 kB.
constexpr int kFastLevel = 3;

thread_local bool fast = false;

}  // namespace

FastPdfCompression::FastPdfCompression() : outer_(!fast) {
  fast = true;
}

FastPdfCompression::~FastPdfCompression() {
  if (outer_) fast = false;
}

}  // namespace qor::report

// Qt's PDF writer starts each compressed stream with zlib's deflateInit(), a macro for
// deflateInit_(). A program's own definition of a function comes before a shared library's, so
// the writer's call comes here: at the default level while a FastPdfCompression lives on this
// thread, the fast level is asked for instead. Otherwise this does what zlib's own deflateInit_
// does, with zlib's defaults for the rest.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  if (qor::report::fast && level == Z_DEFAULT_COMPRESSION) level = qor::report::kFastLevel;
  constexpr int kDefaultMemoryLevel = 8;  // zlib's DEF_MEM_LEVEL
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, kDefaultMemoryLevel,
                       Z_DEFAULT_STRATEGY, version, streamSize);
}
