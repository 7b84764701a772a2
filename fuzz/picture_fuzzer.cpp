#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "PictureFile.h"

// Feeds arbitrary bytes to the picture loader as a file, decoded both at its natural size
// and reduced as the open dialog does. Every input must end in a picture or an error.
namespace {

// Both live until the process ends: destroying Qt's application object from an exit handler,
// after the fuzzer's own shutdown, crashes.
QGuiApplication* application = nullptr;
QTemporaryDir* folder = nullptr;

QSize reduceTo1200(QSize natural)
{
    return natural.width() > 1200 || natural.height() > 1200 ? natural.scaled(1200, 1200, Qt::KeepAspectRatio)
                                                             : natural;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("input"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    for (const PictureLoadResult& result : {loadPicture(path), loadPicture(path, reduceTo1200)}) {
        if (result.picture.has_value() == !result.error.isEmpty())
            __builtin_trap();
    }
    return 0;
}
