#include "foundation/services/asset_bundle_manager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "ui/progress_bar.h"

namespace zelk {
namespace {

// The server's version file, and the preference that holds the local version.
constexpr std::string_view kVersionFile = "version.txt";
constexpr size_t kMaxBundleBytes = 64 << 20;

// A bundle names its assets in lower case; the machine looks for these spellings.
constexpr std::array<std::string_view, 9> kPointTables = {
    "Symbol_10.bytes",     "Symbol_J.bytes",       "Symbol_Q.bytes",     "Symbol_K.bytes",   "Symbol_A.bytes",
    "Symbol_Cougar.bytes", "Symbol_Panther.bytes", "Symbol_tiger.bytes", "Symbol_Lion.bytes"};

// The spelling of a point table that the asset names, or nothing for any other asset.
std::optional<std::string_view> storedName(std::string_view asset) {
    const auto isAsset = [asset](std::string_view table) {
        return std::ranges::equal(table, asset, {},
                                  [](char letter) { return static_cast<char>(std::tolower(letter)); });
    };
    const auto table = std::ranges::find_if(kPointTables, isAsset);
    if (table == kPointTables.end()) return std::nullopt;
    return *table;
}

// Only the point tables are kept: whatever else a bundle carries is nothing the machine reads.
bool storeAssets(const AssetBundle& bundle) {
    for (const auto& [name, bytes] : bundle.assets) {
        if (!platform::isPlainFileName(name)) {
            log::warning("bundle FAIL: an asset's name is not a file name");
            return false;
        }
        const auto stored = storedName(name);
        if (!stored) {
            log::warning("bundle: an asset that is no point table is left out");
            continue;
        }
        if (!platform::writeFile(AssetBundleManager::assetPath(*stored), bytes)) {
            log::warning("bundle FAIL: cannot store {}", name);
            return false;
        }
    }
    return true;
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) node->setActive(active);
}

// Moves the bar through that part of its length.
std::function<void(float)> progressOn(Ref<ui::ProgressBar> bar, float from, float to) {
    return [=](float progress) {
        if (bar) bar->setValue(std::lerp(from, to, progress), ui::Notify::Yes);
    };
}

}  // namespace

AssetBundleManager::AssetBundleManager() : URL_Bundle_DovoVor(ConstValues::Setting("slotBundles")) {}

// A folder of their own, so that no asset can take the place of the preferences or the credentials.
std::filesystem::path AssetBundleManager::assetPath(std::string_view fileName) {
    return platform::dataFolder() / "assets" / fileName;
}

Routine AssetBundleManager::EM_CheckAssetBundleVersion() {
    LocalAssetBundleVersion = platform::preferences().getInt(kVersionFile);
    if (ServerAssetBundleVersion != 0) co_return;
    const auto response = co_await http::get(URL_Bundle_DovoVor + std::string(kVersionFile));
    const auto version = response.ok() ? Json(response.body).asInt() : std::nullopt;
    if (!version) log::warning("No bundle version: {}", response.whyUnreadable());
    ServerAssetBundleVersion = version.value_or(ServerAssetBundleVersion);
}

Task<AssetBundleManager::LoadResult> AssetBundleManager::LoadAssetBundle_DedaRid_WebRequest(Ref<ui::ProgressBar> bar,
                                                                                            Ref<Node> touchBlock) {
    setActive(touchBlock, true);
    // A bundle kept under no version would be taken for none at all, and asked for again at every visit.
    if (ServerAssetBundleVersion == 0) co_await EM_CheckAssetBundleVersion();
    if (ServerAssetBundleVersion == 0) {
        setActive(touchBlock, false);
        co_return LoadResult::Failed;
    }
    auto scene = co_await fetch("dedarid_scene", progressOn(bar, 0, 0.5f));
    std::optional<AssetBundle> data;
    if (scene) data = co_await fetch("dedarid_data", progressOn(bar, 0.5f, 1));
    if (!data || !storeAssets(*data)) {
        setActive(touchBlock, false);
        co_return LoadResult::Failed;
    }
    sceneBundle_ = std::move(*scene);

    progressOn(bar, 0, 1)(1);
    co_await nextFrame();
    if (bar) bar->node().setActive(false);

    const bool wasCurrent =
        std::exchange(LocalAssetBundleVersion, ServerAssetBundleVersion) == ServerAssetBundleVersion;
    platform::preferences().setInt(kVersionFile, LocalAssetBundleVersion);
    if (wasCurrent) co_return LoadResult::WasCurrent;
    setActive(touchBlock, false);
    co_return LoadResult::Downloaded;
}

Task<std::optional<AssetBundle>> AssetBundleManager::fetch(std::string name, std::function<void(float)> onProgress) {
    const auto folder = platform::dataFolder() / "bundles" / name;
    const auto cached = folder / std::to_string(ServerAssetBundleVersion);
    if (auto bundle = AssetBundle::decode(platform::readFile(cached).value_or(""))) co_return bundle;

    const auto response = co_await http::send(
        {.url = URL_Bundle_DovoVor + name, .maxBytes = kMaxBundleBytes, .onProgress = std::move(onProgress)});
    auto bundle = response.ok() ? AssetBundle::decode(response.body) : std::nullopt;
    if (!bundle) {
        log::warning("에러!!! WWW 다운로드에 에러가 생겼습니다.:{}", response.whyUnreadable());
        co_return std::nullopt;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    platform::writeFile(cached, response.body);
    co_return bundle;
}

}  // namespace zelk
