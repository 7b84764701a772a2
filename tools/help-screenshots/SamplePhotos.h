// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Holiday photos for the manual's screenshots, painted by the program itself: a beach, a
// mountain lake, a lighthouse and a flower meadow, as JPEG files.
namespace SamplePhotos {

// Writes the photos into `folder` and returns their paths, in the order named above.
QStringList write(const QString& folder);

// Writes a painted portrait for passport photos into `folder` and returns its path.
QString writePortrait(const QString& folder);

} // namespace SamplePhotos
