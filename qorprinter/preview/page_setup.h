#pragma once
// The page set-up of a report: the paper, its orientation and the margins of the template's pages
// as the page set-up dialog shows and changes them, and the set-up each user chose last for a
// report, kept from one print to the next.

#include <QPageLayout>
#include <QString>

#include <optional>

namespace qor::report {
class ReportPage;
class ReportTemplate;
}  // namespace qor::report

namespace qor::preview {

// The paper, orientation and margins of a template page.
QPageLayout pageLayoutOf(const report::ReportPage& page);

// Puts every page of the template on that paper, in that orientation, with those margins; the
// objects keep their places from the margins' corner.
void applyPageLayout(report::ReportTemplate& report, const QPageLayout& layout);

// The set-up the user chose last for the report of that name; none when never chosen.
std::optional<QPageLayout> rememberedPageSetup(const QString& reportName);
void rememberPageSetup(const QString& reportName, const QPageLayout& layout);

}  // namespace qor::preview
