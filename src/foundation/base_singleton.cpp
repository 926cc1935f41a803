#include "foundation/base_singleton.h"

#include <vector>

namespace zelk {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::rememberSingleton(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    // A destructor may bring another singleton back to life; that one is then next in line.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace zelk
