// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QScopedValueRollback>

#include "app/InputLock.h"
#include "app/Module1.h"
#include "core/dialogs/Dialogs.h"
#include "layout/PagePreview.h"
#include "print/PagePrintJob.h"

void Form1::Command8_Click()
{
    PrintPage();
}

void Form1::PrintPage()
{
    // A press let through while a job runs must not start a second one.
    if (m_printing)
        return;
    const QScopedValueRollback printing(m_printing, true);
    if (Module1::ConfirmPrintStart(m_services.dialogs) == Dialogs::Answer::No)
        return;

    QString error;
    bool printed = false;
    {
        // The job lets window events run before each picture. Meanwhile the controls and menus
        // take no input: nothing may start a second job, change the printer under this one or
        // change the page while it goes to paper.
        const InputLock lock{m_controls.Frame2, menuBar()};
        setCursor(Qt::WaitCursor);
        PagePrintJob job(m_services.printerSurface, m_services.dialogs, m_slotTable, m_arrangement, previewFrames(),
                         [] { QCoreApplication::processEvents(); });
        printed = job.PrintPage(&error);
        unsetCursor();
    }
    if (!printed)
        m_services.dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), error, Dialogs::Buttons::Ok);
}

PreviewFrames Form1::previewFrames() const
{
    PreviewFrames frames{m_picture1->outerWidth(), m_picture1->outerHeight(), {}};
    for (int k = 1; k <= kSlotCount; ++k)
        frames.frames[std::size_t(k - 1)] = m_picture1->slotFrame(k)->rect();
    return frames;
}
