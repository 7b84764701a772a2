// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/OnDemandLibrary.h"

#include <dlfcn.h>

OnDemandLibrary::OnDemandLibrary(const char* fileName)
{
    // Global, as a linked library's are: the modules it loads itself (scanner drivers, codec
    // plugins) may look for its functions there.
    m_handle = dlopen(fileName, RTLD_NOW | RTLD_GLOBAL);
    if (!m_handle)
        m_problem = QString::fromLocal8Bit(dlerror());
}

void* OnDemandLibrary::symbol(const char* name)
{
    if (!m_handle)
        return nullptr;
    void* address = dlsym(m_handle, name);
    if (!address)
        m_problem = QString::fromLocal8Bit(dlerror());
    return address;
}
