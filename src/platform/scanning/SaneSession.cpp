// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/scanning/SaneSession.h"

#include <QElapsedTimer>
#include <QThread>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/scanning/SaneStatusText.h"
#include "platform/scanning/ScanBmpFile.h"
#include "platform/scanning/ScanLineFormat.h"

namespace {

constexpr SANE_Int kReadChunk = 64 * 1024;
constexpr qint64 kProgressIntervalMs = 30;
// How long a scan that ended early is left to settle before the device is told it is over,
// where the device does not show when its reader has begun to deliver.
constexpr qint64 kReaderSettleMs = 150;
// How long a scan that ended before any data came is given to deliver its first data.
constexpr int kReaderStartMs = 5000;

const QString kNoDevice = QStringLiteral("Es wurde kein Scanner gefunden.");
const QString kNoData = QStringLiteral("Das Gerät hat keine Bilddaten geliefert.");
const QString kUnknownForm
    = QStringLiteral("Das Gerät liefert das Bild in einer Form, die das Programm nicht verarbeiten kann.");
const QString kUnwritable = QStringLiteral("Die Bilddatei kann nicht geschrieben werden.");
const QString kBadLength = QStringLiteral("Das Gerät hat eine ungültige Menge an Bilddaten gemeldet.");

QString reasonFor(SANE_Status status)
{
    const QString reason = saneStatusReason(status);
    if (!reason.isEmpty())
        return reason;
    return QStringLiteral("Das Gerät meldet einen Fehler (%1).").arg(QString::fromUtf8(sane_strstatus(status)));
}

struct Option {
    SANE_Int index;
    const SANE_Option_Descriptor* descriptor;

    bool isUsable() const { return SANE_OPTION_IS_ACTIVE(descriptor->cap) && SANE_OPTION_IS_SETTABLE(descriptor->cap); }
};

// Options are looked up by name each time: setting one may rebuild the device's list.
std::optional<Option> findOption(SANE_Handle handle, const char* name)
{
    SANE_Int count = 0;
    if (sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return std::nullopt;
    for (SANE_Int index = 1; index < count; ++index) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle, index);
        if (descriptor && descriptor->name && std::strcmp(descriptor->name, name) == 0)
            return Option{index, descriptor};
    }
    return std::nullopt;
}

SANE_Status setOption(SANE_Handle handle, const Option& option, const QVariant& value)
{
    const SANE_Option_Descriptor& descriptor = *option.descriptor;
    switch (descriptor.type) {
    case SANE_TYPE_BOOL: {
        SANE_Bool flag = value.toBool() ? SANE_TRUE : SANE_FALSE;
        return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, &flag, nullptr);
    }
    case SANE_TYPE_INT:
    case SANE_TYPE_FIXED: {
        if (descriptor.size != SANE_Int(sizeof(SANE_Word)))
            return SANE_STATUS_UNSUPPORTED; // a list of numbers
        SANE_Word word = descriptor.type == SANE_TYPE_INT ? SANE_Word(value.toInt()) : SANE_FIX(value.toDouble());
        return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, &word, nullptr);
    }
    case SANE_TYPE_STRING: {
        const QByteArray text = value.toString().toUtf8();
        if (descriptor.size <= 0 || text.size() >= descriptor.size)
            return SANE_STATUS_INVAL;
        std::vector<char> buffer(std::size_t(descriptor.size), '\0');
        std::memcpy(buffer.data(), text.constData(), std::size_t(text.size()));
        return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
    }
    default:
        return SANE_STATUS_UNSUPPORTED;
    }
}

