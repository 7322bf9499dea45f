// qor-report: renders a report template to a PDF file without the program, each data set the
// template reads offered as a CSV file. Warnings go to standard error; the exit code is 0 when
// the PDF was written and 1 otherwise, with the reason.
#include "csv_data_set.h"
#include "page_renderer.h"
#include "report.h"
#include "report_error.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kUsage =
    "Использование: qor-report [--data ИМЯ=ФАЙЛ.csv]... ШАБЛОН.fr3 ВЫХОД.pdf\n"
    "\n"
    "Печатает шаблон отчёта в PDF-файл.\n"
    "\n"
    "  --data ИМЯ=ФАЙЛ.csv  набор данных с пользовательским именем ИМЯ из CSV-файла\n"
    "                       (UTF-8, первая строка — имена полей); можно указать несколько\n"
    "  --help               показать эту справку\n"
    "\n"
    "Предупреждения выводятся в стандартный поток ошибок. Код возврата 0 — PDF записан,\n"
    "1 — шаблон не удалось прочитать или напечатать.\n";

struct Arguments {
  std::vector<std::pair<QString, QString>> dataSets;  // user name, file
  QString templatePath;
  QString outputPath;
  bool help = false;
};

Arguments parseArguments(const QStringList& arguments) {
  using qor::report::ReportError;
  Arguments parsed;
  QStringList positional;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u"--help" || argument == u"-h") {
      parsed.help = true;
    } else if (argument == u"--data" || argument.startsWith(u"--data=")) {
      QString value = argument.mid(7);
      if (argument == u"--data") {
        if (++i >= arguments.size())
          throw ReportError(QStringLiteral("после --data нужно ИМЯ=ФАЙЛ.csv"));
        value = arguments[i];
      }
      const qsizetype equals = value.indexOf(u'=');
      if (equals <= 0 || equals == value.size() - 1)
        throw ReportError(QStringLiteral("--data «%1»: нужно ИМЯ=ФАЙЛ.csv").arg(value));
      parsed.dataSets.emplace_back(value.left(equals), value.mid(equals + 1));
    } else if (argument.startsWith(u"--") && argument.size() > 2) {
      throw ReportError(QStringLiteral("неизвестный параметр %1").arg(argument));
    } else {
      positional << argument;
    }
  }
  if (parsed.help) return parsed;
  if (positional.size() != 2)
    throw ReportError(QStringLiteral("нужны два имени файла: шаблон и PDF-файл"));
  parsed.templatePath = positional[0];
  parsed.outputPath = positional[1];
  return parsed;
}

int render(const Arguments& arguments, QTextStream& err) {
  using namespace qor;
  std::vector<std::unique_ptr<report::MemoryDataSet>> dataSets;
  report::DataSetRegistry registry;
  for (const auto& [name, path] : arguments.dataSets) {
    dataSets.push_back(tools::readCsvDataSet(name, path));
    registry.add(dataSets.back().get());
  }
  report::Report report(&registry);
  if (!report.loadFromFile(arguments.templatePath))
    throw report::ReportError(QStringLiteral("Шаблон «%1» не найден").arg(arguments.templatePath));
  const report::PreparedReport prepared = report.prepare();
  for (const QString& message : prepared.messages)
    err << QStringLiteral("qor-report: предупреждение: ") << message << Qt::endl;
  report::exportPdf(prepared, arguments.outputPath,
                    QFileInfo(arguments.templatePath).completeBaseName());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and the PDF writer need a GUI application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
  err << QStringLiteral("Справка: qor-report --help") << Qt::endl;
  return 1;
}
