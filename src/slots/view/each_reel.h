/*
 * Declares a reel and the state of its tease. A controller starts it with SpinStart, sets the time
 * limit and the stop kind, then polls spinState until the reel is Stopped. Several counters and
 * timers serve more than one state, so the order of these calls matters.
 */
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/component.h"
#include "slots/model/play_state.h"
#include "slots/model/reel_strip.h"
#include "slots/model/slot_grid.h"

namespace zelk::ui {
class Sprite;
class Panel;
}  // namespace zelk::ui

namespace zelk::slots {

class AudioManager;
class SpriteFrames;

// The bonus tease of the fifth reel.
struct STR_BonusReel {
    // True for tease mode 1; it adds the bonus sound at the end and keeps bonus symbols off the
    // sharp pictures.
    bool mb_true = false;
    bool mb_normalSpr = false;
    uint8_t state = 0;  // stop sound: 0, 100 due, 200 played
    bool newrow = false;
    int savelastrow = 0;
    // Braking step: 0 holds the speed, 1 slows down, 2 creeps while the result is painted.
    uint8_t lessSpeedStep = 0;
    float speed = 0;
    double mf_timer = 0;
    double mf_timeInterval = 0;
};

// One of the five reels: five sprites that scroll in a clipped column, the four result cells of its column and its
// own motion, a fixed step at a time.
class EachReel : public Component {
public:
    enum SpinState : uint8_t {
        Idle = 0,
        KickUp = 1,
        Pause = 2,
        FullSpeed = 3,
        Placing = 4,
        Bounce = 6,
        Stopped = 9,
        Tease = 12,
    };
    // Tells Spinning what to do at a wrap. StopRequested turns into StopAtWrap when the time is
    // up, and TeaseBegin into TeasePainting when the reel is slow enough.
    enum StopKind : uint8_t {
        KeepSpinning = 0,
        StopAtWrap = 1,
        StopRequested = 2,
        TeaseWaiting = 3,
        TeaseBegin = 4,
        TeasePainting = 5,
    };

    void wire(SlotGrid& grid, AudioManager& audio, std::mt19937& random,
              singletonUser& user = singletonUser::GetInstance());

    void SetOwnReelNumber(uint8_t number);
    bool GetSpinState(uint8_t state) const { return m_SpinState == state; }
    uint8_t spinState() const { return m_SpinState; }
    uint8_t stopKind() const { return mb_stopkind; }
    uint8_t style() const { return mb_allSymbolNormalSpr; }
    void SpinStart(int delayIndex);
    void SetStopSpinning(uint8_t kind);
    void SetStopkind(uint8_t kind, uint8_t teaseMode);
    // Call this after SpinStart, which writes its start delay into the same field.
    void SetMaxtime(double seconds) { mf_Maxtime = seconds; }
    void SetTimer();
    void SetBonusReelTime(bool real);
    bool CheckForSound_ReelEachStop();

    // Refers into the shared grid, so writing through it changes the result that the other users
    // of the grid see.
    ms_WinDeatil& cell(int row) { return grid_->at(mb_myReelNumber, row); }
    Ref<ui::Sprite> sprite(int index) const { return m_SymbolSpr[index]; }
    Ref<SpriteFrames> frames(int index) const { return m_SymbolFrames[index]; }
    // The sprite that shows each row, from the last stop.
    int rowSprite(int row) const { return mi_SaveSprCurrentlRow[row]; }
    float spriteY(int index) const;
    const ReelStrip& strip() const { return mi_RollingReelIndex; }
    // The symbol that a sprite shows while it scrolls.
    int scrollingSymbol(int sprite) const { return shownSymbol_[sprite]; }

    // The bonus overlay's frame, for the bonus intro.
    Ref<ui::Sprite> bonusOverlay() const { return m_BonusSpr; }

private:
    void awake() override;
    void fixedUpdate() override;
    void update() override;

    void moveAll(float dy);
    bool Spinning(float speed);
    void SetNormalNewSpr(int sprite);
    bool SetResultSymbol_OneByOne(int sprite);
    void paint(int sprite, int symbol);
    void placeResult();
    void AcitvateBonusSymbolSoundEffect();
    void AcitvateBonusSymbolAnimator();
    void SetDepth_Result();
    void wrapCount();
    void decelerate();
    void followBonusOverlay();

    singletonUser* singleton = nullptr;
    SlotGrid* grid_ = nullptr;
    AudioManager* audio_ = nullptr;
    std::mt19937* random_ = nullptr;
    Ref<ui::Sprite> m_BonusSpr;
    Ref<SpriteFrames> m_BonusFrames;
    std::array<Ref<ui::Sprite>, 5> m_SymbolSpr;
    std::array<Ref<SpriteFrames>, 5> m_SymbolFrames;
    std::array<int, 5> shownSymbol_{};
    Ref<ui::Panel> mUIP_OwnReel;
    // Step count of the kick and of the bounce, used as the index of their offsets.
    uint8_t sprcount_ = 0;
    // Next result row that the tease paints, from 3 down; below 0 all four are done.
    int rowsToPaint_ = 0;
    std::array<int, 5> mi_SaveSprCurrentlRow{0, 1, 2, 3, 4};
    // Start time of the present wait: start delay, pause or time limit.
    double mf_timer = 0;
    double mf_Maxtime = 0;
    int mi_indexcount = 0;
    ReelStrip mi_RollingReelIndex{};
    STR_BonusReel ms_BonusR;
    uint8_t mb_myReelNumber = 0;
    uint8_t m_SpinState = Idle;
    uint8_t mb_stopkind = KeepSpinning;
    // Index of the lowest sprite, the next to wrap. It steps down by one per wrap, from 0 back to
    // 4.
    int mi_lastrownum = 4;
    // Picture style: 0 sharp, 1 and 2 the two blurs.
    uint8_t mb_allSymbolNormalSpr = 0;
    uint8_t mb_allsymbolEndcount = 0;
};

}  // namespace zelk::slots
