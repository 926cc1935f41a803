#pragma once

#include <optional>
#include <string_view>

#include "engine/core/node.h"

namespace zelk {

namespace engine {
class Animator;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One of the table's short effects: it plays a state of the effects' clips on its art and, but for the warnings that
// stay, hides itself after its time.
class PopUp_Effect_GS : public Component {
public:
    bool isShow() const { return bShow_; }
    virtual void Hide();

protected:
    // Shows the popup and plays the state; hides it after that many seconds, or never for none.
    void play(std::string_view state, std::optional<double> seconds);

    Ref<engine::Animator> Animator_;
    bool bShow_ = false;
};

// A word: jjok, ttadak, ja-ppeok, the sweep, the stop. The instance decides what it shows.
class PopUp_Effect_Text_GS : public PopUp_Effect_GS {
public:
    void Show();
    void Show(std::string_view state, double seconds);
};

// Ppeok, with its count, and the first ppeok of a game with its money.
class PopUp_Effect_First_Fuck_GS : public PopUp_Effect_GS {
public:
    Ref<ui::Sprite> Sprite_Fuck_;
    Ref<ui::Label> Label_Money_;

    void Show_First_Fuck(int64_t chips);
    void Show_Fuck(uint8_t count);

private:
    void awake() override;
};

// The count of a go, larger the more gos.
class PopUp_Effect_GoCount_GS : public PopUp_Effect_GS {
public:
    Ref<ui::Sprite> UISprite_GoCount_;

    void Show(uint8_t GoCount, bool bMy);

private:
    void awake() override;
};

// The own player's warning that the other's gos would make him pay more; it stays until hidden.
class PopUp_Effect_Looser_GS : public PopUp_Effect_GS {
public:
    void Show(uint8_t GoCount);
};

// The caption of a set made or one card short, and of junk taken, placed from a pile: upward for the own side and
// downward for the other.
class PopUp_Effect_Jokbo_GS : public PopUp_Effect_GS {
public:
    // 1 a set one card short, which stays until hidden; 2 a ribbon set or godori; 3 to 5 the brights.
    enum Kind : uint8_t { ONE_SHORT = 1, RIBBONS = 2, THREE_BRIGHTS = 3, FOUR_BRIGHTS = 4, FIVE_BRIGHTS = 5 };

    Ref<ui::Sprite> Sprite_PeeCount_;

    void Show(uint8_t kind, std::optional<Vec2> target, bool bMy, float x, float y);
    void Show_PeeCount(int count, std::optional<Vec2> target, bool bMy);
    void SetPosition(std::optional<Vec2> target, bool bMy, float x, float y);

private:
    void awake() override;
};

// A word that lands from three times its size. The table's sweep uses the word above; this one is kept for scenes.
class PopUp_Effect_Clear_GS : public PopUp_Effect_GS {
public:
    void Show();
};

}  // namespace zelk
