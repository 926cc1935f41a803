#include "foundation/unbuilt.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "foundation/base_singleton.h"

namespace zelk {
namespace {

struct ReportedFeatures : BaseSingleton<ReportedFeatures> {
    std::set<std::string, std::less<>> names;
};

}  // namespace

void Unbuilt(std::string_view feature) {
    if (ReportedFeatures::Instance().names.emplace(feature).second) log::info("Not available yet: {}", feature);
}

}  // namespace zelk
