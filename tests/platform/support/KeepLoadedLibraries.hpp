#pragma once

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace vesk::platform::test {

// Keeps every library loaded now (the GL driver once a window is open) for the rest of the run, so that the
// leak checker can still name the caches they keep for the whole process when it runs at exit (and the
// suppressions for system libraries apply).
inline void keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const auto& name : names) {
        if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

}  // namespace vesk::platform::test
