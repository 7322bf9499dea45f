#include "app/printing/place_texts.h"

#include <QStringList>

namespace qor::app {

namespace {

// Every text names its fields through the report data sets of the certificate window
// ("frxDBDatasetRP", the marked participants) and of the statement (`frxDBDataset3`, the counts).
// The Russia texts read the grade as a number: compared as text, "10" and "11" would come before
// "3" and the oldest participants would lose their place in Russia.

const QString kPlainSchool = QStringLiteral(R"([frxDBDatasetRP."PLACEINSCHOOL"])");
const QString kPlainRegion = QStringLiteral(R"([frxDBDatasetRP."PLACEINUNITEDREGION"])");
const QString kPlainRussia = QStringLiteral(
    R"([IIF(StrToFloat(VarToStr(<frxDBDatasetRP."CLASS">))>3,<frxDBDatasetRP."PLACEINRUSSIA">,'')])");

const QString kShortSchool = QStringLiteral(
    R"([IIF(Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)>0,Copy(<frxDBDatasetRP."PLACEINSCHOOL">,0,Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)-1),<frxDBDatasetRP."PLACEINSCHOOL">)])");
// The region line of the forms ends with a blank after the place.
const QString kShortRegion = QStringLiteral(
    R"([IIF(Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)>0,Copy(<frxDBDatasetRP."PLACEINUNITEDREGION">,0,Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)-1),<frxDBDatasetRP."PLACEINUNITEDREGION">)] )");
const QString kShortRussia = QStringLiteral(
    R"([IIF(StrToFloat(VarToStr(<frxDBDatasetRP."CLASS">))>3,IIF(Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))>0,Copy(VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">),0,Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))-1),VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">)),'')])");

// How many participants of the participant's grade there were, from the counts' column
// `column`N for grades `firstGrade` to 11, as text; empty for a grade outside that range (a
// grade 0 typed by mistake, say), which the counts have no column for.
QString gradeCount(const QString& column, int firstGrade) {
  QStringList terms;
  for (int grade = firstGrade; grade <= 11; ++grade)
    terms
        << QStringLiteral(
               R"(IIF(VarToStr(<frxDBDatasetRP."CLASS">)='%1',VarToStr(<frxDBDataset3."%2%1">),''))")
               .arg(QString::number(grade), column);  // in one pass: "%2%1"
  return terms.join(u'+');
}

// "(из N)" after a place, `opening` being what comes before N; nothing at all when the count is
// not known, so that no line ends in an empty "(из )".
QString countSuffix(const QString& column, int firstGrade, const QString& opening) {
  const QString count = gradeCount(column, firstGrade);
  return QStringLiteral("IIF(%1<>'','%2'+%1+')','')").arg(count, opening);
}

const QString kShortSchoolPlace = QStringLiteral(
    R"(IIF(Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)>0,Copy(<frxDBDatasetRP."PLACEINSCHOOL">,0,Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)-1),<frxDBDatasetRP."PLACEINSCHOOL">))");
const QString kShortRegionPlace = QStringLiteral(
    R"(IIF(Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)>0,Copy(<frxDBDatasetRP."PLACEINUNITEDREGION">,0,Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)-1),<frxDBDatasetRP."PLACEINUNITEDREGION">))");
const QString kShortRussiaPlace = QStringLiteral(
    R"(IIF(Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))>0,Copy(VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">),0,Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))-1),VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">)))");

const QString kCountedSchool =
    QStringLiteral("[%1][%2]")
        .arg(kShortSchoolPlace, countSuffix(QStringLiteral("SCHOOL"), 1, QStringLiteral(" (из ")));
const QString kCountedRegion =
    QStringLiteral("[%1][%2]")
        .arg(kShortRegionPlace, countSuffix(QStringLiteral("REGION"), 1, QStringLiteral(" (из ")));
// The forms print the Russia count right after the place, without a blank: "12(из 4051)".
const QString kCountedRussia =
    QStringLiteral(R"([IIF(StrToFloat(VarToStr(<frxDBDatasetRP."CLASS">))>3,%1+%2,'')])")
        .arg(kShortRussiaPlace, countSuffix(QStringLiteral("RUSSIA"), 4, QStringLiteral("(из ")));

const QString kShortSchoolLine = QStringLiteral(
    R"(за [IIF(Pos('-',VarToStr(<frxDBDatasetDipl."PLACEINSchool">))>0,Copy(VarToStr(<frxDBDatasetDipl."PLACEINSCHOOL">),0,Pos('-',VarToStr(<frxDBDatasetDipl."PLACEINSCHOOL">))-1),VarToStr(<frxDBDatasetDipl."PLACEINSCHOOL">))] место)");
const QString kShortRegionLine = QStringLiteral(
    R"(за [IIF(Pos('-',VarToStr(<frxDBDatasetDipl."PLACEINUnitedRegion">))>0,Copy(VarToStr(<frxDBDatasetDipl."PLACEINUnitedRegion">),0,Pos('-',VarToStr(<frxDBDatasetDipl."PLACEINUnitedRegion">))-1),VarToStr(<frxDBDatasetDipl."PLACEINUnitedRegion">))] место)");

}  // namespace

std::optional<CertificatePlaceTexts> certificatePlaceTexts(bool withCounts, bool extended) {
  if (withCounts && extended) return std::nullopt;
  if (withCounts) return CertificatePlaceTexts{kCountedSchool, kCountedRegion, kCountedRussia};
  if (extended) return CertificatePlaceTexts{kPlainSchool, kPlainRegion, kPlainRussia};
  return CertificatePlaceTexts{kShortSchool, kShortRegion, kShortRussia};
}

QString shortSchoolPlaceLine() {
  return kShortSchoolLine;
}

QString shortRegionPlaceLine() {
  return kShortRegionLine;
}

}  // namespace qor::app
