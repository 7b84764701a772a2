// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs/GermanTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installGermanTranslations(QCoreApplication& app)
{
    // The translator is parented to app so the application owns it. It is deleted by hand only
    // when loading or installing fails, so no unused translator is left behind.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
