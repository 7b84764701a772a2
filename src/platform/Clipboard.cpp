/*
 * Passes pictures to and from the system clipboard. Incoming images are flattened onto white, and
 * putting an empty picture clears the clipboard instead.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "OpaqueImage.h"

bool Clipboard::hasPicture() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

Picture Clipboard::picture() const
{
    const QImage image = QGuiApplication::clipboard()->image();
    // A null QImage, which the clipboard gives when it holds no image, becomes Picture::empty()
    // without going through opaqueOnWhite.
    return image.isNull() ? Picture::empty() : Picture::fromImage(opaqueOnWhite(image));
}

void Clipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void Clipboard::put(const Picture& picture)
{
    if (picture.isEmpty())
        clear();
    else
        QGuiApplication::clipboard()->setImage(picture.image);
}
