// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A private configuration of the scanner library whose only driver is our misbehaving fake
// (FakeSaneBackend.cpp), set in this process's environment for the scan helpers it starts, as
// long as the object lives; the environment is put back afterwards.
class FakeSaneBackendConfig {
public:
    // `mode`: how the fake misbehaves (see FakeSaneBackend.cpp), for example "hang-start".
    explicit FakeSaneBackendConfig(const QByteArray& mode);
    ~FakeSaneBackendConfig();

    FakeSaneBackendConfig(const FakeSaneBackendConfig&) = delete;
    FakeSaneBackendConfig& operator=(const FakeSaneBackendConfig&) = delete;

    bool isValid() const { return m_valid; }

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
    QByteArray m_oldConfig;
    QByteArray m_oldLibraryPath;
};
