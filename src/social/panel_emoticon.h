#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace ui

class Panel_Emoticon;

// One button of the picker. Every button of every picker shares one interval, for the whole run.
class EmoticonListItem : public Component {
public:
    static constexpr float kSendSeconds = 5;

    void SetEmoticon(uint8_t type, uint8_t index);
    // Sends the emoticon in the open table's domain, and closes the picker.
    void OnBTN_Click();
    static bool isTimeSecondCheck(float seconds);

    uint8_t EmoticonType_ = 0;
    uint8_t EmoticonIndex_ = 0;
    Ref<ui::Sprite> Sprite_Emoticon_;
    // Only a word has one.
    Ref<ui::Label> UILabel_;
    Ref<Panel_Emoticon> picker_;
};

// A table's emoticon picker: the pictures on one tab, the words on the other. The back key closes it.
class Panel_Emoticon : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Emoticon_", WindowKind::SubPanel, WindowHome::Scene};
    static constexpr std::array<uint8_t, 11> EmoticonIndex_{2, 3, 8, 1, 7, 5, 9, 12, 11, 14, 15};
    // The templates of a picture and of a word.
    static constexpr std::array<std::string_view, 2> Pref_ListItem_{"EmoticonPicture", "EmoticonWord"};

    Panel_Emoticon();

    void Show();
    void OnBTN_Close();
    void OnBTN_Tap_01();
    void OnBTN_Tap_02();
    // Builds both tabs, once.
    void MakeList();

private:
    void bind(const ui::Layout& view) override;
    void showTab(int tab);

    std::array<Ref<ui::Grid>, 2> Grid_List_;
    std::array<Ref<ui::Toggle>, 2> Tabs_;
    Ref<ui::ScrollView> Scroll_;
    bool bLoaded_ = false;
};

}  // namespace zelk
