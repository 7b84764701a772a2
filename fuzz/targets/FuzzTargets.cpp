// SPDX-License-Identifier: GPL-2.0-or-later
#include "FuzzTargets.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

#include "app/MainWindowLayout.h"
#include "app/WindowPlacement.h"
#include "core/scanning/Module2.h"
#include "core/settings/SettingsRecord.h"
#include "core/units/TwipsRect.h"
#include "platform/pictures/EmfFile.h"
#include "platform/pictures/LittleEndian.h"
#include "platform/pictures/PictureFile.h"
#include "platform/pictures/WmfFile.h"

namespace FuzzTargets {
namespace {

using LittleEndian::appendU16;
using LittleEndian::appendU32;

// Size every metafile is drawn at; drawsSmall accepts only this exact size or a null image.
const QSize kSmall(160, 120);

// Shrinks to fit 1200 x 1200 keeping the aspect ratio, so 6000 x 4000 becomes 1200 x 800, while
// 800 x 600 stays as it is.
QSize reduceTo1200(QSize natural)
{
    return natural.width() > 1200 || natural.height() > 1200 ? natural.scaled(1200, 1200, Qt::KeepAspectRatio)
                                                             : natural;
}

QByteArray bytesOf(QByteArrayView input)
{
    return QByteArray(input.data(), input.size());
}

// A standard WMF header of 1440 units per inch (placeable), a 2000 x 1500 window, the records
// and an end record.
QByteArray asWmfRecords(QByteArrayView records)
{
    // Wraps bare records so the reader gets past the header and exercises the record parser
    // itself.
    QByteArray file;
    appendU32(file, 0x9AC6CDD7);
    appendU16(file, 0);
    for (const int value : {0, 0, 2000, 1500, 1440})
        appendU16(file, value);
    appendU32(file, 0);
    appendU16(file, 0); // checksum, not checked
    for (const int value : {1, 9, 0x0300})
        appendU16(file, value);
    // File size in 16-bit words: the 18 header bytes after the placeable part, the records and the
    // 6-byte end record; 10 bytes of records give (18 + 10 + 6) / 2 = 17.
    appendU32(file, (18 + records.size() + 6) / 2);
    appendU16(file, 16); // objects
    appendU32(file, 0);
    appendU16(file, 0);
    file.append(records.data(), records.size());
    appendU32(file, 3);
    appendU16(file, 0);
    return file;
}

// An EMF header record (1000 x 750 pixels, 10 x 7.5 inches), the records and an end record.
QByteArray asEmfRecords(QByteArrayView records)
{
    QByteArray file;
    appendU32(file, 1);
    appendU32(file, 88);
    for (const int value : {0, 0, 999, 749, 0, 0, 25400, 19050})
        appendU32(file, value);
    appendU32(file, 0x464D4520);
    appendU32(file, 0x10000);
    // Total bytes: the 88-byte header record built here, the records and the 20-byte end record
    // appended below.
    appendU32(file, 88 + records.size() + 20);
    appendU32(file, 0);  // records, not checked
    appendU32(file, 16); // handles, reserved
    for (int i = 0; i < 3; ++i)
        appendU32(file, 0);
    for (const int value : {1024, 768, 320, 240})
        appendU32(file, value);
    file.append(records.data(), records.size());
    for (const int value : {14, 20, 0, 16, 20})
        appendU32(file, value);
    return file;
}

template <typename Metafile> bool drawsSmall(const Metafile& metafile)
{
    const QImage image = metafile.render(kSmall);
    return image.isNull() || image.size() == kSmall;
}

} // namespace

bool pictureFile(QByteArrayView input)
{
    // Static, so the folder lasts for the whole run; every input overwrites the same file through
    // Truncate.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input"));
    QFile file(path);
    // If the file cannot be written, nothing was tested, so the input counts as passing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    file.write(input.data(), input.size());
    file.close();
    for (const PictureLoadResult& result : {loadPicture(path), loadPicture(path, reduceTo1200)}) {
        // Exactly one of picture and error must be set; a picture whose image is null also fails.
        if (result.picture.has_value() == !result.error.isEmpty())
            return false;
        if (result.picture && result.picture->image.isNull())
            return false;
    }
    return true;
}

bool wmfPlayer(QByteArrayView input)
{
    QString error;
    // Tries the input as a whole file first; a refusal must carry error text, and only then is it
    // wrapped as bare records and read again.
    if (const std::optional<WmfFile> whole = WmfFile::read(bytesOf(input), &error))
        return drawsSmall(*whole);
    if (error.isEmpty())
        return false;
    const std::optional<WmfFile> records = WmfFile::read(asWmfRecords(input), &error);
    return !records || drawsSmall(*records);
}

bool emfFile(QByteArrayView input)
{
    // The raw bytes come first, then the wrapped ones; the first that reads decides, and if both
    // are refused with text the input passes.
    for (const QByteArray& bytes : {bytesOf(input), asEmfRecords(input)}) {
        QString error;
        const std::optional<EmfFile> emf = EmfFile::read(bytes, &error);
        if (!emf) {
            if (error.isEmpty())
                return false;
            continue;
        }
        return drawsSmall(*emf);
    }
    return true;
}

bool settingsRecord(QByteArrayView input)
{
    const QByteArray bytes = bytesOf(input);
    const SettingsReadResult read = SettingsCodec::decode(bytes);
    // The decoder must report between 0 and 12 option bytes read.
    if (read.optionBytesRead < 0 || read.optionBytesRead > 12)
        return false;
    // Once a whole record is present, encoding what was decoded must give back its first kSize
    // bytes unchanged.
    if (bytes.size() >= SettingsRecord::kSize
        && SettingsCodec::encode(read.record) != bytes.left(SettingsRecord::kSize))
        return false;
    if (!read.placeUsable)
        return true;
    const SettingsRecord& r = read.record;
    // The negated comparisons also reject NaN sizes.
    if (!std::isfinite(r.left) || !std::isfinite(r.top) || !(r.width > 0) || !(r.height > 0))
        return false;
    // As the main window applies it: at least its smallest size, then onto a screen.
    const QList<QRect> screens = {QRect(0, 0, 1280, 1000), QRect(1280, 0, 1920, 1050)};
    const MainWindowLayout::WindowSize size = MainWindowLayout::enforceMinimumSize({r.width, r.height});
    const QRect stored = TwipsRect{r.left, r.top, size.width, size.height}.toPixels();
    const QRect placed = WindowPlacement::fitOnScreen(stored, screens, screens[0]);
    // After the minimum size and fitting, the window must lie wholly on one of the two screens.
    return screens[0].contains(placed) || screens[1].contains(placed);
}

bool bmpNormaliser(QByteArrayView input)
{
    QByteArray in = bytesOf(input);
    QByteArray out;
    QBuffer source(&in);
    QBuffer destination(&out);
    source.open(QIODevice::ReadOnly);
    destination.open(QIODevice::WriteOnly);
    const Module2::Refusal refusal = Module2::convert(source, destination);
    if (refusal != Module2::Refusal::None) {
        // A refusal must write nothing and have text; a conversion must be 84 bytes shorter, with
        // its bytes from 54 on equal to the input's from 138 on.
        if (!out.isEmpty() || Module2::refusalText(refusal).isEmpty())
            return false;
    } else if (out.size() != in.size() - 84 || out.mid(54) != in.mid(138)) {
        return false;
    }
    // For any first three Latin-1 characters, the result must lie in 0 to 255.
    const int byte = Module2::HexPairToByte(QString::fromLatin1(input.data(), std::min<qsizetype>(input.size(), 3)));
    return byte >= 0 && byte <= 255;
}

} // namespace FuzzTargets
