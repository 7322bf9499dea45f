// qor-report: renders a report template to a PDF file without the program, each data set the
// template reads offered as a CSV file, or prints it on a printer of the system's print queue.
// Warnings go to standard error; the exit code is 0 when the PDF was written or the job went to
// the printer and 1 otherwise, with the reason.
#include "csv_data_set.h"
#include "page_renderer.h"
#include "preview/report_printer.h"
#include "report.h"
#include "report_error.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The help text printed for --help; it states the same exit codes main returns.
const char* const kUsage =
    "Использование: qor-report [ПАРАМЕТРЫ] ШАБЛОН.fr3 ВЫХОД.pdf\n"
    "               qor-report [ПАРАМЕТРЫ] --printer ПРИНТЕР [--copies N] ШАБЛОН.fr3\n"
    "\n"
    "Печатает шаблон отчёта в PDF-файл или на принтер.\n"
    "\n"
    "  --data ИМЯ=ФАЙЛ.csv  набор данных с пользовательским именем ИМЯ из CSV-файла\n"
    "                       (UTF-8, первая строка — имена полей); можно указать несколько.\n"
    "                       Тип столбца задаёт окончание имени: ИМЯ:text, ИМЯ:number,\n"
    "                       ИМЯ:date (ГГГГ-ММ-ДД), ИМЯ:picture (путь к файлу рисунка);\n"
    "                       без него целые и десятичные (с точкой) числа и даты ГГГГ-ММ-ДД\n"
    "                       узнаются по виду, остальное — текст\n"
    "  --var ИМЯ=ЗНАЧЕНИЕ   значение переменной отчёта (тип — по виду, как в CSV);\n"
    "                       можно указать несколько\n"
    "  --verbose            перечислить и то, что шаблон хранит, но на печать не влияет\n"
    "  --printer ПРИНТЕР    напечатать на принтере с этим именем (очередь печати системы)\n"
    "  --copies N           число экземпляров при печати на принтер (по умолчанию 1)\n"
    "  --help               показать эту справку\n"
    "\n"
    "Предупреждения выводятся в стандартный поток ошибок. Код возврата 0 — PDF записан или\n"
    "задание принято принтером, 1 — шаблон не удалось прочитать или напечатать.\n";

// What the command line asks for; parseArguments fills it in and rejects combinations that render
// and print cannot carry out.
struct Arguments {
  // Kept in command-line order; each pair becomes a data set registered under its user name.
  std::vector<std::pair<QString, QString>> dataSets;  // user name, file
  qor::report::ReportVariables variables;
  bool verbose = false;
  QString templatePath;
  QString outputPath;
  QString printer;  // print on this printer instead of writing a PDF file
  // Checked to lie in 1..999, and allowed to differ from 1 only together with a printer.
  int copies = 1;
  // When set, the file-name checks are skipped and main prints the usage instead of rendering.
  bool help = false;
};

// "--option NAME=VALUE" or "--option=NAME=VALUE"; moves `i` past what it read.
std::pair<QString, QString> namedValue(const QStringList& arguments, qsizetype& i,
                                       const QString& option, const QString& form) {
  using qor::report::ReportError;
  // For "--data=A=x.csv" this is the text after the option and its equals sign, "A=x.csv"; for a
  // bare "--data" it is replaced by the next argument.
  QString value = arguments[i].mid(option.size() + 1);
  if (arguments[i] == option) {
    if (++i >= arguments.size())
      throw ReportError(QStringLiteral("после %1 нужно %2").arg(option, form));
    value = arguments[i];
  }
  const qsizetype equals = value.indexOf(u'=');
  // The name before the first equals sign must not be empty, so "=x.csv" and "x.csv" are rejected;
  // the value may hold more equals signs, e.g. "N=a=b" gives N and "a=b".
  if (equals <= 0) throw ReportError(QStringLiteral("%1 «%2»: нужно %3").arg(option, value, form));
  return {value.left(equals), value.mid(equals + 1)};
}

