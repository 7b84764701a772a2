// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

// Little-endian fields of the binary picture formats: read at an offset the caller has checked
// lies within `bytes`, or appended to a file being written.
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

inline void appendU16(QByteArray& bytes, quint16 value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, 2);
}

inline void appendU32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

} // namespace LittleEndian
