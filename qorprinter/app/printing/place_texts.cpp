#include "app/printing/place_texts.h"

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

const QString kCountedSchool = QStringLiteral(
    R"([IIF(Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)>0,Copy(<frxDBDatasetRP."PLACEINSCHOOL">,0,Pos('-',<frxDBDatasetRP."PLACEINSCHOOL">)-1),<frxDBDatasetRP."PLACEINSCHOOL">)] (из [IIF((<frxDBDatasetRP."CLASS">)='1',<frxDBDataset3."SCHOOL1">,'')][IIF((<frxDBDatasetRP."CLASS">)='2',<frxDBDataset3."SCHOOL2">,'')][IIF((<frxDBDatasetRP."CLASS">)='3',<frxDBDataset3."SCHOOL3">,'')][IIF((<frxDBDatasetRP."CLASS">)='4',<frxDBDataset3."SCHOOL4">,'')][IIF((<frxDBDatasetRP."CLASS">)='5',<frxDBDataset3."SCHOOL5">,'')][IIF((<frxDBDatasetRP."CLASS">)='6',<frxDBDataset3."SCHOOL6">,'')][IIF((<frxDBDatasetRP."CLASS">)='7',<frxDBDataset3."SCHOOL7">,'')][IIF((<frxDBDatasetRP."CLASS">)='8',<frxDBDataset3."SCHOOL8">,'')][IIF((<frxDBDatasetRP."CLASS">)='9',<frxDBDataset3."SCHOOL9">,'')][IIF((<frxDBDatasetRP."CLASS">)='10',<frxDBDataset3."SCHOOL10">,'')][IIF((<frxDBDatasetRP."CLASS">)='11',<frxDBDataset3."SCHOOL11">,'')]))");
const QString kCountedRegion = QStringLiteral(
    R"([IIF(Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)>0,Copy(<frxDBDatasetRP."PLACEINUNITEDREGION">,0,Pos('-',<frxDBDatasetRP."PLACEINUNITEDREGION">)-1),<frxDBDatasetRP."PLACEINUNITEDREGION">)] (из [IIF((<frxDBDatasetRP."CLASS">)='1',<frxDBDataset3."REGION1">,'')][IIF((<frxDBDatasetRP."CLASS">)='2',<frxDBDataset3."REGION2">,'')][IIF((<frxDBDatasetRP."CLASS">)='3',<frxDBDataset3."REGION3">,'')][IIF((<frxDBDatasetRP."CLASS">)='4',<frxDBDataset3."REGION4">,'')][IIF((<frxDBDatasetRP."CLASS">)='5',<frxDBDataset3."REGION5">,'')][IIF((<frxDBDatasetRP."CLASS">)='6',<frxDBDataset3."REGION6">,'')][IIF((<frxDBDatasetRP."CLASS">)='7',<frxDBDataset3."REGION7">,'')][IIF((<frxDBDatasetRP."CLASS">)='8',<frxDBDataset3."REGION8">,'')][IIF((<frxDBDatasetRP."CLASS">)='9',<frxDBDataset3."REGION9">,'')][IIF((<frxDBDatasetRP."CLASS">)='10',<frxDBDataset3."REGION10">,'')][IIF((<frxDBDatasetRP."CLASS">)='11',<frxDBDataset3."REGION11">,'')]))");
// The forms print the Russia count right after the place, without a blank: "12(из 4051)".
const QString kCountedRussia = QStringLiteral(
    R"([IIF(StrToFloat(VarToStr(<frxDBDatasetRP."CLASS">))>3,IIF(Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))>0,Copy(VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">),0,Pos('-',VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))-1),VarToStr(<frxDBDatasetRP."PLACEINRUSSIA">))+'(из '+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=4,VarToStr(<frxDBDataset3."RUSSIA4">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=5,VarToStr(<frxDBDataset3."RUSSIA5">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=6,VarToStr(<frxDBDataset3."RUSSIA6">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=7,VarToStr(<frxDBDataset3."RUSSIA7">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=8,VarToStr(<frxDBDataset3."RUSSIA8">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=9,VarToStr(<frxDBDataset3."RUSSIA9">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=10,VarToStr(<frxDBDataset3."RUSSIA10">),'')+IIF(StrToFloat(<frxDBDatasetRP."CLASS">)=11,VarToStr(<frxDBDataset3."RUSSIA11">),'')+')','')])");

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
