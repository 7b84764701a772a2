// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/pictures/Clipboard.h"

// A clipboard of the test's own: it holds what the test put there, nothing else.
class FakeClipboard : public Clipboard {
public:
    bool hasPicture() const override { return !m_picture.isEmpty(); }
    Picture picture() const override { return m_picture; }
    void clear() override { m_picture = Picture::empty(); }
    void put(const Picture& picture) override { m_picture = picture; }

private:
    Picture m_picture = Picture::empty();
};