// The device's colour mode: the standard name, else one that says colour in its name.
std::optional<QString> colourMode(const Option& mode)
{
    const SANE_Option_Descriptor& descriptor = *mode.descriptor;
    if (descriptor.type != SANE_TYPE_STRING || descriptor.constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return std::nullopt;
    std::optional<QString> fallback;
    for (const SANE_String_Const* entry = descriptor.constraint.string_list; *entry; ++entry) {
        const QString name = QString::fromUtf8(*entry);
        if (name == QLatin1String(SANE_VALUE_SCAN_MODE_COLOR))
            return name;
        if (!fallback
            && (name.contains(QLatin1String("color"), Qt::CaseInsensitive)
                || name.contains(QLatin1String("colour"), Qt::CaseInsensitive)))
            fallback = name;
    }
    return fallback;
}

double toDots(const SANE_Option_Descriptor& descriptor, SANE_Word word)
{
    return descriptor.type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
}

ResolutionChoice::Constraint resolutionConstraint(const SANE_Option_Descriptor& descriptor)
{
    ResolutionChoice::Constraint constraint;
    switch (descriptor.constraint_type) {
    case SANE_CONSTRAINT_WORD_LIST: {
        constraint.kind = ResolutionChoice::Constraint::Kind::List;
        const SANE_Word* list = descriptor.constraint.word_list;
        for (SANE_Word i = 1; i <= list[0]; ++i)
            constraint.values << toDots(descriptor, list[i]);
        break;
    }
    case SANE_CONSTRAINT_RANGE: {
        constraint.kind = ResolutionChoice::Constraint::Kind::Range;
        const SANE_Range& range = *descriptor.constraint.range;
        constraint.minimum = toDots(descriptor, range.min);
        constraint.maximum = toDots(descriptor, range.max);
        constraint.step = toDots(descriptor, range.quant);
        break;
    }
    default:
        break;
    }
    return constraint;
}

std::optional<ScanLineFormat> lineFormat(const SANE_Parameters& parameters)
{
    ScanLineFormat format;
    switch (parameters.format) {
    case SANE_FRAME_GRAY:
        format.channels = ScanLineFormat::Channels::Gray;
        break;
    case SANE_FRAME_RGB:
        format.channels = ScanLineFormat::Channels::Rgb;
        break;
    default:
        return std::nullopt; // colours in separate passes, or not a picture at all
    }
    format.depth = parameters.depth;
    format.pixelsPerLine = parameters.pixels_per_line;
    format.bytesPerLine = parameters.bytes_per_line;
    if (!format.isSupported())
        return std::nullopt;
    return format;
}

// Reads the picture of a started scan into `file`, which is open. Returns the reason when it
// stops before the end; `delivered` tells whether the device gave any data at all.
QString readPicture(SANE_Handle handle, const SANE_Parameters& parameters, const ScanLineFormat& format,
                    ScanBmpFile& file, const std::atomic<bool>& cancel, const SaneSession::Progress& progress,
                    bool& delivered)
{
    std::vector<SANE_Byte> chunk(static_cast<std::size_t>(kReadChunk));
    std::vector<uchar> line(std::size_t(format.bytesPerLine));
    std::vector<uchar> bgr(std::size_t(format.pixelsPerLine) * 3);
    std::size_t filled = 0;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    progress(0, parameters.lines);
    for (;;) {
        if (cancel)
            return cancelledScanReason();
        SANE_Int length = 0;
        const SANE_Status status = sane_read(handle, chunk.data(), kReadChunk, &length);
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD)
            return reasonFor(status);
        // More than it was given room for, or less than nothing: nothing it says can be trusted.
        if (length < 0 || length > kReadChunk)
            return kBadLength;
        delivered = delivered || length > 0;
        for (SANE_Int used = 0; used < length;) {
            const std::size_t take = std::min(line.size() - filled, std::size_t(length - used));
            std::memcpy(line.data() + filled, chunk.data() + used, take);
            filled += take;
            used += SANE_Int(take);
            if (filled < line.size())
                break;
            format.toBgr(line.data(), bgr.data());
            if (!file.appendRow(bgr.data()))
                return kUnwritable;
            filled = 0;
        }
        if (sinceProgress.elapsed() >= kProgressIntervalMs) {
            progress(file.rows(), parameters.lines);
            sinceProgress.restart();
        }
    }
    if (!parameters.last_frame)
        return kUnknownForm;
    if (file.rows() == 0)
        return kNoData;
    progress(file.rows(), parameters.lines);
    return {};
}

// Waits until the device's reader has data ready for us, or has ended, as far as the device
// shows it through its select descriptor. False when it does not show it or does not get there
// in time.
bool waitForReaderData(SANE_Handle handle, int timeoutMs)
{
    SANE_Int descriptor = -1;
    if (sane_get_select_fd(handle, &descriptor) != SANE_STATUS_GOOD || descriptor < 0)
        return false;
    pollfd ready{descriptor, POLLIN, 0};
    int polled = 0;
    do {
        polled = poll(&ready, 1, timeoutMs);
    } while (polled < 0 && errno == EINTR);
    return polled > 0;
}

} // namespace

SaneSession::SaneSession()
{
    SANE_Int version = 0;
    m_startStatus = sane_init(&version, nullptr);
}

SaneSession::~SaneSession()
{
    close();
    if (m_startStatus == SANE_STATUS_GOOD)
        sane_exit();
}

