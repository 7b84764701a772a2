// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// A device the scanner library found: its name for opening, and vendor and model for people.
struct ScanDevice {
    QString name;
    QString label;
    bool operator==(const ScanDevice&) const = default;
};

// An option set by name on the opened device before the program asks for colour; the value's
// type follows the option (a switch, a number or a text).
struct DeviceSetting {
    QByteArray name;
    QVariant value;
    bool operator==(const DeviceSetting&) const = default;
};