// Walks the arguments after the program name once, collecting options and the remaining file
// names, then checks the combination: one file with --printer, two without it.
Arguments parseArguments(const QStringList& arguments) {
  using qor::report::ReportError;
  Arguments parsed;
  QStringList positional;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u"--help" || argument == u"-h") {
      parsed.help = true;
    } else if (argument == u"--verbose") {
      parsed.verbose = true;
    } else if (argument == u"--data" || argument.startsWith(u"--data=")) {
      const auto [name, file] =
          namedValue(arguments, i, QStringLiteral("--data"), QStringLiteral("ИМЯ=ФАЙЛ.csv"));
      if (file.isEmpty())
        throw ReportError(QStringLiteral("--data «%1»: нужно ИМЯ=ФАЙЛ.csv").arg(name));
      parsed.dataSets.emplace_back(name, file);
    } else if (argument == u"--var" || argument.startsWith(u"--var=")) {
      const auto [name, value] =
          namedValue(arguments, i, QStringLiteral("--var"), QStringLiteral("ИМЯ=ЗНАЧЕНИЕ"));
      // The value is typed by its look, as a CSV cell would be, so "N=0771" stays text while
      // "N=42" becomes a number.
      parsed.variables.insert(name, qor::tools::typedCellValue(value));
    } else if (argument == u"--printer" || argument == u"--copies") {
      if (++i >= arguments.size())
        throw ReportError(QStringLiteral("после %1 нужно значение").arg(argument));
      if (argument == u"--printer") {
        parsed.printer = arguments[i];
      } else {
        bool ok = false;
        parsed.copies = arguments[i].toInt(&ok);
        // toInt fails on non-numbers, so "two" is rejected, as are 0 and 1000 by the range check.
        if (!ok || parsed.copies < 1 || parsed.copies > 999)
          throw ReportError(
              QStringLiteral("--copies «%1»: нужно целое число от 1 до 999").arg(arguments[i]));
      }
    } else if (argument.startsWith(u"--") && argument.size() > 2) {
      // A lone "--" is not treated as an option and ends up among the file names.
      throw ReportError(QStringLiteral("неизвестный параметр %1").arg(argument));
    } else {
      positional << argument;
    }
  }
  // Help wins over missing or extra file names, so "qor-report --help" on its own succeeds.
  if (parsed.help) return parsed;
  if (!parsed.printer.isEmpty()) {
    if (positional.size() != 1)
      throw ReportError(QStringLiteral("при печати на принтер нужно одно имя файла: шаблон"));
    parsed.templatePath = positional[0];
    return parsed;
  }
  // This check runs only after the printer case has returned, so any copy count other than 1
  // without --printer is an error.
  if (parsed.copies != 1)
    throw ReportError(QStringLiteral("--copies действует только с --printer"));
  if (positional.size() != 2)
    throw ReportError(QStringLiteral("нужны два имени файла: шаблон и PDF-файл"));
  parsed.templatePath = positional[0];
  parsed.outputPath = positional[1];
  return parsed;
}

