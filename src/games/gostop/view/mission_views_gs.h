#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "games/gostop/protocol/table_records.h"
#include "ui/layout.h"

namespace zelk {

class Card_2D_GS;

// A card that a mission asks for: its face, its own factor for a mission that pays by the card, and an arrow towards
// the side that took it.
class Card_Mission_GS : public Component {
public:
    void SetData(const FLOWER_CARD& card, uint16_t Multiply, int depth);
    // 0 towards the other side at the top, 1 towards the own side; anything else only hides both arrows.
    void Set_Arrow(int direction);
    void Hide() { node().setActive(false); }
    const FLOWER_CARD& card() const { return card_; }

private:
    void awake() override;

    ui::Layout view_;
    Ref<Card_2D_GS> Card_2D_GS_;
    FLOWER_CARD card_{};
    Vec3 home_{0};
};

// One way of showing a game's mission. It is presented in the middle of the table for its time and then rests in its
// place beside the table.
class Mission_GS : public Component {
public:
    void Show(const GOSTOP_MISSION_DATA& mission, const Ref<Node>& Rootl_Mission, float duration);
    // Brings the view to rest in its place.
    virtual void SetParent();
    virtual void MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& /*update*/, int /*ScreenSeatIndex*/) {}
    virtual void Hide();
    bool isAniPlay() const { return bAniPlay_; }

protected:
    void awake() override;
    virtual void showContent(const GOSTOP_MISSION_DATA& mission) = 0;
    // The slots of the cards that the mission asks for, where the view has them.
    void bindSlots();
    // The slots that show a card the update reports as taken point towards its side.
    void markTaken(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex);

    ui::Layout view_;
    Ref<Node> Root_;
    Ref<Node> Rootl_Mission_;
    std::array<Ref<Card_Mission_GS>, DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT> Card_Mission_GS_{};
    GOSTOP_MISSION_DATA GOSTOP_MISSION_DATA_{};
    bool bAniPlay_ = false;
};

class Mission_NO_CONDITION_GS : public Mission_GS {
private:
    void showContent(const GOSTOP_MISSION_DATA& mission) override;
};

// A pair of the month played and the month turned: each side's count raises its factor.
class Mission_KOONG_ZZAK_GS : public Mission_GS {
public:
    void MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) override;
    void SetParent() override;
    void Hide() override;

private:
    void awake() override;
    void showContent(const GOSTOP_MISSION_DATA& mission) override;

    // The arrows that point at the side that scored.
    Ref<engine::Animator> Animator_;
};

// Each card asked for pays its own factor to the side that takes it.
class Mission_PER_ONE_CARD_GS : public Mission_GS {
public:
    void MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) override;
    void Hide() override;

private:
    void awake() override;
    void showContent(const GOSTOP_MISSION_DATA& mission) override;
};

// All the cards asked for, to one side: collected, or broken once both sides hold some.
class Mission_COLLECT_GS : public Mission_GS {
public:
    void SetParent() override;
    void MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex) override;
    void Hide() override;

    std::array<uint8_t, 2> Succeed_Count_{};
    uint8_t Succeed_TagetCount_ = 0;

private:
    void awake() override;
    void showContent(const GOSTOP_MISSION_DATA& mission) override;
    void hideMarks();
};

class Mission_COLLECT_RANDOM_GS : public Mission_COLLECT_GS {};
class Mission_COLLECT_SPECIFIC_GS : public Mission_COLLECT_GS {};

// The mission of a game, in the view of its kind.
class Panel_Mission_Manager_GS : public Component {
public:
    Ref<Node> Rootl_Mission_;
    Ref<Mission_NO_CONDITION_GS> Mission_NO_CONDITION_GS_;
    Ref<Mission_KOONG_ZZAK_GS> Mission_KOONG_ZZAK_GS_;
    Ref<Mission_PER_ONE_CARD_GS> Mission_PER_ONE_CARD_GS_;
    Ref<Mission_COLLECT_RANDOM_GS> Mission_COLLECT_RANDOM_GS_;
    Ref<Mission_COLLECT_SPECIFIC_GS> Mission_COLLECT_SPECIFIC_GS_;

    void Init();
    void Show(const SC_GOSTOP_MISSION_START& start, float duration);
    void MissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update, int ScreenSeatIndex);
    bool isAniPlay() const;
    void Hide();
    // The view of the mission shown; null for none.
    Mission_GS* current() const;

private:
    void awake() override;

    ui::Layout view_;
    GOSTOP_MISSION_TYPE type_ = GOSTOP_MISSION_TYPE::NONE;
};

}  // namespace zelk
