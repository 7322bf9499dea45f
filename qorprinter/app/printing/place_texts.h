#pragma once

#include <QString>
#include <optional>

namespace qor::app {

// The texts of the three place lines of a participant certificate ("SertPart.fr3"): the place in
// the school, in the region and in Russia. A place may be shared by several participants and is
// then stored as a range such as "3-5". Two printing options decide how a place is written:
//   - "Указывать число мест" adds, after "из", how many participants of the same grade there
//     were (from the participant counts per grade, report data set "frxDBDataset3");
//   - "Расширенный формат мест" prints a shared place in full ("3-5"); without it only the
//     part before the first "-" ("3").
// Grades 1 to 3 get no place in Russia: the all-Russia list starts at grade 4.
struct CertificatePlaceTexts {
  QString school;  // object "frxDBDataset1PLACEINSCHOOL"
  QString region;  // object "frxDBDataset1PLACEINUNITEDREGION"
  QString russia;  // object "Memo5"
};

// The texts to write into the template for the two options; none when both are on, in which
// case the template's own texts print (the full place with the count).
std::optional<CertificatePlaceTexts> certificatePlaceTexts(bool withCounts, bool extended);

// The place line of a diploma for a place in the school ("DiplSch.fr3") or in the region
// ("DiplReg.fr3"), object "Memo7", when "Расширенный формат мест" is off: "за 3 место" for a
// shared place "3-5". With the option on the template's own line prints.
QString shortSchoolPlaceLine();
QString shortRegionPlaceLine();

}  // namespace qor::app
