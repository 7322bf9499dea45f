#pragma once

#include <QFont>
#include <QWidget>

class QTabWidget;

namespace qor::app {

// Tahoma at the given character height in pixels. Where Tahoma is not installed, the font
// substitutes set up by installFontSubstitutes() stand in with close metrics.
QFont tahoma(int pixelHeight);

// Tahoma's stand-ins, best first: DejaVu Sans has Tahoma's large x-height and width, Liberation
// Sans comes close. Call once before any window is made.
void installFontSubstitutes();

// A window of fixed size with a single border: the given client area, the system menu and,
// for the main window, the minimise box.
void makeFixedWindow(QWidget* window, int clientWidth, int clientHeight, bool minimiseBox);

// A page control filling the window, holding one page with the given caption; returns the page.
// The control is named "PageControl1" and its page "TabSheet1".
QWidget* makeSinglePageControl(QWidget* window, const QString& pageCaption, QTabWidget** control);

// Wraps the captions of the push buttons directly inside `container` onto several lines so
// that long captions fit the button's width. The lines of a caption are its words joined by
// line breaks, so replacing the breaks by blanks gives the caption back.
void SetMultiLineButton(QWidget* container);

// A caption broken into lines that fit `width` pixels in `font` (words never split).
QString wrapCaption(const QString& caption, const QFont& font, int width);

}  // namespace qor::app
