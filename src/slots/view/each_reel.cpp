/*
 * Drives one reel through a spin as a state machine: fixedUpdate scrolls the sprites step by step,
 * while update ends the pause and follows the bonus overlay. SpinStart leads to KickUp, Pause,
 * FullSpeed, an optional Tease, Placing, Bounce and Stopped. While scrolling, the lowest sprite
 * wraps to the top and takes a new picture, and the stop kind decides what happens at that wrap.
 * The result comes from the shared grid, so the reel's column must be filled before the stop or
 * the tease's painting begins. awake and SetOwnReelNumber have to run before wire.
 */
#include "slots/view/each_reel.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "slots/view/audio_manager.h"
#include "slots/view/sprite_frames.h"
#include "ui/panel.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::slots {
namespace {

// Speeds are distances per fixed step, not per second, because moveAll adds them unscaled.
constexpr float kFullSpeed = 80;
constexpr float kTeaseFloor = 5;
constexpr float kPlaceBelow = 34;
constexpr int kSprites = 5;
constexpr Vec2 kSpinningClip{218, 776};
constexpr Vec2 kStoppedClip{218, 810};
constexpr float kStoppedClipOffset = 12;
// A reel started with delay index 3 waits 0.3 seconds before its kick.
constexpr double kStartDelayStep = 0.1;
constexpr double kPauseSeconds = 0.05;

}  // namespace

void EachReel::awake() {
    mUIP_OwnReel = node().get<ui::Panel>();
    for (int i = 0; i < kSprites; ++i) {
        Node& symbol = *node().find(fmt::format("Symbol_{}", i));
        m_SymbolSpr[i] = symbol.get<ui::Sprite>();
        m_SymbolFrames[i] = symbol.add<SpriteFrames>();
    }
    // The overlay is optional. Without it m_BonusSpr stays empty, which the bonus methods test
    // before they use it.
    if (const Ref<Node> overlay = node().find("BonusOverlay")) {
        m_BonusSpr = overlay->get<ui::Sprite>();
        m_BonusFrames = overlay->add<SpriteFrames>();
    }
}

void EachReel::wire(SlotGrid& grid, AudioManager& audio, std::mt19937& random, singletonUser& user) {
    grid_ = &grid;
    audio_ = &audio;
    random_ = &random;
    singleton = &user;
    mi_RollingReelIndex = makeReelStrip(random);
    mi_indexcount = 0;
    mi_lastrownum = 4;
    // cell() needs grid_ and the reel's own number. With the number not yet set, column 0 would be
    // cleared instead.
    for (int row = 0; row < kRows; ++row) cell(row).Clear();
    for (int i = 0; i < kSprites; ++i) {
        m_SymbolSpr[i]->node().setY(singleton->GetFixPosY(i));
        mi_SaveSprCurrentlRow[i] = i;
        SetNormalNewSpr(i);
    }
}

void EachReel::SetOwnReelNumber(uint8_t number) {
    mb_myReelNumber = number;
}

float EachReel::spriteY(int index) const {
    return m_SymbolSpr[index]->node().position().y;
}

// Starts from where the last stop left the sprites: mi_lastrownum and the place in the strip are
// kept, so the scroll goes on without a jump. Cells that the bonus overlay had hidden are shown
// again.
void EachReel::SpinStart(int delayIndex) {
    if (m_BonusSpr) m_BonusSpr->node().setActive(false);
    for (const auto& sprite : m_SymbolSpr) sprite->node().setActive(true);
    mf_timer = gameClock().now();
    mb_allSymbolNormalSpr = 0;
    mb_allsymbolEndcount = 0;
    mb_stopkind = KeepSpinning;
    // KickUp waits for its delay only while this count is 0, so it must be reset here.
    sprcount_ = 0;
    mf_Maxtime = delayIndex * kStartDelayStep;
    m_SpinState = KickUp;
    mUIP_OwnReel->setSize(kSpinningClip);
    mUIP_OwnReel->setClipOffset({0, 0});
}

