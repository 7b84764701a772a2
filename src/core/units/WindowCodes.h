// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The main window's `fehler`: which notice the message window shows. The number stays in an
// int member that the windows read and write, so these are plain named values.
namespace MessageCode {
enum : int {
    None = 0,
    PageFull = 1,           // the page has no room for another picture
    NoClipboardPicture = 2, // the clipboard holds no picture
};
} // namespace MessageCode

// The main window's `Status`: which title line the progress window shows.
namespace ProgressTitle {
enum : int {
    LoadingPicture = 2, // a picture is being loaded and turned
    PassportPhotos = 3, // the passport photos are being made
};
} // namespace ProgressTitle
