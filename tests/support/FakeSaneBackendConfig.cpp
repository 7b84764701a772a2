// SPDX-License-Identifier: GPL-2.0-or-later
#include "FakeSaneBackendConfig.h"

#include <QFile>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Succeeds only if the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The old values are read in the initialiser list, before the body replaces them, so the
// destructor can put them back.
FakeSaneBackendConfig::FakeSaneBackendConfig(const QByteArray& mode)
    : m_oldConfig(qgetenv("SANE_CONFIG_DIR"))
    , m_oldLibraryPath(qgetenv("LD_LIBRARY_PATH"))
{
    // Validity needs the temporary folder and both files; the environment is still changed when it
    // is invalid, and the destructor still restores it.
    m_valid = m_folder.isValid() && writeFile(m_folder.filePath(QStringLiteral("dll.conf")), "kaleoformfake\n")
        && writeFile(m_folder.filePath(QStringLiteral("kaleoformfake.conf")), mode + '\n');
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(m_folder.path()));
    // The library's dll backend looks for its drivers in LD_LIBRARY_PATH first.
    QByteArray libraryPath = KALEOFORM_FAKE_SANE_BACKEND_DIR;
    if (!m_oldLibraryPath.isEmpty())
        libraryPath += ':' + m_oldLibraryPath;
    qputenv("LD_LIBRARY_PATH", libraryPath);
}

FakeSaneBackendConfig::~FakeSaneBackendConfig()
{
    qputenv("SANE_CONFIG_DIR", m_oldConfig);
    // With no earlier value, LD_LIBRARY_PATH is removed, not left set to an empty string.
    if (m_oldLibraryPath.isEmpty())
        qunsetenv("LD_LIBRARY_PATH");
    else
        qputenv("LD_LIBRARY_PATH", m_oldLibraryPath);
}
