#pragma once

#include <QString>
#include <QStringList>

// Every statement the program runs against a results file, kept together so that the texts can
// be read against the file's tables in one place. Texts are exact: the report templates read the
// columns by the names and aliases given here. Multi-line statements are lists of lines, joined
// with line breaks by the data sets.
namespace qor::db::statements {

// Data-editing window: participants, and the results file's own region, municipality and school
// (the rows with Dest = 1), each with the update statement that writes an edited row back.
extern const QString kParticipants;
extern const QString kParticipantsUpdate;
extern const QString kRegion;
extern const QString kRegionUpdate;
extern const QString kMunicipality;
extern const QString kMunicipalityUpdate;
extern const QString kSchool;
extern const QString kSchoolUpdate;

// The statement of results.
QStringList statementMain();              // one row per participant of the school
QStringList statementAverages();          // average points per task and grade
QStringList statementCounts();            // participant counts per grade
extern const QString kDiplomaHolders;     // holders' list per diploma degree
extern const QString kSchoolTasksOver15;  // D_Sch rows with Cnt above 15
extern const QString kLearningSkills;     // UUD
extern const QString kSkillsPerParticipant;
extern const QString kSchoolTasksOver25;  // D_Sch rows with Cnt above 25

// Participant certificates window.
extern const QString kCertificateParticipants;
QStringList certificateMain();  // the marked participants of the school

// Participant diplomas window.
extern const QString kDiplomaAllParticipants;  // participants with an all-Russia place
extern const QString kDiplomaHoldersList;      // ... who also hold a diploma degree
QStringList diplomaMain();                     // the marked participants, with Diplom

// Both participant-marking windows write the print mark through this update statement.
extern const QString kMarkUpdate;

// School and teacher certificates.
extern const QString kSchoolCertificateParticipants;
QStringList schoolCertificateMain();

// Mark statements: select every participant for printing, or none.
extern const QString kMarkAll;
extern const QString kClearAllMarks;

}  // namespace qor::db::statements
