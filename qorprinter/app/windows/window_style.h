#pragma once

#include <QFont>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QRect;
class QShowEvent;

namespace qor::app {

// Tahoma at the given character height in pixels. Where Tahoma is not installed, the font
// substitutes set up by installFontSubstitutes() stand in with close metrics.
QFont tahoma(int pixelHeight);

// Makes Tahoma available: the metric-compatible Tahoma of Debian's fonts-wine when fontconfig
// does not know one, otherwise narrow stand-ins, so that every caption fits as the windows are
// laid out. Call once, after the application object is made and before any window.
void installFontSubstitutes();

// How one of the program's windows looks: fixed size with a single border, the given client
// area, the system menu and, for the main window only, the minimise box. Every other window is
// left open by the program's end of the run only through the main window.
struct FixedWindow {
  const char* objectName;
  QString caption;
  int clientWidth;
  int clientHeight;
  bool isMainWindow = false;
};

// Sets up a window as `look` says, with the windows' usual font (Tahoma, 11 pixels).
void setUpFixedWindow(QWidget* window, const FixedWindow& look);

// Whether a show event opens the window rather than restores it from minimised. Restoring sends
// the window a show event of its own (from the window system); a window's opening step (reading
// the file, clearing the print marks, going to the first row) runs only on opening, so that ticks,
// the current row and typed text survive minimising.
bool isOpening(const QShowEvent* event);

// A page control filling the window, holding one page with the given caption; returns the page.
// The control is named "PageControl1" and its page "TabSheet1".
QWidget* makeSinglePageControl(QWidget* window, const QString& pageCaption);

// A push button with the windows' large caption font (Tahoma, 16 pixels).
QPushButton* makeLargeButton(QWidget* parent, const char* objectName, const QString& caption,
                             const QRect& geometry);

// The check box "Сразу на принтер" of the certificate windows: when ticked, "Печать" prints on
// the printer chosen last without the preview and the print dialog. Named "DirectPrintBox".
QCheckBox* makeWithoutAskingBox(QWidget* parent, const QRect& geometry);

// Wraps the captions of the push buttons directly inside `container` onto several lines so
// that long captions fit the button's width. The lines of a caption are its words joined by
// line breaks, so replacing the breaks by blanks gives the caption back.
void wrapButtonCaptions(QWidget* container);

// A caption broken into lines that fit `width` pixels in `font` (words never split).
QString wrapCaption(const QString& caption, const QFont& font, int width);

}  // namespace qor::app
