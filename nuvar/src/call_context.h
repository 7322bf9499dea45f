// What one library call carries down through the declension rules.
//
// Every exported function makes one CallContext and passes it by reference to the routine it
// runs. Everything a rule writes while it works (the case endings of the word being declined,
// the flags of the phrase being declined) lives here, so calls running at the same time in
// several threads never see each other's working values.
#pragma once

#include <memory>

#include "dictionary.h"
#include "text.h"

namespace nuvar::detail {

struct CallContext {
  // Takes the process-wide dictionary as it stands at the start of the call.
  CallContext() : CallContext(ExceptionDic().Snapshot()) {}
  explicit CallContext(std::shared_ptr<const ExceptionDictionary> Dictionary)
      : Dictionary(std::move(Dictionary)) {}

  // The dictionary this call answers from; a reload during the call does not affect it.
  const ExceptionDictionary& Dic() const { return *Dictionary; }

  // The endings of the six cases for the word being declined (stem + CaseEndings[case]).
  CaseEndingTable CaseEndings;

  std::shared_ptr<const ExceptionDictionary> Dictionary;

  // ---- Job titles and departments: working values of the phrase being declined ----------------
  // Each phrase clears them before its first word (see DeclinePhrase).

  // The lower-cased words ending with a full stop met in a row, run together («и.о.»): several
  // dotted words may make up one abbreviation of the dictionary.
  std::u16string DottedAbbrev;
  // A word ending with a comma has been declined in this phrase.
  bool CommaSeen = false;
  // Whether the word before the first comma was a head noun; a later comma word ends the
  // declined part the same way.
  bool CommaHead = false;

  // ---- Nominative reconstruction --------------------------------------------------------------

  // A second case that the ending just read could also express (a man's "-а": genitive or
  // accusative), 0 when there is none. Set by the case readers of case_detection.h.
  int AlternativeCase = 0;
};

}  // namespace nuvar::detail
