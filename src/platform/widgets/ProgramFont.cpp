// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/ProgramFont.h"

#include <QApplication>
#include <QFont>

namespace ProgramFont {

void install(QApplication& application)
{
    // The style hint lets font matching pick another sans-serif face where this family is not
    // installed.
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Point size 8, the dialog size the twips layout expects.
    font.setPointSizeF(8);
    application.setFont(font);
}

} // namespace ProgramFont
