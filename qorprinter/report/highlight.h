#pragma once
// A text object's conditional looks ("highlights"): when a highlight's condition holds for the
// row being printed (an amount below zero, every other row for alternate shading), the text
// takes the highlight's font (the parts it sets: colour, style, size, face), fill and frame, or
// is left out when the highlight hides it. Templates hold one highlight as "Highlight.*"
// attributes of the text, or several as "TfrxHighlight" elements inside it; each that holds
// applies, later over earlier.

#include "expression.h"
#include "prepared_report.h"
#include "template_model.h"

#include <optional>
#include <vector>

namespace qor::report {

struct Highlight {
  QString condition;  // an expression; "<Line#> mod 2 = 0"
  bool applyFont = true;
  bool applyFill = true;
  bool applyFrame = false;
  // The font's properties the highlight sets; the text's own stay for the rest.
  QList<Attribute> font;
  TemplateColor fill = kNoColor;
  FrameSpec frame;
  bool visible = true;
};

// The highlights a text object holds, in the order they apply.
std::vector<Highlight> highlightsOf(const MemoObject& memo);

// A highlight ready to test row by row.
struct CompiledHighlight {
  Highlight highlight;
  std::optional<Expression> condition;  // none: the condition did not parse
};

// Applies the highlight to a text printed as `item`; false when it hides the text.
bool applyHighlight(const Highlight& highlight, PreparedItem& item);

}  // namespace qor::report