QList<ScanDevice> SaneSession::devices(QString* reason)
{
    QList<ScanDevice> found;
    if (m_startStatus != SANE_STATUS_GOOD) {
        *reason = reasonFor(SANE_Status(m_startStatus));
        return found;
    }
    const SANE_Device** list = nullptr;
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        *reason = reasonFor(status);
        return found;
    }
    for (; list && *list; ++list) {
        const SANE_Device& device = **list;
        const QString label
            = QStringLiteral("%1 %2").arg(QString::fromUtf8(device.vendor), QString::fromUtf8(device.model));
        found << ScanDevice{QString::fromUtf8(device.name), label.trimmed()};
    }
    *reason = found.isEmpty() ? kNoDevice : QString();
    return found;
}

QString SaneSession::open(const QString& device, const QList<DeviceSetting>& settings,
                          std::optional<ResolutionChoice::Constraint>* resolution)
{
    close();
    resolution->reset();
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(device.toUtf8().constData(), &handle);
    if (status != SANE_STATUS_GOOD)
        return reasonFor(status);
    m_handle = handle;

    for (const DeviceSetting& setting : settings) {
        const std::optional<Option> option = findOption(handle, setting.name.constData());
        if (!option || !option->isUsable())
            return QStringLiteral("Das Gerät bietet die Einstellung „%1“ nicht an.")
                .arg(QString::fromUtf8(setting.name));
        if (const SANE_Status set = setOption(handle, *option, setting.value); set != SANE_STATUS_GOOD)
            return reasonFor(set);
    }

    if (const std::optional<Option> mode = findOption(handle, SANE_NAME_SCAN_MODE); mode && mode->isUsable()) {
        // A device without a colour mode scans as it can; its grey pictures become grey BMPs.
        if (const std::optional<QString> colour = colourMode(*mode)) {
            if (const SANE_Status set = setOption(handle, *mode, *colour); set != SANE_STATUS_GOOD)
                return reasonFor(set);
        }
    }

    if (const std::optional<Option> dpi = findOption(handle, SANE_NAME_SCAN_RESOLUTION); dpi && dpi->isUsable())
        *resolution = resolutionConstraint(*dpi->descriptor);
    return {};
}

QString SaneSession::scan(int dotsPerInch, const QString& path, const std::atomic<bool>& cancel,
                          const Progress& progress)
{
    if (!m_handle)
        return kNoDevice;
    SANE_Handle handle = m_handle;
    if (dotsPerInch > 0) {
        const std::optional<Option> dpi = findOption(handle, SANE_NAME_SCAN_RESOLUTION);
        if (dpi && dpi->isUsable()) {
            if (const SANE_Status set = setOption(handle, *dpi, dotsPerInch); set != SANE_STATUS_GOOD)
                return reasonFor(set);
        }
    }
    if (cancel)
        return cancelledScanReason();

    m_started.start();
    m_endedEarly = true;
    m_delivered = false;
    const SANE_Status started = sane_start(handle);
    if (started != SANE_STATUS_GOOD)
        return reasonFor(started);
    SANE_Parameters parameters{};
    const SANE_Status measured = sane_get_parameters(handle, &parameters);
    QString reason;
    if (measured != SANE_STATUS_GOOD) {
        reason = reasonFor(measured);
    } else if (const std::optional<ScanLineFormat> format = lineFormat(parameters); !format) {
        reason = kUnknownForm;
    } else {
        ScanBmpFile file(path, format->pixelsPerLine, dotsPerInch);
        if (!file.open())
            reason = kUnwritable;
        else
            reason = readPicture(handle, parameters, *format, file, cancel, progress, m_delivered);
        if (reason.isEmpty() && !file.finish())
            reason = kUnwritable;
        if (!reason.isEmpty())
            file.abandon();
    }
    m_endedEarly = !reason.isEmpty();
    return reason;
}

void SaneSession::endScan()
{
    if (!m_handle)
        return;
    // Many backends read the device on a thread of their own, which sane_cancel() stops
    // asynchronously. Stopped in its first moments, while it is still setting up (allocating
    // memory), it takes the allocator's lock with it and every thread that allocates from the
    // same heap later hangs (seen with the test backend when a fault comes with the first read,
    // more often the busier the machine). Once it has delivered data it waits for the pipe or
    // the device, where stopping it is harmless: a scan that ended before any data came waits
    // for the first, where the device shows it, and otherwise gives the reader a moment.
    if (m_endedEarly && !m_delivered && !waitForReaderData(m_handle, kReaderStartMs) && m_started.isValid()) {
        const qint64 left = kReaderSettleMs - m_started.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(left));
    }
    m_endedEarly = false;
    m_delivered = false;
    sane_cancel(m_handle);
}

void SaneSession::close()
{
    if (!m_handle)
        return;
    sane_close(m_handle);
    m_handle = nullptr;
}
