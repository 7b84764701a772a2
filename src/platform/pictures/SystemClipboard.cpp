// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pictures/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/pictures/OpaqueImage.h"

// No MIME data at all counts as no picture.
bool SystemClipboard::hasPicture() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

Picture SystemClipboard::picture() const
{
    const QImage image = QGuiApplication::clipboard()->image();
    // A null image means nothing readable; anything else is flattened onto white, so the picture
    // is opaque.
    return image.isNull() ? Picture::empty() : Picture::fromImage(opaqueOnWhite(image));
}

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::put(const Picture& picture)
{
    // An empty picture clears the clipboard instead of putting an empty image on it.
    if (picture.isEmpty())
        clear();
    else
        QGuiApplication::clipboard()->setImage(picture.image);
}
