#pragma once

#include <chrono>

#include "preview/delayed_progress.h"
#include "report_layout.h"

class QWidget;

namespace qor::app {

// The progress callback of one report preparation over `owner`: once preparing has taken longer
// than `patience` (a template with a huge row count, thousands of participants) it shows how far
// it has got with a Cancel button; Cancel stops the preparation (PreparationCancelled) and what
// was prepared is freed. `clock` times the patience.
report::PreparationProgress preparationProgress(
    QWidget* owner, std::chrono::milliseconds patience = std::chrono::milliseconds(1000),
    preview::MonotonicClock clock = preview::steadyClock());

}  // namespace qor::app
