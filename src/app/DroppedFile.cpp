// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/DroppedFile.h"

#include <QFileInfo>

#include "sources/FilePattern.h"
#include "sources/Form6.h"

QString droppedPictureFile(const QList<QUrl>& urls)
{
    // Several URLs, an empty list or a non-local address all give the empty string, which refuses
    // the drop.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QFileInfo file(urls.first().toLocalFile());
    // A folder or a missing file fails isFile() and is refused.
    if (!file.isFile() || !FilePattern(Form6::kPattern).matches(file.fileName()))
        return {};
    return file.absoluteFilePath();
}
