#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The open panels that the back key closes, newest first. A Window puts itself here.
class HideGameObjectManager : public BaseSingleton<HideGameObjectManager> {
public:
    struct Entry {
        Ref<Node> panel;
        std::function<void()> close;
    };

    // Ignored for a panel that is missing or inactive. An entry goes with its panel, so `close` may use the panel.
    void Add_HideGameObject(Ref<Node> obj, std::function<void()> call_function);
    // Removes that panel's oldest entry.
    void Delete_HideGameObject(Ref<Node> obj);
    void Clear() { HideGameObject_List_.clear(); }

    bool IsShowSubPanel_Android_BackButton() { return !entries().empty(); }
    // Closes the newest panel.
    void Proc_Android_BackButton();

    // Oldest first.
    const std::vector<Entry>& entries();

private:
    std::vector<Entry> HideGameObject_List_;
};

}  // namespace zelk