// Prints every page of the report on the printer named, through the system's print queue, as the
// program's print dialog would with that printer and number of copies.
int print(const qor::report::PreparedReport& prepared, const QString& title,
          const Arguments& arguments, QTextStream& err) {
  using namespace qor;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(arguments.printer);
  // Qt falls back to writing a PDF file when no printer of that name is installed.
  if (printer.outputFormat() != QPrinter::NativeFormat ||
      printer.printerName() != arguments.printer)
    throw report::ReportError(QStringLiteral("Принтер «%1» не найден").arg(arguments.printer));
  printer.setDocName(title);
  printer.setCopyCount(arguments.copies);
  // Collated copies print the whole report once per copy instead of each page several times in a
  // row.
  printer.setCollateCopies(true);
  // A problem reported by printerProblem is fatal, while paperProblem below only warns.
  if (const QString problem = preview::printerProblem(printer); !problem.isEmpty())
    throw report::ReportError(problem);
  // Every page index from 0, e.g. 0, 1, 2 for a three-page report; an empty report is refused
  // before anything reaches the print queue.
  std::vector<int> pages;
  for (int i = 0; i < static_cast<int>(prepared.pages.size()); ++i) pages.push_back(i);
  if (pages.empty()) throw report::ReportError(QStringLiteral("В отчёте нет ни одной страницы"));
  if (const QString tooLarge = preview::paperProblem(printer, prepared, pages); !tooLarge.isEmpty())
    err << QStringLiteral("qor-report: предупреждение: ") << tooLarge << Qt::endl;
  const preview::PrintResult result = preview::printReport(printer, prepared, pages);
  // Any outcome other than Printed turns its error text into the failure message, and main then
  // exits with 1.
  if (result.outcome != preview::PrintResult::Outcome::Printed)
    throw report::ReportError(result.error);
  // One line on standard output for each job the print queue reported, joining the printer name
  // and the job id with a hyphen.
  for (int job : result.jobIds)
    QTextStream(stdout)
        << QStringLiteral("Задание %1-%2 отправлено на принтер").arg(arguments.printer).arg(job)
        << Qt::endl;
  return 0;
}

int render(const Arguments& arguments, QTextStream& err) {
  using namespace qor;
  // The data sets are owned here and outlive the registry and the report, which get only raw
  // pointers; a bad CSV file throws before the template is read.
  std::vector<std::unique_ptr<report::MemoryDataSet>> dataSets;
  report::DataSetRegistry registry;
  for (const auto& [name, path] : arguments.dataSets) {
    dataSets.push_back(tools::readCsvDataSet(name, path));
    registry.add(dataSets.back().get());
  }
  report::Report report(&registry);
  report.setVariables(arguments.variables);
  if (!report.loadFromFile(arguments.templatePath))
    throw report::ReportError(QStringLiteral("Шаблон «%1» не найден").arg(arguments.templatePath));
  // The pages are laid out once here, and the same result feeds either the PDF export or printing.
  const report::PreparedReport prepared = report.prepare();
  for (const QString& message : prepared.messages)
    err << QStringLiteral("qor-report: предупреждение: ") << message << Qt::endl;
  // What the template keeps without a change to the pages is one line unless asked for.
  if (arguments.verbose) {
    for (const QString& note : prepared.notes)
      err << QStringLiteral("qor-report: замечание: ") << note << Qt::endl;
  } else if (!prepared.notes.isEmpty()) {
    err << QStringLiteral(
               "qor-report: замечаний о том, что шаблон хранит, но на печать не "
               "влияет: %1 (перечислить: --verbose)")
               .arg(prepared.notes.size())
        << Qt::endl;
  }
  // The document title is the template's file name without its last extension, e.g. "marks.v2.fr3"
  // gives "marks.v2".
  const QString title = QFileInfo(arguments.templatePath).completeBaseName();
  // An empty printer name means PDF output, and parseArguments has then already required an output
  // path.
  if (arguments.printer.isEmpty()) {
    report::exportPdf(prepared, arguments.outputPath, title);
    return 0;
  }
  return print(prepared, title, arguments, err);
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and the PDF writer need a GUI application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application is built before parsing, so the arguments come back through app.arguments() as
  // QStrings.
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  try {
    const Arguments arguments = parseArguments(app.arguments());
    if (arguments.help) {
      QTextStream(stdout) << QString::fromUtf8(kUsage);
      return 0;
    }
    return render(arguments, err);
  } catch (const qor::report::ReportError& e) {
    err << QStringLiteral("qor-report: ") << e.message() << Qt::endl;
  } catch (const std::exception& e) {
    err << QStringLiteral("qor-report: ") << QString::fromUtf8(e.what()) << Qt::endl;
  }
  // Reached only after a caught error; every successful path returns from inside the try.
  err << QStringLiteral("Справка: qor-report --help") << Qt::endl;
  return 1;
}