void EachReel::SetStopSpinning(uint8_t kind) {
    mb_stopkind = kind;
    sprcount_ = 3;
    // Style 2 is the second blur. Spinning does not call wrapCount during the wait, so the style
    // has to be set directly.
    if (kind == TeaseWaiting) mb_allSymbolNormalSpr = 2;
}

void EachReel::SetStopkind(uint8_t kind, uint8_t teaseMode) {
    mb_stopkind = kind;
    if (kind == TeaseBegin) ms_BonusR.mb_true = teaseMode == 1;
}

void EachReel::SetTimer() {
    mf_timer = gameClock().now();
}

void EachReel::SetBonusReelTime(bool real) {
    ms_BonusR.mf_timeInterval = real ? 0.1 : std::uniform_real_distribution<double>(0, 0.2)(*random_);
}

// Gives true once per stop: 100 turns into 200 on the first call. placeResult sets the state back
// to 0, so the caller has to ask before the reel lands.
bool EachReel::CheckForSound_ReelEachStop() {
    if (ms_BonusR.state != 100) return false;
    ms_BonusR.state = 200;
    return true;
}

void EachReel::moveAll(float dy) {
    for (const auto& sprite : m_SymbolSpr) {
        Node& at = sprite->node();
        at.setY(at.position().y + dy);
    }
}

void EachReel::fixedUpdate() {
    const double now = gameClock().now();
    switch (m_SpinState) {
        case KickUp:
            if (sprcount_ == 0 && now - mf_timer < mf_Maxtime) return;
            moveAll(singleton->GetReelUpRef(sprcount_));
            // The kick takes twenty steps, counts 0 to 19, each with its own offset. mf_timer then
            // marks the start of the pause.
            if (++sprcount_ > 19) {
                sprcount_ = 0;
                mf_timer = now;
                m_SpinState = Pause;
            }
            return;
        case FullSpeed:
            if (mb_stopkind == StopRequested) {
                // The sound falls due ahead of the stop. With a limit of 1 second it is due at
                // 0.75 seconds, and from 1 second on the reel stops at its next wrap.
                if (ms_BonusR.state == 0 && now - mf_timer >= mf_Maxtime * 0.75) ms_BonusR.state = 100;
                if (now - mf_timer >= mf_Maxtime) mb_stopkind = StopAtWrap;
            }
            // The tease takes over at full speed, and its timer starts here for the hold in
            // decelerate. This step itself moves nothing.
            if (mb_stopkind == TeaseBegin) {
                ms_BonusR.speed = kFullSpeed;
                ms_BonusR.mb_normalSpr = false;
                ms_BonusR.newrow = false;
                ms_BonusR.savelastrow = mi_lastrownum;
                ms_BonusR.mf_timer = now;
                ms_BonusR.lessSpeedStep = 0;
                audio_->Play5thReelFastLoop();
                m_SpinState = Tease;
                return;
            }
            if (Spinning(kFullSpeed)) m_SpinState = Placing;
            return;
        case Placing: placeResult(); return;
        case Bounce:
            // Thirteen steps, counts 0 to 12, lift the sprites from their low landing. The exact
            // row heights are set afterwards, so no remainder is carried into the next spin.
            if (sprcount_ <= 12) {
                moveAll(singleton->GetreelGoUpBacktoPosRef(sprcount_));
                ++sprcount_;
                return;
            }
            for (int row = 0; row < kSprites; ++row)
                m_SymbolSpr[mi_SaveSprCurrentlRow[row]]->node().setY(singleton->GetFixPosY(row));
            m_SpinState = Stopped;
            AcitvateBonusSymbolAnimator();
            ++sprcount_;
            return;
        case Tease: {
            // Slowing comes first, so that the new speed, picture style and stop kind already
            // count for this step's wrap.
            decelerate();
            ms_BonusR.newrow = false;
            if (Spinning(ms_BonusR.speed)) {
                ms_BonusR.lessSpeedStep = 0;
                audio_->Stop5thReelFastLoop();
                if (ms_BonusR.mb_true) audio_->PlayExtra(0);
                m_SpinState = Placing;
            }
            return;
        }
        default: return;
    }
}

