/*
 * Plays a timed celebration that its owner drives: wire once, setMoney for each win, then Process
 * every frame until it returns true. A tap goes to Check_ForceStopProcess, which acts only while
 * the count is running and reports whether it did.
 */
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/component.h"
#include "slots/model/money_counter.h"
#include "ui/layout.h"

namespace zelk::engine {
class Animator;
class Particles;
}  // namespace zelk::engine

namespace zelk::slots {

class AudioManager;

// The celebration of a big win over the whole machine: title, statues, beams, rays, stars and coins, and the won chips
// counting up. A tap skips to the end of the count.
class SpWin_Manager : public Component {
public:
    static constexpr int kSmallStars = 8;

    // Keeps pointers to audio and random, so both must outlive this object.
    void wire(const ui::Layout& view, AudioManager& audio, std::mt19937& random);

    // Kinds 10 and 30 have their own look; any other value shares a third. The kind is stored in
    // eight bits.
    void setMoney(int64_t chips, int winKind);
    // One step; true once the effect has ended.
    bool Process();
    bool CheckOnly_ForceStop() const;
    bool Check_ForceStopProcess();
    void MakeEnable_Diable(bool on);
    void StopAll();
    void ForceStopProcess();

    uint8_t step() const { return mb_Proc; }
    int winKind() const { return mb_WinKind; }
    const DisplayIncreaseMoney& counter() const { return mc_DisPlayMoney; }

private:
    // A node with the animator found on it, which may be null.
    struct Part {
        Ref<Node> node;
        Ref<engine::Animator> animator;
    };
    Part part(const ui::Layout& view, std::string_view name) const;
    static void play(const Part& part, std::string_view clip);
    static void hide(const Part& part);
    static bool done(const Part& part);
    void stepStars();
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(*random_); }

    AudioManager* audio_ = nullptr;
    std::mt19937* random_ = nullptr;
    DisplayIncreaseMoney mc_DisPlayMoney;
    uint8_t mb_Proc = 0;
    uint8_t mb_WinKind = 10;
    // Set by a tap and cleared in step 0, so a celebration is skipped at most once.
    bool mb_AlreadyforceStop = false;
    // True once the closing has begun, whether by a tap or by the end of the count.
    bool mb_ReadyStrop = false;
    int mi_roundbasebeamcount = 0;
    double mf_timer = 0;
    // When each star was last hidden, and below, how long it stays hidden from then.
    std::array<double, kSmallStars> mf_timer_ForGroupGlowStar{};
    std::array<double, kSmallStars> mf_timeInterval_ForGroupGlowStar{};
    std::array<Vec3, kSmallStars> starHome_{};
    uint8_t mb_titleSpritenum = 0;
    uint8_t mb_coinParticlenum = 0;

    Ref<Node> background_;
    Part effectPanel_;
    Part roundBase_;
    Part pointBase_;
    Part moneyLabel_;
    Part glowStar_;
    std::array<Part, 2> longBeams_;
    std::array<Part, 2> statueRays_;
    std::array<Part, 3> titles_;
    std::array<Part, 3> titleBeams_;
    std::array<Part, 3> statues1_;
    std::array<Part, 3> statues2_;
    std::array<Part, kSmallStars> smallStars_;
    std::array<Ref<engine::Particles>, 4> coins_;
};

}  // namespace zelk::slots
