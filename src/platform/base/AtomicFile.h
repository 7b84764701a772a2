// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a whole file so that readers see the old or the new content, never a half-written
// one: the bytes go into a temporary file beside the target, are synced to the disk, and the
// temporary file then takes the target's name. A symbolic link is followed to the file it
// names; an existing file keeps its permissions. Anything there that is not a regular file
// (a folder, a device, a FIFO) is left alone and the write fails.
namespace AtomicFile {

// Empty on success, else the German reason (germanSystemError) why `path` was not written;
// then no temporary file is left behind and an existing file is unchanged.
QString write(const QString& path, QByteArrayView bytes);

// Writes all of `bytes` to the open `descriptor` and syncs it to the disk: 0, or the errno of
// the first call that failed.
int writeAllAndSync(int descriptor, QByteArrayView bytes);

} // namespace AtomicFile
