// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QApplication;
class QCoreApplication;
class QWidget;

// How the program dresses its application object before the first window: name and version,
// style, font and German texts. The start benchmark prepares its application through the same
// functions, so that it measures the start the user sees.
namespace ProgramApplication {

// Name and version only: enough for the answers on the command line.
void name(QCoreApplication& application);

void prepare(QApplication& application);

// The window icon is drawn from its SVG drawing at every size a desktop may ask for, which
// would hold back the first paint; it is given once `mainWindow` has been painted.
void giveIconAfterFirstPaint(QWidget& mainWindow);

} // namespace ProgramApplication
