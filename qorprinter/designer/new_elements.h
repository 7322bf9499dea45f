#pragma once
// Bands and objects as the designer creates them: named after their kind with the first free
// number in the whole report ("MasterData1", "Memo3"), sized for a line of text.

#include "template_model.h"

#include <QString>

#include <memory>

namespace qor::designer {

// The kind part of element names: the class name without "Tfrx" and "View" ("Memo", "Line",
// "MasterData").
QString baseName(report::BandKind kind);
QString baseName(report::ObjectKind kind);

// `base` followed by the smallest number from 1 up that no band, object or page of the report
// is named with (names compare without regard to letter case, as the engine finds them).
QString uniqueName(const report::ReportTemplate& report, const QString& base);

// A band of the page's printable width placed below the lowest band of the page.
report::Band newBand(report::BandKind kind, const report::ReportTemplate& report,
                     const report::ReportPage& page);

// An object of default size; text objects take the page's font.
std::unique_ptr<report::ReportObject> newObject(report::ObjectKind kind,
                                                const report::ReportTemplate& report,
                                                const report::ReportPage& page);

}  // namespace qor::designer
