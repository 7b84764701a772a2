// SPDX-License-Identifier: GPL-2.0-or-later
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

#include "FuzzTargets.h"
#include "platform/pictures/JpegDecoderMemory.h"

// One libFuzzer target: KALEOFORM_FUZZ_TARGET names the function of FuzzTargets it feeds.
// A broken promise stops the fuzzer like a crash, so the input is kept as an artefact.
namespace {

// Lives until the process ends: destroying Qt's application object from an exit handler,
// after the fuzzer's own shutdown, crashes.
QGuiApplication* application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    JpegDecoderMemory::keepWithinAllocationLimit();
    application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzTargets::KALEOFORM_FUZZ_TARGET(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))))
        __builtin_trap();
    return 0;
}
