// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/pictures/ImageList.h"

bool ImageList::add(int index, Picture picture)
{
    // Number count() + 1 appends. Example: with two items, add(3, p) appends and add(4, p) returns
    // false.
    if (index < 1 || index > count() + 1)
        return false;
    m_items.insert(index - 1, std::move(picture));
    return true;
}

bool ImageList::remove(int index)
{
    if (index < 1 || index > count())
        return false;
    m_items.removeAt(index - 1);
    return true;
}

Picture ImageList::item(int index) const
{
    // Returns a copy. An out-of-range number gives a picture whose isEmpty() is true.
    if (index < 1 || index > count())
        return Picture::empty();
    return m_items.at(index - 1);
}

const Picture* ImageList::at(int index) const
{
    if (index < 1 || index > count())
        return nullptr;
    // The pointer refers to the item inside the list, not to a copy.
    return &m_items.at(index - 1);
}
