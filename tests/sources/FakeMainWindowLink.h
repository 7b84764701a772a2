// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include "sources/Form6.h"
#include "sources/MainWindowLink.h"

// Records what the open dialog and the scan routing window ask of the main window, and what the
// open dialog's public members held at the moment it called datei_öffnen or Einfügen. form6()
// gives the dialog being watched.
class FakeMainWindowLink : public MainWindowLink {
public:
    void watch(Form6& form) { m_form = &form; }

    void setMainWindowEnabled(bool enabled) override
    {
        calls << (enabled ? QStringLiteral("enable") : QStringLiteral("disable"));
        mainWindowEnabled = enabled;
    }
    void showMainWindow() override { calls << QStringLiteral("show"); }
    void datei_öffnen() override { handOver(QStringLiteral("datei_öffnen")); }
    void Einfügen() override { handOver(QStringLiteral("Einfügen")); }
    Form6& form6() override
    {
        calls << QStringLiteral("form6");
        return *m_form;
    }

    QStringList calls;
    bool mainWindowEnabled = false;
    QString dateinameSeen;
    QSize pictureSizeSeen;
    bool dialogVisibleSeen = false;

private:
    void handOver(const QString& call)
    {
        calls << call;
        if (!m_form)
            return;
        dateinameSeen = m_form->dateiname;
        pictureSizeSeen = m_form->picEndbild.image.size();
        dialogVisibleSeen = m_form->isVisible();
    }

    Form6* m_form = nullptr;
};
