// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPainter>

#include <cstddef>
#include <utility>
#include <vector>

// The device context states a metafile's SaveDC records saved, each with a save of the
// painter. At most 1000 are kept: a file may save without end, and further saves are ignored.
// The painter saves of states never restored are undone when the stack goes, so the painter
// must outlive it.
template <typename State> class MetafileSavedStates {
public:
    explicit MetafileSavedStates(QPainter& painter)
        : m_painter(painter)
    {
    }
    ~MetafileSavedStates()
    {
        while (!m_saved.empty()) {
            m_saved.pop_back();
            m_painter.restore();
        }
    }
    MetafileSavedStates(const MetafileSavedStates&) = delete;
    MetafileSavedStates& operator=(const MetafileSavedStates&) = delete;

    void save(const State& state)
    {
        if (m_saved.size() >= kMostStates)
            return;
        m_saved.push_back(state);
        m_painter.save();
    }

    // A negative number goes back that many saved states; a positive one to the state that
    // SaveDC numbered so (the first save is 1). Any other number leaves `state` as it is.
    void restore(qint32 which, State& state)
    {
        const qint64 depth = qint64(m_saved.size());
        const qint64 keep = which < 0 ? depth + which : qint64(which) - 1;
        if (which == 0 || keep < 0 || keep >= depth)
            return;
        while (qint64(m_saved.size()) > keep) {
            state = std::move(m_saved.back());
            m_saved.pop_back();
            m_painter.restore();
        }
    }

private:
    static constexpr std::size_t kMostStates = 1000;

    QPainter& m_painter;
    std::vector<State> m_saved;
};
