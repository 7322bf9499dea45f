#pragma once
// The name a print goes by: in the preview's title, in the print queue and as the name offered
// for its PDF export. A school saving its statement and certificates wants to find them again by
// what they are and which school they are for ("Ведомость — школа 7701001.pdf"), not by the name
// of the template they were printed from ("MainFerp.pdf").

#include <QString>

namespace qor::app {

// `templateName` is the template's file name ("SertPart.fr3"); `schoolCode` the school's code
// in the results file, left out when empty. A template the program does not ship keeps its own
// name.
QString documentTitle(const QString& templateName, const QString& schoolCode);

}  // namespace qor::app
