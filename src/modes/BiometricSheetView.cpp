// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/BiometricSheetView.h"

#include <QPainter>
#include <QTransform>

#include "core/modes/BiometricSheet.h"
#include "modes/PictureParts.h"

namespace {

// The sheet preview counts as a printer that reaches the whole sheet.
const BiometricSheet::Grid& previewGrid()
{
    // Built once on first use and shared by every view: the grid of an A4 sheet as if printed to
    // its edges.
    static const BiometricSheet::Grid grid = BiometricSheet::grid(BiometricSheet::a4Sheet());
    return grid;
}

} // namespace

BiometricSheetView::BiometricSheetView(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BiometricSheetView::showPart(const QImage& image, const QRectF& part)
{
    m_image = image;
    m_part = part;
    // Dropping the cached photo makes the next paint scale the new part afresh.
    m_photo = QPixmap();
    update();
}

int BiometricSheetView::photoCount() const
{
    return int(previewGrid().photos.size());
}

void BiometricSheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRectF sheet = BiometricSheet::a4Sheet();
    const QTransform onScreen = QTransform::fromScale(width() / sheet.width(), height() / sheet.height());

    const BiometricSheet::Grid& grid = previewGrid();
    if (!m_image.isNull() && !grid.photos.empty()) {
        // Every photo is taken to be the size of the first one. The size is in device pixels, so
        // the copy stays sharp on high-density screens.
        const QSize photoSize = onScreen.mapRect(grid.photos.front()).size().toSize() * devicePixelRatioF();
        // The part is rescaled only when it has changed, or when the widget's size or pixel ratio
        // has changed the photo's pixel size.
        if (m_photo.isNull() || m_photo.size() != photoSize) {
            const QImage part = m_image.copy(PictureParts::inPixels(m_image, m_part).toRect());
            m_photo = QPixmap::fromImage(part.scaled(photoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_photo.setDevicePixelRatio(devicePixelRatioF());
        }
        for (const QRectF& photo : grid.photos)
            painter.drawPixmap(onScreen.mapRect(photo), m_photo, QRectF(m_photo.rect()));
    }
    // A width-0 pen is cosmetic, so the cut lines stay one pixel wide at any scale. They are drawn
    // after the photos so that they lie over them.
    painter.setPen(QPen(QColor(160, 160, 160), 0));
    for (const QLineF& cut : grid.cutLines)
        painter.drawLine(onScreen.map(cut));
}
