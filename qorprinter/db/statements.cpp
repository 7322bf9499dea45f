/*
 * Holds the text of every statement, either as constants or as functions that build lists of
 * lines. statementMain and diplomaMain both start from resultsColumnsHead and end with
 * kResultsFrom and kResultsOrder; they differ in their Result2 and Result3 columns and in their
 * WHERE line. certificateMain shares only kResultsOrder. The empty QString entries become blank
 * lines when a data set joins the list with line breaks, so they pad the text without changing
 * what it selects.
 */
#include "statements.h"

namespace qor::db::statements {

// Selects ID so that kParticipantsUpdate's :ID finds the edited row. The rows are sorted by grade,
// then surname, then first name.
const QString kParticipants =
    QStringLiteral("Select ID,Surname,Name,Class from Answers order by Class,Surname,Name");
// Every parameter names a column that kParticipants selects; a parameter with no matching field
// makes UpdateObject::apply throw before anything is written.
const QString kParticipantsUpdate =
    QStringLiteral("Update Answers set Surname=:Surname,Name=:Name where ID=:ID");
const QString kRegion = QStringLiteral("Select CODE, NAME_REGION from Region where Dest=1");
// Has no key in its WHERE clause: it rewrites every Region row whose Dest is '1', so apply reports
// an UpdateCount error unless exactly one such row exists. The same holds for kMunicipalityUpdate
// and kSchoolUpdate.
const QString kRegionUpdate =
    QStringLiteral("Update Region set Name_Region=:Name_Region where Dest='1'");
// Concatenates the codes into one Code column; for example, a CODE1 of 12 and a Code2 of 3 give
// 123.
const QString kMunicipality =
    QStringLiteral("Select (CODE1||Code2) as  Code, NAME_OBLAST from OBLAST where Dest=1");
const QString kMunicipalityUpdate =
    QStringLiteral("Update Oblast set Name_OBLAST=:Name_Oblast where Dest=1");
// The school's Code joins all three code parts, in the same way as the municipality's Code joins
// two.
const QString kSchool =
    QStringLiteral("Select (CODE1||Code2||Code3) as  Code, NAME_School from Schools where Dest=1");
const QString kSchoolUpdate =
    QStringLiteral("Update Schools set Name_School=:Name_School where Dest='1'");

namespace {

// The statement of results and the diploma query share their first 21 lines (codes, names,
// places, first answers) and their FROM and ORDER BY lines. The order sorts schools by their
// codes as numbers, then grades 1 to 11 with any other grade value last (99), then score.
QStringList resultsColumnsHead() {
  // Every line ends with a comma, so a caller must append at least one more column before FROM. In
  // ClassInt, grade 7 gives 7, while 0 or 12 give 99.
  return {
      QStringLiteral("SELECT  REGION.Code AS Ter_ed,"),
      QStringLiteral(" Answers.Code1,"),
      QStringLiteral(" Answers.Code2,"),
      QStringLiteral("  Answers.Code3,"),
      QStringLiteral("  Answers.Class,"),
      QStringLiteral("  (Answers.Surname||' ' ) || Answers.Name AS Name,"),
      QStringLiteral("  Answers.Score,"),
      QStringLiteral("     PlacesInRussia.PlaceInRussia,"),
      QStringLiteral("      Answers.PlaceInUnitedRegion,"),
      QStringLiteral("      Answers.PlaceInOblast,"),
      QStringLiteral("      Answers.PlaceInSchool,"),
      QStringLiteral("      PlacesInRussia.BetterThanInRussia,"),
      QStringLiteral(
          "      Cast(Answers.code1 || Answers.code2 || Answers.code3 as varchar(8)) AS Ken_code,"),
      QStringLiteral("      Cast(Answers.code1 as int) AS Code1Int,"),
      QStringLiteral("      Cast(Answers.code2 as int) AS Code2Int,"),
      QStringLiteral("      Cast(Answers.code3 as int) AS Code3Int,"),
      QStringLiteral(
          "      IIf(Answers.Class Between 1 And 11,Cast(Answers.Class as int),99) AS ClassInt,"),
      QStringLiteral("       SCHOOLS.NAME_school,"),
      QStringLiteral("       OBLAST.NAME_oblast,"),
      QStringLiteral("       REGION.Name_region,"),
      QStringLiteral("       Answers.Result1,"),
  };
}

// The inner joins drop any participant whose school, municipality or region row is missing. The
// left join keeps participants with no PlacesInRussia row for their Score and Class; for them
// PlaceInRussia and BetterThanInRussia read NULL.
const QString kResultsFrom = QStringLiteral(
    "FROM (((Answers INNER JOIN SCHOOLS ON (Answers.Code1 = SCHOOLS.Code1) AND (Answers.Code2 = "
    "SCHOOLS.Code2) AND (Answers.Code3 = SCHOOLS.Code3)) INNER JOIN OBLAST ON (SCHOOLS.Code1 = "
    "OBLAST.Code1) AND (SCHOOLS.Code2 = OBLAST.Code2)) INNER JOIN REGION ON OBLAST.Code1 = "
    "REGION.Code1) LEFT JOIN PlacesInRussia ON (Answers.Score = PlacesInRussia.Score) AND "
    "(Answers.Class = PlacesInRussia.Class)");

// Casting the codes to integer puts 9 before 10, which text order would reverse. Within a grade,
// the highest score comes first. This text ends with a semicolon and is the last non-blank line of
// each statement that uses it.
const QString kResultsOrder = QStringLiteral(
    "ORDER BY Cast(Answers.code1 as integer), Cast(Answers.code2 as integer), Cast(Answers.code3 "
    "as integer), IIf(Answers.Class Between 1 And 11,Cast(Answers.Class as integer),99),Score "
    "DESC;");

// Matches Region to Schools and to Oblast on the first two characters of Code1. It matches
// count_forreport on the three school codes joined together; schoolCertificateMain adds the filter
// and grouping.
const QString kSchoolCertificateMainFrom = QStringLiteral(
    "Select Regok,Name_region,Name_School,Name_Oblast,Sum(CountName) from Region inner join "
    "schools on region.Code=substring(schools.Code1 from 1 for 2) inner join oblast on "
    "substring(Oblast.code1 from 1 for 2)=Region.code  inner join count_forreport on "
    "count_forreport.code=(Schools.code1||Schools.Code2||Schools.Code3)");

}  // namespace

// For grades 1 to 3 Result2 holds both the 4-point answers (characters 1 to 5) and the 5-point
// answers (characters 6 to 10); the statement of results splits them into its two columns.
QStringList statementMain() {
  // Schools.Attr carries no trailing comma because it is the last column. The WHERE line keeps
  // only the file's own region, municipality and school, those with Dest = 1.
  QStringList lines = resultsColumnsHead();
  lines << QStringLiteral(
               "       IIf(Answers.Class Between 1 And 3,Substring(Answers.result2 from 1 for "
               "5),Answers.result2) as Result2,")
        << QStringLiteral(
               "IIf(Answers.Class Between 1 And 3,Substring(Answers.result2 from 6 for "
               "5),Answers.Result3) as Result3,")
        << QStringLiteral("Schools.Attr") << QString() << QString() << QString() << kResultsFrom
        << QStringLiteral("Where Region.Dest=1 and Oblast.Dest=1 and Schools.Dest=1")
        << kResultsOrder << QString() << QString();
  return lines;
}

// Reads every column of Count_forReportAVGNew, so the column names come from the file, not from
// this text.
QStringList statementAverages() {
  return {QStringLiteral("SELECT *"), QStringLiteral("FROM Count_forReportAVGNew")};
}

QStringList statementCounts() {
  return {QStringLiteral("SELECT *"), QStringLiteral("FROM Count_forReportNew")};
}

// One row per diploma degree: the holders in grade, surname and first-name order, each written
// "Surname Name (N класс)", joined with ", ", and the degree followed by " степени".
const QString kDiplomaHolders = QStringLiteral(
    "select List(Surname||' '||name||' ('|| Class||' класс)',', ') as fio,Diplom||' степени' from "
    "(Select * from ANswers order by Class,Surname,Name)where char_length(Diplom)>0    group by "
    "Diplom ");
// The comparison is strict: a D_Sch row with a Cnt of exactly 15 is left out, and likewise 25 for
// kSchoolTasksOver25.
const QString kSchoolTasksOver15 = QStringLiteral("select * from D_Sch where Cnt>15");
const QString kLearningSkills = QStringLiteral("select * from UUD");
// Keeps grades 2 to 11 only. The first column is unnamed and holds the upper-cased surname and
// first name, separated by one space.
const QString kSkillsPerParticipant = QStringLiteral(
    "SELECT Upper(Surname)||' '||Upper(Name),Class, L_UUD, R_UUD, P_UUD, K_UUD, I_IK, F_IK, KT_IK, "
    "Code1, Code2, Code3 FROM Answers WHERE (((Class)<=11) AND ((Class)>=2)) order by "
    "Class,Surname");
const QString kSchoolTasksOver25 = QStringLiteral("select * from D_Sch where Cnt>25");

// Selects ID and Reserve so that kMarkUpdate can write the print mark back to each listed row.
const QString kCertificateParticipants = QStringLiteral(
    "Select ID,Surname,Name,answers.Class,Reserve,Answers.Score from Answers order by "
    "Class,Surname,Name");

// Reserve=1 keeps only the participants marked for printing. The FROM clause, with its
// parentheses, spans two lines that have a blank line between them.
QStringList certificateMain() {
  return {
      QStringLiteral("SELECT"),
      QStringLiteral("  Answers.Class,"),
      QStringLiteral("  (Surname||' ' ) || Name AS Name,"),
      QStringLiteral("  Answers.Score,"),
      QStringLiteral("     PlacesInRussia.PlaceInRussia,"),
      QStringLiteral("      Answers.PlaceInUnitedRegion,"),
      QStringLiteral("      Answers.PlaceInOblast,"),
      QStringLiteral("      Answers.PlaceInSchool,"),
      QStringLiteral("       SCHOOLS.NAME_school,Answers.Diplom"),
      QString(),
      QString(),
      QStringLiteral("FROM ((Answers INNER JOIN SCHOOLS ON (Answers.Code1 = SCHOOLS.Code1) AND "
                     "(Answers.Code2 = SCHOOLS.Code2) AND (Answers.Code3 = SCHOOLS.Code3))"),
      QString(),
      QStringLiteral("LEFT JOIN PlacesInRussia ON (Answers.Score = PlacesInRussia.Score) AND "
                     "(Answers.Class = PlacesInRussia.Class)) where Schools.dest=1 and Reserve=1"),
      kResultsOrder,
      QString(),
      QString(),
  };
}

// Unlike the statement's left join, this inner join leaves out participants whose Score and Class
// have no PlacesInRussia row. Rows come by grade, highest score first.
const QString kDiplomaAllParticipants = QStringLiteral(
    "Select "
    "ID,Surname,Name,answers.Class,Reserve,Answers.Score,PlaceInSchool,PlaceInUnitedRegion,"
    "PlaceInRussia,Diplom from Answers inner join PlacesInRussia on "
    "Answers.Score=PlacesInRussia.Score and Answers.class=placesinrussia.Class  order by "
    "Class,Score desc");
// Diplom<>'' also drops rows where Diplom is NULL, because that comparison is not true for NULL.
const QString kDiplomaHoldersList = QStringLiteral(
    "Select "
    "ID,Surname,Name,answers.Class,Reserve,Answers.Score,PlaceInSchool,PlaceInUnitedRegion,"
    "PlaceInRussia,Diplom from Answers inner join PlacesInRussia on "
    "Answers.Score=PlacesInRussia.Score and Answers.class=placesinrussia.Class where Diplom<>'' "
    "order by Class,Score desc");

// Passes Result2 and result3 through unchanged for every grade, unlike statementMain, and adds
// Diplom. It keeps only marked rows, those with Reserve=1.
QStringList diplomaMain() {
  QStringList lines = resultsColumnsHead();
  lines << QStringLiteral("        Answers.Result2,")
        << QStringLiteral("        Answers.result3,Diplom") << QString() << QString()
        << kResultsFrom
        << QStringLiteral("Where Region.Dest=1 and Oblast.Dest=1 and Schools.Dest=1 and Reserve=1")
        << kResultsOrder << QString() << QString();
  return lines;
}

// Changes the row with the given ID; apply then checks that exactly one row changed.
const QString kMarkUpdate = QStringLiteral("Update Answers set Reserve=:Reserve where ID=:ID");

const QString kSchoolCertificateParticipants = QStringLiteral(
    "Select "
    "ID,Surname,Name,answers.Class,Reserve,Answers.Score,PlaceInSchool,PlaceInUnitedRegion,"
    "PlaceInRussia from Answers inner join PlacesInRussia on Answers.Score=PlacesInRussia.Score "
    "and Answers.class=placesinrussia.Class  order by Class,Score desc");

// Sums CountName for each school code, grouped together with the region and names that the report
// shows.
QStringList schoolCertificateMain() {
  return {
      kSchoolCertificateMainFrom,
      QStringLiteral("where Region.Dest=1 and schools.Dest=1   and oblast.dest=1"),
      QStringLiteral("group by count_forreport.code,Regok,Name_region,Name_School,Name_Oblast")};
}

// Has no WHERE clause, so every Answers row in the file is marked, whatever its school or grade.
const QString kMarkAll = QStringLiteral("Update Answers set Reserve=1");
const QString kClearAllMarks = QStringLiteral("Update Answers set Reserve=0");

}  // namespace qor::db::statements
