// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "core/settings/SettingsRecord.h"

// The settings file on disk. Only a regular file counts as one: a FIFO, a device or a folder
// in its place is never opened for reading (a FIFO would wait for a writer for ever).
namespace SettingsStorage {

enum class State {
    Missing,  // nothing of that name: a first start
    Read,     // `bytes` holds the file
    Unusable, // something is there that is not a readable regular file: no settings
};

struct Contents {
    State state = State::Missing;
    QByteArray bytes;
};

// Never waits: the file is opened without blocking and checked before it is read.
Contents read(const QString& path);

// Writes `record` over the start of the file, keeping anything after it, through a temporary
// file that replaces the old one only once it is complete on disk (AtomicFile). Empty on
// success, else the German reason the record could not be kept.
QString write(const QString& path, const SettingsRecord& record);

} // namespace SettingsStorage
