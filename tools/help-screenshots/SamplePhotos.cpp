// SPDX-License-Identifier: GPL-2.0-or-later
#include "SamplePhotos.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace SamplePhotos {

namespace {

void sky(QPainter& p, QRectF area, QColor top, QColor horizon)
{
    // The gradient runs from the top edge of area to its bottom edge; it paints the sea, lake,
    // grass and wall as well as the skies.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, horizon);
    p.fillRect(area, gradient);
}

QImage beach()
{
    QImage image(1800, 1200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 1800, 640), QColor(40, 110, 200), QColor(170, 215, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QPointF(1350, 230), 110, 110);
    sky(p, QRectF(0, 640, 1800, 260), QColor(20, 90, 150), QColor(60, 160, 190));
    p.setPen(QPen(QColor(230, 245, 250), 6));
    // Dash rows lie at y 690, 735, … 870; a row whose y / 45 is odd starts 120 px in (690 / 45 =
    // 15), so neighbouring rows stagger.
    for (int y = 690; y < 900; y += 45)
        for (int x = (y / 45 % 2) * 120; x < 1800; x += 240)
            p.drawLine(x, y, x + 90, y);
    QPainterPath sand;
    sand.moveTo(0, 860);
    sand.cubicTo(500, 820, 1200, 930, 1800, 880);
    sand.lineTo(1800, 1200);
    sand.lineTo(0, 1200);
    p.setPen(Qt::NoPen);
    p.fillPath(sand, QColor(236, 208, 150));
    // A parasol and its shadow.
    p.setBrush(QColor(120, 90, 60, 70));
    p.drawEllipse(QPointF(520, 1080), 190, 40);
    p.setPen(QPen(QColor(90, 70, 50), 10));
    // The pole is drawn before the canopy, which covers its top end.
    p.drawLine(500, 820, 520, 1075);
    p.setPen(Qt::NoPen);
    QPainterPath parasol;
    parasol.moveTo(320, 860);
    // A quadratic curve reaches only halfway to its control point: at its middle, 0.25 × 860 + 0.5
    // × 660 + 0.25 × 860 = 760, so the canopy peaks at y 760.
    parasol.quadTo(500, 660, 680, 860);
    parasol.closeSubpath();
    p.fillPath(parasol, QColor(220, 60, 60));
    return image;
}

QImage mountains()
{
    QImage image(1800, 1350, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Painted back to front: sky, far range, snow on its peak at (820, 250), near hills, lake,
    // shore.
    sky(p, QRectF(0, 0, 1800, 800), QColor(90, 150, 220), QColor(215, 230, 245));
    p.setPen(Qt::NoPen);
    const QPolygonF far{{0, 800},    {300, 380},  {520, 560},  {820, 250},
                        {1150, 600}, {1400, 400}, {1800, 700}, {1800, 800}};
    p.setBrush(QColor(110, 120, 150));
    p.drawPolygon(far);
    const QPolygonF snow{{720, 390}, {820, 250}, {930, 400}, {860, 370}, {800, 410}};
    p.setBrush(QColor(250, 250, 255));
    p.drawPolygon(snow);
    const QPolygonF near{{0, 850},    {250, 600},  {600, 820},  {1000, 560},
                         {1450, 860}, {1800, 650}, {1800, 900}, {0, 900}};
    p.setBrush(QColor(60, 110, 70));
    p.drawPolygon(near);
    // The lake starts at 880, above the near hills' bottom edge at 900, so it covers their last 20
    // px and gives a straight shoreline.
    sky(p, QRectF(0, 880, 1800, 470), QColor(70, 130, 170), QColor(30, 70, 110));
    p.setBrush(QColor(40, 90, 55));
    p.drawRect(QRectF(0, 1250, 1800, 100));
    return image;
}

QImage lighthouse()
{
    QImage image(1200, 1600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 1200, 1150), QColor(250, 170, 90), QColor(255, 225, 170));
    sky(p, QRectF(0, 1150, 1200, 450), QColor(40, 80, 130), QColor(20, 40, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 55, 50));
    p.drawEllipse(QRectF(250, 1220, 700, 220));
    // The tower in red and white rings, narrowing upwards.
    const double bottom = 1300, top = 450;
    const int rings = 6;
    for (int i = 0; i < rings; ++i) {
        // Each of the six rings covers a sixth of the 850 px from 1300 up to 450 and is 70 / 6 px
        // narrower than the one below; widths are stretched by 1.4, so the base spans 600 ± 133
        // and the top 600 ± 84.
        const double y0 = bottom - (bottom - top) * i / rings;
        const double y1 = bottom - (bottom - top) * (i + 1) / rings;
        const double w0 = 190 - 70.0 * i / rings, w1 = 190 - 70.0 * (i + 1) / rings;
        const QPolygonF ring{
            {600 - w0 / 2 * 1.4, y0}, {600 + w0 / 2 * 1.4, y0}, {600 + w1 / 2 * 1.4, y1}, {600 - w1 / 2 * 1.4, y1}};
        // Counting from the bottom, even rings are red and odd ones white.
        p.setBrush(i % 2 ? QColor(250, 250, 245) : QColor(200, 40, 40));
        p.drawPolygon(ring);
    }
    p.setBrush(QColor(40, 40, 40));
    // The lantern housing sits on the tower's top at 450 and is 160 px wide, close to the top
    // ring's 168.
    p.drawRect(QRectF(520, 370, 160, 80));
    p.setBrush(QColor(255, 240, 160));
    p.drawRect(QRectF(540, 385, 120, 50));
    p.setBrush(QColor(200, 40, 40));
    p.drawPolygon(QPolygonF{{500, 370}, {700, 370}, {600, 290}});
    return image;
}

QImage meadow()
{
    QImage image(1200, 1600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 1200, 500), QColor(120, 180, 240), QColor(220, 240, 255));
    sky(p, QRectF(0, 500, 1200, 1100), QColor(110, 170, 70), QColor(50, 120, 40));
    // A fixed seed places the flowers the same way on every run.
    QRandomGenerator random(7);
    const QColor colours[] = {QColor(240, 200, 40), QColor(230, 80, 120), QColor(250, 250, 250), QColor(150, 90, 220)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const double y = 540 + random.bounded(1060);
        // Flowers grow towards the bottom so they look nearer: y 540 gives a size of about 9.1, y
        // 1599 about 39.4.
        const double size = 8 + (y - 500) / 35;
        const double x = random.bounded(1200);
        p.setBrush(colours[i % 4]);
        for (int leaf = 0; leaf < 5; ++leaf) {
            // Five petals 72° apart, each at distance size from the centre; the orange disc drawn
            // next covers their inner ends.
            const double angle = leaf * 2 * M_PI / 5;
            p.drawEllipse(QPointF(x + std::cos(angle) * size, y + std::sin(angle) * size), size * 0.8, size * 0.8);
        }
        p.setBrush(QColor(250, 170, 30));
        p.drawEllipse(QPointF(x, y), size * 0.6, size * 0.6);
    }
    return image;
}

