#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace zelk {

class Particle_Ani;

// The shop's free-chip tab: the offer walls, a way to ask for their rewards that did not arrive, and a rewarded video
// whenever one may be watched. It also owns the rule by which the lobby offers its own video button.
class Shop_FreeChip : public Component {
public:
    // A rewarded video may be watched now.
    static bool IsPossibaleDirectPlay();
    // Plays one; the lobby calls it after it has opened the tab.
    static void OnBTN_DirectVideo();

    void OnBTN_TapJoy();
    void OnBTN_TNK();
    void OnBTN_AdPopCorn();
    void OnBTN_Check_Not_Get_Reward();
    void OnBTN_Check_Not_Get_Reward_AdPop();

    double fRewardCheckTime_ = 0;
    float fCheck_LeapGap_DirectPlay_ = 2;

private:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void update() override;

    void ShowDirectPlay();
    bool TAPJOY_DirectPlay();
    bool UNITY_ADS_DirectPlay();
    // The two tries alike, by whether the service has a video.
    bool tryService(bool ready);
    // Each plays its service's video when one is ready.
    static void TAPJOY_VideoShow();
    static void UNITY_ADS_VideoShow();
    void OnGrantedCallback_Picture();
    void OnGrantedCallback_AdPopCorn();
    void OnDeniedCallback_AdPopCorn();
    void showVideoButton(bool shown);
    // Time since start-up, when the guard of the missing-reward buttons allows another request.
    bool mayCheckRewards();

    Ref<Node> Button_DirectVideo_;
    Ref<Particle_Ani> Particle_Ani_;
};

}  // namespace zelk
