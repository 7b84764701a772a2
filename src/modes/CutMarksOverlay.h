// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineF>
#include <QWidget>

#include <vector>

// A see-through layer over a preview page that draws cut marks as thin black lines, given in
// twips from the layer's top-left corner. It takes no mouse input, so the page beneath it
// behaves as without it. Owned by its parent widget.
class CutMarksOverlay : public QWidget {
public:
    explicit CutMarksOverlay(QWidget* parent);

    // No lines: nothing drawn.
    void setMarks(std::vector<QLineF> twips);
    const std::vector<QLineF>& marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QLineF> m_marks;
};
