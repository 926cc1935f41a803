#pragma once

#include <array>

#include "engine/core/node.h"
#include "games/gostop/protocol/seat_records.h"

namespace zelk {

class Icon_Over100Level;
class QvDownLoadTexture;
class QvSpeechBubble;
namespace ui {
class Label;
class Sprite;
class Picture;
}  // namespace ui

// A seat of the Go-Stop table: the player's picture, name, level and money, the turn and countdown rings, the go,
// shake and ppeok counters, the score, the out-reserve sign and the fire mark. It only shows, and keeps the few values
// that the table reads back.
class SeatInfo_GS : public Component {
public:
    Ref<QvDownLoadTexture> UserPic_;
    Ref<ui::Sprite> SP_Avatar_;
    Ref<Node> Animator_Effect_;
    Ref<Node> Animator_BG_;
    Ref<ui::Label> Label_UserName_;
    Ref<ui::Label> Label_Level_;
    Ref<ui::Label> Label_Chip_;
    Ref<ui::Label> Label_Score_;
    Ref<ui::Label> Label_GoCount_;
    Ref<ui::Label> Label_ShakeCount_;
    Ref<ui::Label> Label_FuckCount_;
    Ref<ui::Label> Label_GoCount_Text_;
    Ref<ui::Label> Label_ShakeCount_Text_;
    Ref<ui::Label> Label_FuckCount_Text_;
    Ref<ui::Label> Label_Score_Text_;
    Ref<ui::Sprite> Sprite_Timer_;
    Ref<Node> Zelk_Pos_;
    Ref<ui::Sprite> Sprite_Fire_;
    Ref<Node> Sprite_Reserved_;
    Ref<Node> Sprite_Chat_;
    Ref<Node> Level_100_;
    Ref<Icon_Over100Level> Icon_Over100Level_;
    Ref<Node> BuddyCount_;
    Ref<Node> ScoutCount_;
    Ref<Node> GoBadge_;
    Ref<QvSpeechBubble> QvSpeechBubble_;

    int RealSeatIndex_ = -1;
    std::optional<SEAT_INFO_GOSTOP> pSEAT_INFO_GOSTOP_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    int temp_time_old = 0;
    bool bColorTime_ = false;
    bool bAlertTime_ = false;

    // Whether a seat is the robot's, for its picture.
    std::function<bool(const SEAT_INFO_GOSTOP&)> isRobot;

    void Init();
    void Clear();
    void TakeSeat_GS(const SEAT_INFO_GOSTOP& seat);
    void LeaveSeat_GS();
    void SetMoney(int64_t Chip);

    uint8_t GoCount() const { return GoCount_; }
    uint8_t ShakeCount() const { return ShakeCount_; }
    uint8_t FuckCount() const { return FuckCount_; }
    int Score() const { return Score_; }
    uint8_t Level() const { return Level_; }
    uint8_t Out_Reserved() const { return Out_Reserved_; }
    void setGoCount(uint8_t value);
    void setShakeCount(uint8_t value);
    void setFuckCount(uint8_t value);
    void setScore(int value);
    void setLevel(uint8_t value);
    void setOut_Reserved(uint8_t value);
    void Set_AutoPlay(bool bAuto) { bAutoPlay_ = bAuto; }
    bool isAutoPlay() const { return bAutoPlay_; }
    bool isbTurn() const { return bTurn_; }
    void Turn_AniPlay();
    void Turn_AniStop();
    void StartTimer(float fSec, bool bMy);
    void StopTimer();
    void SetFire_Mark(std::span<const uint8_t> Marks);
    void Show_Emoticon(uint8_t Emoticon_Type, uint8_t Emoticon_Index);
    void Hide_Emoticon();
    // Whether the other player's emoticons are shown, by the seat's own switch.
    void RefreshChatOnOffButton_GS(bool isOwnSeat, bool chatOn);
    void Set_Level();
    // The score panel's pills: the shakes, and which baks the other side would pay.
    void Set_Pills(uint8_t ShakeCount, bool KwangBak, bool PeeBak, bool MungBak);

private:
    void awake() override;
    void update() override;
    void setCounter(const Ref<ui::Label>& label, uint8_t& stored, uint8_t value);
    void placeScoreUnit();

    int Score_ = 0;
    uint8_t FuckCount_ = 0;
    uint8_t ShakeCount_ = 0;
    uint8_t GoCount_ = 0;
    uint8_t Level_ = 0;
    uint8_t Out_Reserved_ = 0;
    bool bAutoPlay_ = false;
    bool bTurn_ = false;
};

}  // namespace zelk
