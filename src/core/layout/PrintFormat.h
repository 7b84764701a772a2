// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

// The nine print formats, numbered 1 to 9 like their option buttons Option1 … Option9.
namespace PrintFormat {

inline constexpr int kCount = 9;

enum class Group { Small, Large };

struct Info {
    int number;          // 1 … 9, the option button's number
    const char* caption; // the option button's caption, exactly as shown
    Group group;
    double widthCm; // the frame on the page: small formats upright, large ones across
    double heightCm;
};

inline constexpr std::array<Info, kCount> kFormats{{
    {1, "9cm x 9cm", Group::Small, 9, 9},
    {2, "9cm x 11cm", Group::Small, 9, 11},
    {3, "9cm x 13cm", Group::Small, 9, 13},
    {4, "10cm x10cm", Group::Small, 10, 10},
    {5, "10cm x 13cm", Group::Small, 10, 13},
    {6, "10cm x 15cm", Group::Large, 15, 10},
    {7, "13cm x 13cm", Group::Large, 13, 13},
    {8, "13cm x 18cm", Group::Large, 18, 13},
    {9, "7cm x 10cm", Group::Small, 7, 10},
}};

// Format numbers the rules name.
inline constexpr int k9x9 = 1;
inline constexpr int k9x11 = 2;
inline constexpr int k9x13 = 3;
inline constexpr int k10x10 = 4;
inline constexpr int k10x13 = 5;
inline constexpr int k10x15 = 6;
inline constexpr int k13x13 = 7;
inline constexpr int k13x18 = 8;
inline constexpr int k7x10 = 9;

constexpr const Info& info(int number)
{
    return kFormats.at(std::size_t(number - 1));
}
constexpr bool isSmall(int number)
{
    return info(number).group == Group::Small;
}
constexpr bool isLarge(int number)
{
    return info(number).group == Group::Large;
}
inline QString caption(int number)
{
    return QString::fromUtf8(info(number).caption);
}

} // namespace PrintFormat
