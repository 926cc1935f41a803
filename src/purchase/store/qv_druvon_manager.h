#pragma once

#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The platform store of the build's market: it lists the catalogue's products and takes payments.
class QvDruvonManager : public BaseSingleton<QvDruvonManager> {
public:
    void InitInApp(const std::string& /*key*/) { Unbuilt("store purchases", Toast::Never); }
    void Zidado_CheckUpdate() {}
};

}  // namespace zelk