// Brakes the tease in three steps: 0 holds the speed for mf_timeInterval, 1 slows down and
// sharpens the pictures, and 2 creeps to the floor speed while the result rows are painted at each
// wrap.
void EachReel::decelerate() {
    const double now = gameClock().now();
    STR_BonusReel& tease = ms_BonusR;
    if (tease.lessSpeedStep == 0) {
        if (now - tease.mf_timer < tease.mf_timeInterval) return;
        mb_allSymbolNormalSpr = 1;
        tease.mf_timer = now;
        tease.lessSpeedStep = 1;
        return;
    }
    // The timer is not restarted while braking, so the brake grows with time. One second in, a
    // step takes off 1/250 or 0.4 percent of the speed; five seconds in, 2 percent.
    const auto slowDown = [&] { tease.speed += tease.speed * static_cast<float>((now - tease.mf_timer) / -250.0); };
    if (tease.lessSpeedStep == 1) {
        slowDown();
        // At speed 30 the pictures turn sharp, and mb_normalSpr lets a real tease leave bonus
        // symbols out of the strip.
        if (mb_allSymbolNormalSpr == 1 && tease.speed <= 30) {
            mb_allSymbolNormalSpr = 0;
            tease.mb_normalSpr = true;
        } else if (mb_allSymbolNormalSpr == 2 && tease.speed <= 60) {
            mb_allSymbolNormalSpr = 1;
        } else if (mb_allSymbolNormalSpr == 0 && tease.speed <= 10) {
            // From speed 10 on, wraps show result rows instead of strip symbols, beginning with
            // row 3, the lowest of the four.
            mb_stopkind = TeasePainting;
            rowsToPaint_ = kRows - 1;
            tease.lessSpeedStep = 2;
        }
        return;
    }
    if (tease.speed > kTeaseFloor) {
        slowDown();
    } else {
        // The floor keeps the reel moving; without it the speed would shrink towards zero and the
        // last wraps might not come.
        tease.speed = kTeaseFloor;
        mb_allSymbolNormalSpr = 0;
    }
}

// The stop: the sprites take their rows, a little low, and the result is painted on them.
void EachReel::placeResult() {
    // mi_lastrownum is the sprite that has just wrapped to the top; it now becomes the spare in
    // row 4. If it is 2, rows 0 to 4 get sprites 3, 4, 0, 1 and 2, and the formula for result.spr
    // below gives the same 3, 4, 0, 1.
    int sprite = mi_lastrownum;
    for (int row = kSprites - 1; row >= 0; --row) {
        mi_SaveSprCurrentlRow[row] = sprite;
        m_SymbolSpr[sprite]->node().setY(singleton->GetFixPosY(row) - kPlaceBelow);
        sprite = (sprite + kSprites - 1) % kSprites;
    }
    for (int row = 0; row < kRows; ++row) {
        ms_WinDeatil& result = cell(row);
        result.spr = static_cast<uint8_t>((mi_lastrownum + 1 + row) % kSprites);
        if (result.symbol >= 0) {
            paint(result.spr, result.symbol);
        } else {
            result.symbol = 0;
        }
    }
    ms_BonusR.state = 0;
    m_SpinState = Bounce;
    AcitvateBonusSymbolSoundEffect();
    mUIP_OwnReel->setSize(kStoppedClip);
    mUIP_OwnReel->setClipOffset({0, kStoppedClipOffset});
    // Reads the row order filled at the top of this method, so it must come after that loop.
    SetDepth_Result();
    mf_timer = 0;
    sprcount_ = 0;
}

