/*
 * Keeps the last printer together with its duplex and colour mode in the user's "printing"
 * settings. `rememberPrinterChoice` writes them after a print, and `restorePrinterChoice` loads
 * them into a `QPrinter` before the next one.
 */
#include "printer_choice.h"

#include "report_printer.h"
#include "user_settings.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qor::preview {

QString restorePrinterChoice(QPrinter& printer) {
  const QSettings settings = userSettings(QStringLiteral("printing"));
  const QString name = settings.value(QStringLiteral("printer")).toString();
  // An empty or no longer installed name leaves `printer` untouched, but the name is still
  // returned so the caller can tell that the printer is gone.
  if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name)) return name;
  printer.setPrinterName(name);
  // When a key is missing, the fallbacks are one-sided printing and colour.
  printer.setDuplex(static_cast<QPrinter::DuplexMode>(
      settings.value(QStringLiteral("duplex"), int(QPrinter::DuplexNone)).toInt()));
  printer.setColorMode(static_cast<QPrinter::ColorMode>(
      settings.value(QStringLiteral("colorMode"), int(QPrinter::Color)).toInt()));
  return name;
}

void rememberPrinterChoice(const QPrinter& printer) {
  // Neither file output nor an unnamed printer is stored, so the next print starts from a real
  // printer.
  if (printsToFile(printer) || printer.printerName().isEmpty()) return;
  QSettings settings = userSettings(QStringLiteral("printing"));
  settings.setValue(QStringLiteral("printer"), printer.printerName());
  settings.setValue(QStringLiteral("duplex"), int(printer.duplex()));
  settings.setValue(QStringLiteral("colorMode"), int(printer.colorMode()));
}

}  // namespace qor::preview
