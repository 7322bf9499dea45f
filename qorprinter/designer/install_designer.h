#pragma once
// Makes every report open this designer when asked to design itself.

namespace qor::designer {

void installReportDesigner();

}  // namespace qor::designer
