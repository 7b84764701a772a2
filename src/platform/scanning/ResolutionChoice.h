// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>

// Which resolutions the scan window offers for a device, and which of them it preselects.
namespace ResolutionChoice {

// What the device says about its resolution option.
struct Constraint {
    enum class Kind { None, List, Range };
    Kind kind = Kind::None;
    QList<double> values;                      // Kind::List: the device's own values, in dpi
    double minimum = 0, maximum = 0, step = 0; // Kind::Range; a step of 0 allows any value
    bool operator==(const Constraint&) const = default;
};

inline constexpr int kPreferred = 300;

// A list: the device's own values, rounded to whole dpi, ascending, without repeats. A range:
// the usual resolutions from 75 to 4800 dpi that lie in it and on its steps, or its two ends
// when none does. No constraint: the usual resolutions up to 1200 dpi.
QList<int> offered(const Constraint& constraint);

// The index in `offered` to preselect: 300 dpi where offered, else the value nearest to it;
// -1 for an empty list.
int preselected(const QList<int>& offered);

} // namespace ResolutionChoice
