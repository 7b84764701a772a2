// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// A shared library of the system that the program loads the first time it needs it, not at
// its start: the HEIF decoders, the scanner drivers and the print system's client each pull in
// many more libraries, which the system would otherwise load and relocate before the first
// window appears. The library stays loaded to the end of the program.
//
// A wrapper lists the library's functions once, as a table of pointers named like them
// (ON_DEMAND_FUNCTION below), and fills it with resolve(); all pointers are set, or the table
// is not used. Thread-safe when the wrapper fills its table once (a function-local static).
class OnDemandLibrary {
public:
    // `fileName` is the library's versioned name ("libheif.so.1"), as the linker would record it.
    explicit OnDemandLibrary(const char* fileName);

    bool isLoaded() const { return m_handle != nullptr; }
    // Why the library or one of its functions could not be loaded, for error messages and logs.
    QString problem() const { return m_problem; }

    // Sets `function` to the library's function `name`; false when it is missing.
    template <typename Function> bool resolve(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    void* m_handle = nullptr;
    QString m_problem;
};

// A member of a wrapper's table: a pointer to the library's function, named like it.
#define ON_DEMAND_FUNCTION(name) decltype(&::name) name = nullptr;
// Resolves that member in `library`, for an && chain over the table.
#define ON_DEMAND_RESOLVE(name) library.resolve(functions.name, #name)&&
