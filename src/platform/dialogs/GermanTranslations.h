// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QCoreApplication;

// Loads Qt's own German texts (dialog buttons such as "Ja", "Nein", "Abbrechen", the file and
// print dialogs) from Qt's translation folder and installs them on the application, which
// keeps the translator. Returns false when the translation files are not installed; Qt's
// English texts remain then.
bool installGermanTranslations(QCoreApplication& app);
