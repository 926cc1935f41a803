#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "foundation/base_singleton.h"
#include "foundation/services/asset_bundle.h"

namespace zelk {

namespace ui {
class ProgressBar;
}

// Downloads the reel slot machine's bundles, and keeps each for as long as its version is the server's.
class AssetBundleManager : public BaseSingleton<AssetBundleManager> {
public:
    enum class LoadResult {
        Failed,
        // A first download or an update: the caller redraws its button.
        Downloaded,
        // The blocking layer is still up, and the caller asks to enter the machine.
        WasCurrent,
    };

    AssetBundleManager();

    // Where a file of the data bundle, such as "Symbol_10.bytes", is stored.
    static std::filesystem::path assetPath(std::string_view fileName);

    // Reads the local version, and asks for the server's until that is known.
    Routine EM_CheckAssetBundleVersion();
    Task<LoadResult> LoadAssetBundle_DedaRid_WebRequest(Ref<ui::ProgressBar> bar, Ref<Node> touchBlock);

    bool IsCashed_DovoVor() const { return LocalAssetBundleVersion > 0; }
    const AssetBundle& sceneBundle() const { return sceneBundle_; }

    // The bundle folder, with its final slash.
    std::string URL_Bundle_DovoVor;
    int32_t LocalAssetBundleVersion = 0;
    int32_t ServerAssetBundleVersion = 0;

private:
    Task<std::optional<AssetBundle>> fetch(std::string name, std::function<void(float)> onProgress);

    AssetBundle sceneBundle_;
};

}  // namespace zelk
