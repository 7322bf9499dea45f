#pragma once
// Template colours are Windows colour values (0x00BBGGRR); negative values name system colours
// (window background, window text...), and one special value means "no colour" (transparent).

#include "template_model.h"

#include <QColor>

namespace qor::designer {

// An invalid QColor for "no colour"; system colours as they look on a default desktop.
QColor toQColor(report::TemplateColor color);
// An invalid QColor gives "no colour".
report::TemplateColor fromQColor(const QColor& color);

}  // namespace qor::designer
