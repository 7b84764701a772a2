// SPDX-License-Identifier: GPL-2.0-or-later
#include <QtEndian>

#include <gtest/gtest.h>

#include "HostileMetafiles.h"
#include "platform/pictures/EmfFile.h"
#include "platform/pictures/EmfRecordLimit.h"

namespace {

// Result of walk: how many records were stepped over, and the type of the last one read.
struct Walk {
    qint64 records = 0;
    quint32 lastType = 0;
};

// Counts the records from the header to the end record.
Walk walk(const QByteArray& emf)
{
    Walk result;
    qsizetype at = 0;
    // Each record starts with a little-endian type and a byte size, so fewer than 8 remaining
    // bytes end the walk.
    while (emf.size() - at >= 8) {
        result.lastType = qFromLittleEndian<quint32>(emf.constData() + at);
        const quint32 size = qFromLittleEndian<quint32>(emf.constData() + at + 4);
        ++result.records;
        // Type 14 is taken as the end record. A size below 8 would never move past the record, so
        // it also stops the walk, after that record is counted.
        if (result.lastType == 14 || size < 8)
            break;
        at += size;
    }
    return result;
}

// Records a GDI comment of `bytes` bytes each would add, for the byte limit.
QByteArray withComments(int count, int bytes)
{
    // The last 20 bytes of the one-ellipse file are taken off as its end record, so the comments
    // go in before it and it is put back at the end.
    QByteArray emf = HostileMetafiles::emfEllipses(1, false);
    const QByteArray eof = emf.right(20);
    emf.chop(20);
    for (int i = 0; i < count; ++i) {
        QByteArray comment(bytes, '\0');
        qToLittleEndian<quint32>(70, comment.data());
        qToLittleEndian<quint32>(quint32(bytes), comment.data() + 4);
        // The third field holds the data size, which is the record less its 12 bytes of type, size
        // and this field. For example, 3 MB gives 3145728 - 12 = 3145716.
        qToLittleEndian<quint32>(quint32(bytes - 12), comment.data() + 8);
        emf.append(comment);
    }
    return emf + eof;
}

TEST(EmfRecordLimitTest, cuts_a_file_after_the_records_the_converter_may_get)
{
    const qint64 setUp = 6; // header, map mode, window and viewport extents, brush, selection
    // Four 3 MB comments make 12 MB, but only two fit within 8 MB. So the expected count is 6
    // set-up records + 1 ellipse + 2 comments + the end record = 10.
    const struct {
        const char* name;
        QByteArray emf;
        qint64 records; // the end record included
    } cases[] = {
        {"few records: unchanged", HostileMetafiles::emfEllipses(100, true), setUp + 100 + 1},
        {"60000 saved states: 50000 records", HostileMetafiles::emfSavedStates(60000), 50000 + 1},
        {"3 MB comments: two fit 8 MB", withComments(4, 3 * 1024 * 1024), setUp + 1 + 2 + 1},
        {"a bitmap claiming 30 million pixels: cut before it", HostileMetafiles::emfStretchedBitmap(QSize(6000, 5000)),
         setUp + 1},
        {"a bitmap of 20 million pixels: kept", HostileMetafiles::emfStretchedBitmap(QSize(5000, 4000)), setUp + 1 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray limited = EmfRecordLimit::limited(c.emf);
        const Walk records = walk(limited);
        EXPECT_EQ(records.records, c.records);
        EXPECT_EQ(records.lastType, 14u);
        // The header fields at bytes 48 and 52 must be rewritten to the cut file's byte size and
        // its record count.
        EXPECT_EQ(qFromLittleEndian<quint32>(limited.constData() + 48), quint32(limited.size()));
        EXPECT_EQ(qFromLittleEndian<quint32>(limited.constData() + 52), quint32(c.records));
        QString error;
        EXPECT_TRUE(EmfFile::read(limited, &error)) << error.toStdString();
        // When no records were cut, the output must equal the input byte for byte.
        if (records.records == walk(c.emf).records) {
            EXPECT_EQ(limited, c.emf);
        }
    }
}

// The records after the cut are not drawn: four million saved states took 2.4 s and 811 MB
// in the converter before anything was painted.
TEST(EmfRecordLimitTest, a_file_of_many_saved_states_draws_nothing_after_the_cut)
{
    QString error;
    const std::optional<EmfFile> few = EmfFile::read(HostileMetafiles::emfSavedStates(100), &error);
    const std::optional<EmfFile> many = EmfFile::read(HostileMetafiles::emfSavedStates(60000), &error);
    ASSERT_TRUE(few && many) << error.toStdString();

    const QImage drawn = few->render(QSize(120, 90));
    const QImage cut = many->render(QSize(120, 90));

    EXPECT_EQ(drawn.pixelColor(60, 45), QColor(200, 0, 0));
    // The centre stays white for 60000 states while 100 states leave it red.
    EXPECT_EQ(cut.pixelColor(60, 45), QColor(Qt::white));
}

} // namespace