// Someone in front of a plain light wall, upright, with room around the head as a photo taken
// for passport pictures has.
QImage portrait()
{
    QImage image(1200, 1600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The wall gradient fills the whole image, so no pixel is left unpainted.
    sky(p, QRectF(0, 0, 1200, 1600), QColor(232, 236, 240), QColor(212, 218, 224));
    p.setPen(Qt::NoPen);
    // Shoulders and neck.
    QPainterPath shoulders;
    shoulders.moveTo(150, 1600);
    shoulders.cubicTo(180, 1300, 380, 1240, 600, 1240);
    shoulders.cubicTo(820, 1240, 1020, 1300, 1050, 1600);
    shoulders.closeSubpath();
    p.fillPath(shoulders, QColor(50, 70, 110));
    p.fillRect(QRectF(530, 1080, 140, 190), QColor(214, 170, 140));
    // Hair behind, face, hair on top.
    p.setBrush(QColor(80, 55, 35));
    // The hair ellipse reaches up to y 430, above the face's top at 560, and is 40 px wider on
    // each side, so the hair frames the face.
    p.drawEllipse(QPointF(600, 760), 250, 330);
    p.setBrush(QColor(226, 184, 152));
    p.drawEllipse(QPointF(600, 840), 210, 280);
    p.setBrush(QColor(80, 55, 35));
    QPainterPath fringe;
    fringe.moveTo(380, 760);
    fringe.cubicTo(400, 480, 800, 480, 820, 760);
    // The second curve returns to the start, so the fringe is the band between an upper and a
    // lower arch.
    fringe.cubicTo(760, 620, 470, 620, 380, 760);
    p.fillPath(fringe, QColor(80, 55, 35));
    // Eyes, nose and mouth.
    for (const double x : {520.0, 680.0}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 810), 34, 18);
        p.setBrush(QColor(60, 90, 120));
        p.drawEllipse(QPointF(x, 810), 14, 14);
    }
    // The pen set here draws both the nose line and the mouth line.
    p.setPen(QPen(QColor(170, 120, 100), 6));
    p.drawLine(QPointF(600, 840), QPointF(590, 930));
    p.drawLine(QPointF(555, 990), QPointF(645, 990));
    return image;
}

} // namespace

QString writePortrait(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("portraet.jpg"));
    // Saved as JPEG at quality 90, the same as the holiday photos.
    portrait().save(path, "JPEG", 90);
    return path;
}

QStringList write(const QString& folder)
{
    // The order of this table is the order of the returned paths; each entry pairs a file name
    // with the function that paints it.
    const struct {
        const char* name;
        QImage (*paint)();
    } photos[] = {
        {"strand.jpg", beach}, {"berge.jpg", mountains}, {"leuchtturm.jpg", lighthouse}, {"blumenwiese.jpg", meadow}};
    QStringList paths;
    for (const auto& photo : photos) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(photo.name));
        photo.paint().save(path, "JPEG", 90);
        paths.append(path);
    }
    return paths;
}

} // namespace SamplePhotos
