// SPDX-License-Identifier: GPL-2.0-or-later
// A scanner driver of our own for the fault tests of the scan helper, loaded by the scanner
// library's dll backend as "kaleoformfake" (dll.conf of a test's private configuration, the
// library's folder in LD_LIBRARY_PATH). It offers one device, "kaleoformfake:0", with a small
// colour picture at 75 dpi, and misbehaves as the first word of kaleoformfake.conf in
// SANE_CONFIG_DIR says:
//
//   normal             delivers the picture
//   hang-devices       never returns from listing the devices
//   hang-start         never returns from starting a scan
//   stall-read         delivers a few lines, then never returns from reading
//   hang-after-cancel  delivers its lines slowly and never returns from being told a scan is over
//   crash-read         crashes (SIGSEGV) in the middle of reading
//   garbage-length     says it delivered more bytes than it was given room for

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

constexpr SANE_Int kWidth = 20;
constexpr SANE_Int kLines = 40;
constexpr SANE_Int kBytesPerLine = kWidth * 3;
constexpr SANE_Int kStallAfterLines = 5;
constexpr useconds_t kSlowLineMicroseconds = 50000;

std::string mode = "normal";
SANE_Int deliveredBytes = 0;
bool scanning = false;

SANE_Device device = {"kaleoformfake:0", "Kaleoform", "Prüfgerät", "flatbed scanner"};
const SANE_Device* deviceList[] = {&device, nullptr};

SANE_Word resolutions[] = {1, 75};
SANE_Option_Descriptor optionCount
    = {SANE_NAME_NUM_OPTIONS, SANE_TITLE_NUM_OPTIONS, SANE_DESC_NUM_OPTIONS, SANE_TYPE_INT, SANE_UNIT_NONE,
       sizeof(SANE_Word),     SANE_CAP_SOFT_DETECT,   SANE_CONSTRAINT_NONE,  {nullptr}};
SANE_Option_Descriptor resolution = {SANE_NAME_SCAN_RESOLUTION,
                                     SANE_TITLE_SCAN_RESOLUTION,
                                     SANE_DESC_SCAN_RESOLUTION,
                                     SANE_TYPE_INT,
                                     SANE_UNIT_DPI,
                                     sizeof(SANE_Word),
                                     SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT,
                                     SANE_CONSTRAINT_WORD_LIST,
                                     {nullptr}};

void readMode()
{
    const char* folder = std::getenv("SANE_CONFIG_DIR");
    if (!folder)
        return;
    const std::string path = std::string(folder) + "/kaleoformfake.conf";
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        char word[64] = {};
        if (std::fscanf(file, "%63s", word) == 1)
            mode = word;
        std::fclose(file);
    }
}

[[noreturn]] void hang()
{
    for (;;)
        pause();
}

} // namespace

extern "C" {

SANE_Status sane_kaleoformfake_init(SANE_Int* version, SANE_Auth_Callback)
{
    if (version)
        *version = SANE_VERSION_CODE(1, 0, 0);
    resolution.constraint.word_list = resolutions;
    readMode();
    return SANE_STATUS_GOOD;
}

void sane_kaleoformfake_exit()
{
}

SANE_Status sane_kaleoformfake_get_devices(const SANE_Device*** list, SANE_Bool)
{
    if (mode == "hang-devices")
        hang();
    *list = deviceList;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_kaleoformfake_open(SANE_String_Const name, SANE_Handle* handle)
{
    if (name[0] != '\0' && std::strcmp(name, device.name) != 0)
        return SANE_STATUS_INVAL;
    *handle = &device;
    return SANE_STATUS_GOOD;
}

void sane_kaleoformfake_close(SANE_Handle)
{
}

const SANE_Option_Descriptor* sane_kaleoformfake_get_option_descriptor(SANE_Handle, SANE_Int option)
{
    switch (option) {
    case 0:
        return &optionCount;
    case 1:
        return &resolution;
    default:
        return nullptr;
    }
}

SANE_Status sane_kaleoformfake_control_option(SANE_Handle, SANE_Int option, SANE_Action action, void* value,
                                              SANE_Int* info)
{
    if (info)
        *info = 0;
    if (option == 0 && action == SANE_ACTION_GET_VALUE) {
        *static_cast<SANE_Word*>(value) = 2;
        return SANE_STATUS_GOOD;
    }
    if (option == 1 && action == SANE_ACTION_GET_VALUE) {
        *static_cast<SANE_Word*>(value) = 75;
        return SANE_STATUS_GOOD;
    }
    if (option == 1 && action == SANE_ACTION_SET_VALUE)
        return *static_cast<SANE_Word*>(value) == 75 ? SANE_STATUS_GOOD : SANE_STATUS_INVAL;
    return SANE_STATUS_UNSUPPORTED;
}

SANE_Status sane_kaleoformfake_get_parameters(SANE_Handle, SANE_Parameters* parameters)
{
    parameters->format = SANE_FRAME_RGB;
    parameters->last_frame = SANE_TRUE;
    parameters->bytes_per_line = kBytesPerLine;
    parameters->pixels_per_line = kWidth;
    parameters->lines = kLines;
    parameters->depth = 8;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_kaleoformfake_start(SANE_Handle)
{
    if (mode == "hang-start")
        hang();
    deliveredBytes = 0;
    scanning = true;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_kaleoformfake_read(SANE_Handle, SANE_Byte* data, SANE_Int maxLength, SANE_Int* length)
{
    *length = 0;
    if (!scanning)
        return SANE_STATUS_CANCELLED;
    if (deliveredBytes >= kBytesPerLine * kLines)
        return SANE_STATUS_EOF;
    const SANE_Int line = deliveredBytes / kBytesPerLine;
    if (mode == "stall-read" && line >= kStallAfterLines)
        hang();
    if (mode == "crash-read" && line >= kStallAfterLines)
        std::raise(SIGSEGV);
    if (mode == "hang-after-cancel")
        usleep(kSlowLineMicroseconds);
    // One line at a time, a colour that changes from line to line.
    const SANE_Int size = std::min(maxLength, kBytesPerLine - deliveredBytes % kBytesPerLine);
    std::memset(data, (line * 5) & 0xff, std::size_t(size));
    deliveredBytes += size;
    *length = mode == "garbage-length" ? maxLength + 4096 : size;
    return SANE_STATUS_GOOD;
}

void sane_kaleoformfake_cancel(SANE_Handle)
{
    if (mode == "hang-after-cancel")
        hang();
    scanning = false;
}

SANE_Status sane_kaleoformfake_set_io_mode(SANE_Handle, SANE_Bool nonBlocking)
{
    return nonBlocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_kaleoformfake_get_select_fd(SANE_Handle, SANE_Int*)
{
    return SANE_STATUS_UNSUPPORTED;
}

} // extern "C"
