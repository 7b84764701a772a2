// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProxyStyle>

// The desktop's style, with the standard icons the main window asks for at the start drawn by
// the program (ButtonIcons.h). The style reads its own icons from image files, and the first
// such read makes Qt load every image-format plugin it finds, which the first window would
// wait for. Every other icon, and all drawing, stays the style's.
class ProgramStyle : public QProxyStyle {
public:
    // Puts the program's style on the application, before the first window is made.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
