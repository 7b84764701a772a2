// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "app/DroppedFile.h"
#include "sources/Form6.h"

void Form1::openPictureFile(const QString& path)
{
    Form6& dialog = form6();
    dialog.setEnabled(true);
    setEnabled(false);
    dialog.dateiname = path;
    dialog.cmdÖffnen_Click();
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !droppedPictureFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = event->mimeData()->hasUrls() ? droppedPictureFile(event->mimeData()->urls()) : QString();
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The replacement question and the turn's progress window come after the drop has ended,
    // so the program the file came from is not kept waiting for the answer.
    QTimer::singleShot(0, this, [this, path] {
        if (isEnabled())
            openPictureFile(path);
    });
}
