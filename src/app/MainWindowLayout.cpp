// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/MainWindowLayout.h"

namespace MainWindowLayout {
namespace {

// Distances in twips: the panel's side margin, the gap between buttons and the wider gap between
// the navigation buttons.
constexpr double kMargin = 120;
constexpr double kGap = 105;
constexpr double kNavigationGap = 825;

} // namespace

// A width too small is raised to kMinimumWidth, but a height too small becomes kHeightWhenTooLow,
// not the minimum itself.
WindowSize enforceMinimumSize(WindowSize requested)
{
    WindowSize size = requested;
    if (size.width < kMinimumWidth)
        size.width = kMinimumWidth;
    if (size.height < kMinimumHeight)
        size.height = kHeightWhenTooLow;
    return size;
}

// Both frames get the window height less 800. The data frame gets two thirds of the width less
// 360; for example, width 9360 gives frame2 at 120 with width 6000, and frame1 at 6240 with width
// 2920.
Frames layoutFrames(WindowSize window)
{
    Frames frames;
    const double frameHeight = window.height - 800;
    const double dataWidth = (window.width - 360) / 3 * 2;
    frames.frame2 = {kMargin, 0, dataWidth, frameHeight};
    frames.frame1 = {dataWidth + 240, 0, window.width - dataWidth - 440, frameHeight};
    return frames;
}

// The designed positions and sizes, in twips, from which layoutDataPanel starts.
DataPanel DataPanel::design()
{
    DataPanel panel;
    panel.label1 = {120, 240, 4215, 375};
    panel.text1 = {120, 600, 4215, 285};
    panel.command1 = {120, 960, 975, 855};
    panel.command2 = {1200, 960, 975, 855};
    panel.command9 = {2280, 960, 975, 855};
    panel.command4 = {3360, 960, 975, 855};
    panel.frame3 = {120, 1920, 2415, 1455};
    panel.picture9 = {2640, 2040, 1695, 1335};
    panel.picture2 = {0, 0, 1695, 975};
    panel.frame4 = {120, 3480, 4215, 1935};
    panel.command5 = {120, 5520, 1695, 855};
    panel.command6 = {2640, 5520, 1695, 855};
    panel.command7 = {120, 6480, 2055, 495};
    panel.command8 = {2280, 6480, 2055, 495};
    return panel;
}

// Widths follow the panel width W; the lower controls are placed from the bottom of height H
// upwards. For example, W 4455 gives b = (4455 - 555) / 4 = 975 and n = (4455 - 1065) / 2 = 1695,
// the designed sizes.
DataPanel layoutDataPanel(const DataPanel& current, double W, double H)
{
    DataPanel p = current;
    const double b = (W - 240 - 315) / 4;
    const double n = (W - 240 - kNavigationGap) / 2;

    p.label1.width = W - 240;
    p.text1.width = W - 240;
    p.command1.width = b;
    p.command2.left = kMargin + b + kGap;
    p.command2.width = b;
    p.command9.left = kMargin + 2 * b + 2 * kGap;
    p.command9.width = b;
    p.command4.left = 3 * b + kMargin + 3 * kGap;
    p.command4.width = b;
    p.command5.width = n;
    p.command6.left = n + kMargin + kNavigationGap;
    p.command6.width = n;
    p.command7.width = (W - 240) / 2;
    p.picture9.width = W - 240 - kGap - p.frame3.width;
    // Only heights and command1's top enter here, so the tops moved below do not change the
    // result.
    p.picture9.height
        = H - p.command1.top - p.command1.height - p.command5.height - p.command7.height - p.frame4.height - 5 * kGap;
    // The bottom row sits one margin above H; the navigation row sits one gap above it, and frame4
    // sits one gap above that.
    p.command7.top = H - p.command7.height - kMargin;
    p.command6.top = H - p.command6.height - p.command7.height - kMargin - kGap;
    p.command5.top = p.command6.top;
    p.frame4.width = W - 240;
    p.frame4.top = p.command6.top - kGap - p.frame4.height;
    p.frame3.height = p.picture9.height;
    p.command8.width = p.command7.width;
    p.command8.top = p.command7.top;
    p.command8.left = W / 2;
    return p;
}

// Fits a box with the picture's proportions into W by H and centres it. For example, W 3000, H
// 1500, sides 3 and 2: 3000 / 3 * 2 = 2000 exceeds 1500, so the width becomes 2250 at left 375.
TwipsRect fitCurrentPictureBox(double W, double H, double longSide, double shortSide)
{
    // A square picture takes the smaller of W and H on both sides.
    if (longSide == shortSide) {
        if (W > H)
            return {W / 2 - H / 2, 0, H, H};
        return {0, H / 2 - W / 2, W, W};
    }
    if (W / longSide * shortSide > H) {
        const double width = H / shortSide * longSide;
        return {W / 2 - width / 2, 0, width, H};
    }
    const double height = W / longSide * shortSide;
    return {0, H / 2 - height / 2, W, height};
}

TwipsRect fitPagePreview(double frameWidth, double frameHeight)
{
    TwipsRect page;
    // A frame narrower than the page's proportion is bound by its width, otherwise by its height.
    // The page is then centred, with its top shifted 60 twips down.
    if (frameWidth / frameHeight < kPageProportion) {
        page.width = frameWidth - 240;
        page.height = page.width / kPageProportion;
    } else {
        page.height = frameHeight - 340;
        page.width = page.height * kPageProportion;
    }
    page.top = (frameHeight - page.height) / 2 + 60;
    page.left = (frameWidth - page.width) / 2;
    return page;
}

} // namespace MainWindowLayout
