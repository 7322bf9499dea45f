// The command-line renderer run as a user runs it: templates and CSV files on disk, the PDF read
// back, warnings and errors on standard error, the exit code.
#include "cross_tab_fixture.h"
#include "support/cli_run.h"
#include "support/pdf_text.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qor::test::CliRun;
using qor::test::pdfText;
using qor::test::runCli;

namespace {

// Each test gets its own temporary directory; write puts templates and CSV files there, and the
// PDFs land beside them.
class QorReportCli : public ::testing::Test {
 protected:
  // Replaces any file of the same name, so cases can reuse "people.csv"; a failed open records a
  // test failure but still returns the path.
  QString write(const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  // A list of participants: a row per record of the data set "Участники".
  QString participantsTemplate(const QString& extra = {}) {
    // The band's data set is "Участники", the name given after --data. The memo prints NAME and
    // twice SCORE; &quot; becomes the double quote the expressions need, and extra is inserted
    // after the band inside the page.
    return write("list.fr3", ("<TfrxReport><TfrxReportPage Name=\"Page1\">"
                              "<TfrxMasterData Name=\"MasterData1\" Height=\"20\" Width=\"718\" "
                              "DataSetName=\"Участники\"><TfrxMemoView Name=\"Row\" Width=\"600\" "
                              "Height=\"20\" Text=\"[Участники.&quot;NAME&quot;]: "
                              "[Участники.&quot;SCORE&quot; * 2]\"/></TfrxMasterData>" +
                              extra + "</TfrxReportPage></TfrxReport>")
                                 .toUtf8());
  }

  QTemporaryDir dir;
};

}  // namespace

TEST_F(QorReportCli, RendersATemplateWithCsvDataSets) {
  struct Case {
    const char* name;
    QByteArray csv;
    QStringList printed;
  };
  // 10 × 2 = 20 and 7 × 2 = 14; doubled quotes inside a quoted field read as one quote, the
  // byte-order mark and CRLF endings are dropped, and a semicolon header switches the separator,
  // so 4.5 × 2 = 9.
  const Case cases[] = {
      {"plain", "NAME,SCORE\nИванов,10\nПетрова,7\n", {"Иванов: 20", "Петрова: 14"}},
      {"quoted fields with commas, quotes and a byte-order mark",
       "\xEF\xBB\xBF"
       "NAME,SCORE\r\n\"Сидоров, \"\"Пётр\"\"\",3\r\n",
       {"Сидоров, \"Пётр\": 6"}},
      {"semicolons as spreadsheets save them", "NAME;SCORE\nКузнецова;4.5\n", {"Кузнецова: 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same CSV file and output PDF, so nothing from one case can pass
    // another.
    const QString csv = write("people.csv", c.csv);
    const QString pdf = dir.filePath("list.pdf");
    // The data set is given as a separate argument, "--data" then "NAME=path".
    const CliRun run = runCli({"--data", "Участники=" + csv, participantsTemplate(), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const QString& line : c.printed) EXPECT_TRUE(text.contains(line)) << text.toStdString();
  }
}

// Mathematics for 5А adds 10 + 20 = 30, the row total is 30 + 4.5 = 34.5, and the grand total is
// 35 + 4.5 = 39.5; decimals print with a comma.
TEST_F(QorReportCli, PrintsACrossTabAndATableOverCsvData) {
  // Scores typed by the look of the cells; the table's cell reads the title's expression.
  const QString csv = write("scores.csv",
                            "CLASS,SUBJECT,SCORE\n5А,Математика,10\n5А,Физика,4.5\n"
                            "6Б,Математика,5\n5А,Математика,20\n");
  // A one-cell table beside the cross-tab; its cell must print "Классов: 2", the value of the
  // expression 2 + 0.
  const QString table =
      "<TfrxTableObject Name=\"Table1\" Left=\"400\" Top=\"0\"><TfrxTableColumn "
      "Name=\"C1\" Width=\"200\"/><TfrxTableRow Name=\"R1\" Height=\"20\"><TfrxTableCell "
      "Name=\"Cell1\" Text=\"Классов: [2 + 0]\"/></TfrxTableRow></TfrxTableObject>";
  const QString report =
      write("cross.fr3",
            ("<TfrxReport><TfrxReportPage Name=\"Page1\">" +
             qor::report::testing::crossTabBands(
                 table + qor::report::testing::crossTab(qor::report::testing::scoresParts())) +
             "</TfrxReportPage></TfrxReport>")
                .toUtf8());
  const QString pdf = dir.filePath("cross.pdf");
  const CliRun run = runCli({"--data", "Оценки=" + csv, report, pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // A clean run may not write any warning to standard error.
  EXPECT_FALSE(run.err.contains("предупреждение")) << run.err.toStdString();
  // simplified() folds the -layout spacing, so the cells of one row read as words joined by single
  // spaces.
  const QString text = pdfText(pdf).simplified();
  for (const char* printed : {"Класс Математика Физика Всего", "5А 30 4,5 34,5", "6Б 5 5",
                              "Итого 35 4,5 39,5", "Классов: 2"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << "\n" << text.toStdString();
}

// The gauge object is unsupported, so it is named on standard error, yet the exit code stays 0 and
// the row still prints 1 × 2 = 2.
TEST_F(QorReportCli, WarningsGoToStandardErrorAndThePdfIsStillWritten) {
  const QString csv = write("people.csv", "NAME,SCORE\nИванов,1\n");
  const QString pdf = dir.filePath("list.pdf");
  // Here the data set uses the joined form "--data=NAME=path".
  const CliRun run = runCli(
      {"--data=Участники=" + csv, participantsTemplate("<TfrxGaugeView Name=\"Gauge1\"/>"), pdf});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("TfrxGaugeView")) << run.err.toStdString();
  EXPECT_TRUE(pdfText(pdf).contains("Иванов: 2"));
}

// BORN and SCORE are typed in the header after a colon. CODE has no type and keeps its leading
// zero, ENTERED is read as a date and time (its day is 5), "4,5" with a comma is the number 4.5,
// and Copies=2 plus 1 gives 3.
TEST_F(QorReportCli, TypesCsvColumnsAndPassesReportVariables) {
  const QString csv = write("people.csv",
                            "NAME,BORN:date,CODE,ENTERED,SCORE:number\n"
                            "Иванов,2010-05-01,0771,2026-03-05 14:30,\"4,5\"\n");
  const QString report = write(
      "card.fr3",
      "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMasterData Name=\"MasterData1\" "
      "Height=\"20\" Width=\"718\" DataSetName=\"Участники\"><TfrxMemoView Name=\"Row\" "
      "Width=\"700\" Height=\"20\" Text=\"[Title]: [Участники.&quot;NAME&quot;] "
      "[FormatDateTime('yyyy', &lt;Участники.&quot;BORN&quot;&gt;)] [Участники.&quot;CODE&quot;] "
      "[FormatDateTime('d', &lt;Участники.&quot;ENTERED&quot;&gt;)] [Участники.&quot;SCORE&quot;] "
      "[Copies + 1]\"/></TfrxMasterData></TfrxReportPage></TfrxReport>");
  const QString pdf = dir.filePath("card.pdf");
  // Variables work in both forms, "--var" then a value, or "--var=NAME=VALUE".
  const CliRun run = runCli(
      {"--data", "Участники=" + csv, "--var", "Title=Карточка", "--var=Copies=2", report, pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(pdfText(pdf).contains("Карточка: Иванов 2010 0771 5 4,5 3"))
      << pdfText(pdf).toStdString();
}

// The summary's unsupported properties split two ways: Mystery is named on its own, while
// FillGap.Top, FillType and AllowVectorExport are only counted, 3 of them, unless --verbose lists
// each.
TEST_F(QorReportCli, WhatPrintsNoDifferentIsOneLineUnlessVerbose) {
  const QString csv = write("people.csv", "NAME,SCORE\nИванов,1\n");
  const QString report = participantsTemplate(
      "<TfrxReportSummary Name=\"Summary\" Top=\"100\" Height=\"20\" FillGap.Top=\"0\" "
      "FillType=\"ftBrush\" AllowVectorExport=\"True\" Mystery=\"7\"/>");
  const QString pdf = dir.filePath("list.pdf");
  const CliRun quiet = runCli({"--data", "Участники=" + csv, report, pdf});
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_TRUE(quiet.err.contains("Mystery")) << quiet.err.toStdString();
  EXPECT_FALSE(quiet.err.contains("FillGap")) << quiet.err.toStdString();
  EXPECT_TRUE(quiet.err.contains(": 3 (перечислить: --verbose)")) << quiet.err.toStdString();
  const CliRun verbose = runCli({"--verbose", "--data", "Участники=" + csv, report, pdf});
  for (const char* name : {"FillGap.Top", "FillType", "AllowVectorExport", "Mystery"})
    EXPECT_TRUE(verbose.err.contains(name)) << verbose.err.toStdString();
}

// Every failure ends with exit code 1, and standard error names the file, argument or value at
// fault.
TEST_F(QorReportCli, FailuresExitWithOneAndSayWhy) {
  const QString good = participantsTemplate();
  const QString csv = write("people.csv", "NAME,SCORE\nИванов,1\n");
  const QString pdf = dir.filePath("out.pdf");
  struct Case {
    const char* name;
    QStringList arguments;
    QString said;
  };
  const Case cases[] = {
      {"missing template", {dir.filePath("Нет.fr3"), pdf}, "Нет.fr3"},
      {"damaged template", {write("bad.fr3", "<TfrxReport><oops"), pdf}, "bad.fr3"},
      {"not a template", {write("other.fr3", "<Other/>"), pdf}, "other.fr3"},
      {"missing data file",
       {"--data", "Участники=" + dir.filePath("нет.csv"), good, pdf},
       "нет.csv"},
      {"unclosed quote",
       {"--data", "Участники=" + write("q.csv", "NAME\n\"abc\n"), good, pdf},
       "кавычка"},
      {"data without a name", {"--data", csv, good, pdf}, "ИМЯ=ФАЙЛ.csv"},
      {"variable without a name", {"--var", "=1", good, pdf}, "ИМЯ=ЗНАЧЕНИЕ"},
      {"a date column holding something else",
       {"--data", "Участники=" + write("d.csv", "NAME,BORN:date\nИванов,5 мая\n"), good, pdf},
       "5 мая"},
      {"a picture file that is not there",
       {"--data", "Участники=" + write("p.csv", "NAME,PHOTO:picture\nИванов,нет.png\n"), good, pdf},
       "нет.png"},
      {"one file name only", {good}, "два имени"},
      {"unknown option", {"--colour", good, pdf}, "--colour"},
      {"unwritable output",
       {"--data", "Участники=" + csv, good, "/nonexistent-folder/x.pdf"},
       "x.pdf"},
  };
  // Runs each case on its own; SCOPED_TRACE tags any failure with the case's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
  }
}

// Help goes to standard output, not standard error, and exits with 0.
TEST_F(QorReportCli, HelpDescribesTheCommandAndSucceeds) {
  const CliRun run = runCli({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains("--data ИМЯ=ФАЙЛ.csv")) << run.out.toStdString();
}
