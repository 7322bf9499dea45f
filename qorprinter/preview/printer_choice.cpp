#include "printer_choice.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace qor::report {

namespace {

QSettings printingSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QorPrinter"),
                   QStringLiteral("printing"));
}

}  // namespace

QString restorePrinterChoice(QPrinter& printer) {
  const QSettings settings = printingSettings();
  const QString name = settings.value(QStringLiteral("printer")).toString();
  if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name)) return name;
  printer.setPrinterName(name);
  printer.setDuplex(static_cast<QPrinter::DuplexMode>(
      settings.value(QStringLiteral("duplex"), int(QPrinter::DuplexNone)).toInt()));
  printer.setColorMode(static_cast<QPrinter::ColorMode>(
      settings.value(QStringLiteral("colorMode"), int(QPrinter::Color)).toInt()));
  return name;
}

void rememberPrinterChoice(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()) return;
  QSettings settings = printingSettings();
  settings.setValue(QStringLiteral("printer"), printer.printerName());
  settings.setValue(QStringLiteral("duplex"), int(printer.duplex()));
  settings.setValue(QStringLiteral("colorMode"), int(printer.colorMode()));
}

}  // namespace qor::report
