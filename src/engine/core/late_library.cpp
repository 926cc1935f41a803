#include "engine/core/late_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace zelk::engine {

void* LateLibrary::symbol(const char* function) const {
    static std::mutex opening;
    static std::map<std::string, void*> opened;
    const std::scoped_lock lock(opening);
    void*& handle = opened[name_];
    // Local, so that its functions do not lengthen the search for every symbol of a library opened later.
    if (!handle) handle = dlopen(name_, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) throw Missing(std::string("Cannot open ") + name_ + ": " + dlerror());
    void* const found = dlsym(handle, function);
    if (!found) throw Missing(std::string(name_) + " has no " + function);
    return found;
}

}  // namespace zelk::engine
