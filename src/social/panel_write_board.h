#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Input;
}

// A row of the list: the number, or the notice mark, the title, the writer and the day.
class WriteListItem : public Component {
public:
    void SetData(uint8_t IsAdmin, int64_t seq, const std::string& UserID, const std::string& title,
                 const std::string& date);
    void OnBTN_Show();

    int64_t Seq_ = 0;

private:
    void awake() override;

    ui::Layout view_;
};

// The page held, with the buttons that move between pages and the one that starts a post.
class Board_Write_List : public Component {
public:
    void Refresh();
    void ReLoadText();
    void Refresh_Navi();
    void Refresh_List();
    void OnBTN_First();
    void OnBTN_End();
    void OnBTN_Left();
    void OnBTN_Right();
    void OnBTN_Page1() { OnBTN_Left(); }
    void OnBTN_Page2() {}
    void OnBTN_Page3() { OnBTN_Right(); }
    // The write button: refused while the chips are below the fee.
    void OnBTN_Send();
    // The window's layout, which holds the row's template.
    void takeTemplatesFrom(const ui::Layout& window) { templates_ = &window; }

private:
    void awake() override;
    void request(int32_t page);

    ui::Layout view_;
    const ui::Layout* templates_ = nullptr;
};

// A new post: its title and its text.
class Board_Write : public Component {
public:
    void OnBTN_WriteSend();
    void OnBTN_Back();

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    ui::Layout view_;
    Ref<ui::Input> Input_Title_;
    Ref<ui::Input> Input_Contents_;
};

// One post of the page held; a number that the page does not hold shows an empty post.
class Board_Content : public Component {
public:
    void SetData(int64_t Seq);
    void OnBTN_Back();

private:
    void awake() override;

    ui::Layout view_;
};

// The write board: waiting for a page, the page, writing, or reading a post, one at a time.
class Panel_Write_Board : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Write_Board_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Write_Board() : Window("social/panel_write_board") {}

    // Asks for the first page and waits for it.
    void Show();
    void Show_Waiting();
    void Show_Write();
    void Show_List(uint8_t needrefresh);
    void Show_Content(int64_t seq);
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;
    void only(std::string_view shown);

    Ref<Board_Write_List> Board_List_;
    Ref<Board_Content> Board_Content_;
};

}  // namespace zelk
