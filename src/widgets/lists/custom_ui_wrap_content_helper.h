#pragma once

#include <functional>
#include <map>
#include <memory>

#include "widgets/lists/custom_ui_wrap_content.h"

namespace zelk {

// Makes a counted list of a CustomUIWrapContent: items 0, 1, 2... run downwards, or leftwards.
class CustomUIWrapContentHelper : public engine::Object {
public:
    static std::unique_ptr<CustomUIWrapContentHelper> Create(Ref<CustomUIWrapContent> uiWrapContent);

    // Returns to the start, and numbers the rows from `index` on.
    void ResetScroll(int index = 0);
    // Both draw every row again: in place, or from the first item.
    void Refresh(int count);
    void Refresh_First(int count);

    std::function<void(Node& row, int index)> OnRenderEvent;

private:
    void bind(Ref<CustomUIWrapContent> wrapContent);
    void SetCount(int count);
    void OnInitItem(Node& go, int realindex);
    bool CheckActive(Node& go, int index) const;
    bool hasItem(const Node& row) const;

    Ref<CustomUIWrapContent> _wrapContent;
    Ref<ui::ScrollView> _scrollView;
    Vec2 _initPanelClipOffset{0};
    int _count = 0;
    // Rows are drawn only from the first refresh on.
    bool _hasRefresh = false;
    std::map<const Node*, int> CacheObject2Index;
};

}  // namespace zelk
