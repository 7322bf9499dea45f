#pragma once
// Which installed font prints a template's font. Templates name the fonts of the machine they were
// made on (Arial, Times New Roman, Tahoma, Calibri...). Where that font is not installed, a
// font with the same advance widths stands in, so text breaks where its author saw it break:
// Liberation Sans, Serif and Mono for Arial, Times New Roman and Courier New, Carlito for
// Calibri, Caladea for Cambria, and the Tahoma of Debian's fonts-wine, which the engine loads
// itself. Any other font is replaced by the installed font closest to it in width (the table in
// template_fonts.cpp), and the report says so once for each font replaced.

#include <QString>
#include <QStringList>

namespace qor::report {

struct PreparedReport;
class ReportTemplate;

struct InstalledFont {
  QString family;
  // The template's font is neither installed nor stood in for by one of the same widths, so
  // text may break in other places than on the author's machine.
  bool replaced = false;
};

InstalledFont installedFont(const QString& templateFamily);

// The font Arabic letters print in, whatever font the text is in: KacstBook of Debian's
// fonts-kacst, or empty when it is not installed. Templates name Windows fonts, whose Arabic is
// narrow; the Arabic of the fonts installed in their place (DejaVu Sans, Wine's Tahoma) runs
// about a third wider than the boxes authors fitted their Arabic labels into, KacstBook a little
// narrower, so labels keep to their boxes as on the author's screen.
QString arabicFamily();

// Makes the Tahoma of Debian's fonts-wine known when fontconfig knows no Tahoma (it ships in a
// folder fontconfig does not read). installedFont() does it when first asked; the program's
// windows, which use Tahoma themselves, call it at start. Needs the application object.
void loadWineTahoma();

// One message for each replaced font, naming the font used: the fonts the template's pages, bands
// and objects set, whether or not this report printed a text in them, and those of the prepared
// texts (a highlight's font).
QStringList fontReplacementMessages(const ReportTemplate& report, const PreparedReport& prepared);

}  // namespace qor::report
