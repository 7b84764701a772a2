// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/ResolutionChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ResolutionChoice {

namespace {

// The usual resolutions in ascending order; because the range case walks them in this order, its
// result is ascending too.
const QList<int> kUsual = {75, 100, 150, 200, 300, 400, 600, 1200, 2400, 4800};
constexpr int kUsualWithoutConstraint = 1200;

bool onStep(double value, const Constraint& range)
{
    // A step of zero (or less) puts every value on a step.
    if (range.step <= 0)
        return true;
    // Steps are counted from the range's minimum, with a small tolerance for floating-point error:
    // minimum 50 and step 25 give (300 − 50) / 25 = 10 for 300, which is on a step, and 10.4 for
    // 310, which is not.
    const double steps = (value - range.minimum) / range.step;
    return std::abs(steps - std::round(steps)) < 1e-6;
}

} // namespace

QList<int> offered(const Constraint& constraint)
{
    QList<int> result;
    switch (constraint.kind) {
    case Constraint::Kind::List:
        for (const double value : constraint.values) {
            // The device's values are rounded to whole dpi (299.6 becomes 300); zero and negative
            // values are dropped.
            const int dpi = int(std::lround(value));
            if (dpi > 0)
                result << dpi;
        }
        std::sort(result.begin(), result.end());
        // Sorting first lets unique remove every repeat, such as 300 and 300.4, which both round
        // to 300.
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    case Constraint::Kind::Range:
        for (const int dpi : kUsual) {
            if (dpi >= constraint.minimum && dpi <= constraint.maximum && onStep(dpi, constraint))
                result << dpi;
        }
        // Only when no usual resolution fits: a range from 50 to 60 offers 50 and 60, and ends
        // that round to the same dpi give one entry.
        if (result.isEmpty()) {
            for (const double end : {constraint.minimum, constraint.maximum}) {
                const int dpi = int(std::lround(end));
                if (dpi > 0 && !result.contains(dpi))
                    result << dpi;
            }
        }
        return result;
    case Constraint::Kind::None:
        for (const int dpi : kUsual) {
            if (dpi <= kUsualWithoutConstraint)
                result << dpi;
        }
        return result;
    }
    return result;
}

int preselected(const QList<int>& offered)
{
    int best = -1;
    for (int i = 0; i < offered.size(); ++i) {
        // On a tie the strict comparison keeps the earlier entry, so {200, 400}, both 100 from
        // 300, preselects 200.
        if (best < 0 || std::abs(offered[i] - kPreferred) < std::abs(offered[best] - kPreferred))
            best = i;
    }
    return best;
}

} // namespace ResolutionChoice
