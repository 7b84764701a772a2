#include "TestPictures.h"

#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

namespace TestPictures {

QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0x00ffffffu);
    }
    return image;
}

QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    return image;
}

bool write(const QImage& image, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    if (QByteArray(format) == "jpeg")
        writer.setQuality(90);
    return writer.write(image);
}

} // namespace TestPictures
