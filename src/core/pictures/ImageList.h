// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>

#include "core/pictures/Picture.h"

// An ordered list of pictures numbered from 1, as the main window keeps each slot's loaded
// and turned copy. Item numbers outside the list are ignored: add() and remove() change
// nothing and return false, item() returns an empty picture.
class ImageList {
public:
    int count() const { return int(m_items.size()); }

    // Inserts at item number `index` (1 … count() + 1); the items from there on move up by one.
    bool add(int index, Picture picture);
    // Removes item `index` (1 … count()); the items after it move down by one.
    bool remove(int index);
    Picture item(int index) const;
    // Item `index` in place, or nullptr outside the list.
    const Picture* at(int index) const;
    void clear() { m_items.clear(); }

private:
    QList<Picture> m_items;
};