void EachReel::SetDepth_Result() {
    for (int row = 0; row < kSprites; ++row) ui::setOrder(m_SymbolSpr[mi_SaveSprCurrentlRow[row]]->node(), row);
}

// Scrolls one step and gives true when the reel is to stop. At most one sprite wraps per call.
bool EachReel::Spinning(float speed) {
    moveAll(-speed);
    Node& lowest = m_SymbolSpr[mi_lastrownum]->node();
    const float spare = singleton->GetFixPosY(4);
    if (lowest.position().y > spare) return false;
    // The tease sets the picture style itself, so the wrap count must not change it.
    if (mb_stopkind != TeaseWaiting && mb_stopkind != TeaseBegin && mb_stopkind != TeasePainting) wrapCount();
    // The overshoot is carried over to keep the spacing even: a sprite 30 past the line lands 30
    // below the start height.
    lowest.setY(singleton->GetStartPosY() - (spare - lowest.position().y));
    bool stopped = false;
    switch (mb_stopkind) {
        case StopAtWrap:
            mb_allSymbolNormalSpr = 0;
            SetNormalNewSpr(mi_lastrownum);
            stopped = true;
            break;
        case TeaseWaiting:
        case TeaseBegin:
            ms_BonusR.newrow = true;
            SetNormalNewSpr(mi_lastrownum);
            break;
        case TeasePainting:
            ms_BonusR.newrow = true;
            stopped = SetResultSymbol_OneByOne(mi_lastrownum);
            break;
        default: SetNormalNewSpr(mi_lastrownum); break;
    }
    // On a stop mi_lastrownum is not moved on, because placeResult builds the row order from the
    // sprite that wrapped last.
    if (stopped) return true;
    mi_lastrownum = (mi_lastrownum + kSprites - 1) % kSprites;
    return false;
}

// Raises the blur by one style at every fifth wrap, up to style 2, so the pictures blur in two
// stages as the spin gets going.
void EachReel::wrapCount() {
    if (mb_allSymbolNormalSpr >= 2) return;
    if (++mb_allsymbolEndcount > 4) {
        ++mb_allSymbolNormalSpr;
        mb_allsymbolEndcount = 0;
    }
}

// Puts the next strip symbol on a sprite in the current style and moves the strip index on,
// wrapping at its end.
void EachReel::SetNormalNewSpr(int sprite) {
    int symbol = mi_RollingReelIndex[mi_indexcount];
    if (m_SpinState == Tease && ms_BonusR.mb_true && ms_BonusR.mb_normalSpr) {
        // Once a real tease shows sharp pictures, bonus symbols are passed over, so that one
        // cannot appear before the result does. The limit on tries ends the loop even if the strip
        // held nothing else.
        for (int tries = 0; symbol == Constants::Symbol_Bonus && tries < kStripLength; ++tries) {
            mi_indexcount = (mi_indexcount + 1) % kStripLength;
            symbol = mi_RollingReelIndex[mi_indexcount];
        }
    }
    const std::string_view prefix = singleton->Get_SpriteAniPreFixName(symbol);
    shownSymbol_[sprite] = symbol;
    switch (mb_allSymbolNormalSpr) {
        case 0: m_SymbolSpr[sprite]->setSprite(singleton->Get_SpriteName(symbol)); break;
        case 1: m_SymbolSpr[sprite]->setSprite(fmt::format("Blur_{}0", prefix)); break;
        default: m_SymbolSpr[sprite]->setSprite(fmt::format("Blur_{}1", prefix)); break;
    }
    mi_indexcount = (mi_indexcount + 1) % kStripLength;
}

// Paints rows 3, 2, 1 and 0 at four wraps, and the fifth wrap gives true. Sprites wrap from the
// bottom row upwards, so each painted sprite is the one to which placeResult then assigns the same
// row.
bool EachReel::SetResultSymbol_OneByOne(int sprite) {
    if (rowsToPaint_ < 0) return true;
    const ms_WinDeatil& result = cell(rowsToPaint_);
    paint(sprite, result.symbol >= 0 ? result.symbol : 0);
    --rowsToPaint_;
    return false;
}

