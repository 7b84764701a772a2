// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/ProgramStyle.h"

#include <QApplication>

#include "platform/widgets/ButtonIcons.h"

void ProgramStyle::install()
{
    QApplication::setStyle(new ProgramStyle); // the application owns it
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: // every menu bar makes its extension button
    case SP_ToolBarVerticalExtensionButton:
        return ButtonIcons::icon(ButtonIcons::Kind::More);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
