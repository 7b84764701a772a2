#pragma once

#include <QByteArrayView>
#include <QtEndian>

// Little-endian fields of the binary picture formats. The caller has checked that the field
// lies within `bytes`.
namespace LittleEndian {

inline quint16 u16(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

inline qint16 s16(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<qint16>(bytes.data() + offset);
}

inline quint32 u32(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

inline qint32 s32(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.data() + offset);
}

} // namespace LittleEndian