void EachReel::paint(int sprite, int symbol) {
    shownSymbol_[sprite] = symbol;
    m_SymbolSpr[sprite]->setSprite(singleton->Get_SpriteName(symbol));
}

// Sounds once for each bonus cell of the column. Marker 0 silences every reel, marker 2 just the
// reel numbered 4.
void EachReel::AcitvateBonusSymbolSoundEffect() {
    const uint8_t marker = singleton->GetBonusExistOnFirstReel();
    if (marker == 0 || (marker == 2 && mb_myReelNumber == 4)) return;
    for (int row = 0; row < kRows; ++row) {
        if (cell(row).symbol == Constants::Symbol_Bonus) audio_->PlayExtra(0);
    }
}

// Runs after the snap to the final heights, since the overlay copies the cell's height. There is
// one overlay per reel, so with several bonus cells it ends up on the lowest of them.
void EachReel::AcitvateBonusSymbolAnimator() {
    if (singleton->GetBonusExistOnFirstReel() == 0 || !m_BonusSpr) return;
    for (int row = 0; row < kRows; ++row) {
        const ms_WinDeatil& result = cell(row);
        if (result.symbol != Constants::Symbol_Bonus) continue;
        Node& cellSprite = m_SymbolSpr[result.spr]->node();
        cellSprite.setActive(false);
        m_BonusSpr->node().setActive(true);
        m_BonusSpr->node().setPosition(0, cellSprite.position().y);
        if (const auto animator = m_BonusSpr->node().get<engine::Animator>()) animator->play("bonus_3Confirm");
        m_BonusFrames->play(std::string(singleton->Get_SpriteAniPreFixName(Constants::Symbol_Bonus)), 15);
        sprcount_ = 4;
    }
}

void EachReel::update() {
    if (m_SpinState == Pause && gameClock().now() - mf_timer >= kPauseSeconds) m_SpinState = FullSpeed;
    // Until the first SpinStart, a stop kind set from outside is dropped here.
    if (m_SpinState == Idle) mb_stopkind = KeepSpinning;
    if (m_SpinState == Stopped && singleton->GetBonusExistOnFirstReel() != 0) followBonusOverlay();
}

// The overlay plays over each bonus cell of the column in turn; at its end the cell shows its picture again.
void EachReel::followBonusOverlay() {
    if (!m_BonusSpr || !m_BonusSpr->node().activeSelf()) return;
    for (int row = 0; row < kRows; ++row) {
        const ms_WinDeatil& result = cell(row);
        if (result.symbol != Constants::Symbol_Bonus) continue;
        Node& cellSprite = m_SymbolSpr[result.spr]->node();
        m_BonusSpr->node().setPosition(0, cellSprite.position().y);
        const auto animator = m_BonusSpr->node().get<engine::Animator>();
        if (animator && animator->enabled() && animator->normalizedTime() >= 0.95f) animator->stop();
        // Past frame 19 the overlay is done. It gets the still picture and is hidden, so the check
        // at the top of this method ends later calls early.
        if (m_BonusFrames->playing() && m_BonusFrames->frame() > 19) {
            // Every bonus cell of the column was hidden under the overlay; all of them show their picture again.
            for (int each = 0; each < kRows; ++each) {
                if (cell(each).symbol != Constants::Symbol_Bonus) continue;
                m_SymbolSpr[cell(each).spr]->node().setActive(true);
                m_SymbolSpr[cell(each).spr]->setSprite(singleton->Get_SpriteName(Constants::Symbol_Bonus));
            }
            m_BonusSpr->setSprite(singleton->Get_SpriteName(Constants::Symbol_Bonus));
            m_BonusFrames->stopAtStart();
            if (animator) animator->stop();
            m_BonusSpr->node().setActive(false);
            return;
        }
    }
}

}  // namespace zelk::slots
