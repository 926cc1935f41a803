#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zelk {

namespace ui {
class Label;
class Layout;
class Sprite;
}  // namespace ui

class Icon_Over100Level;
class QvDownLoadTexture;
class QvSpeechBubble;

// A second display of a seat's chips, such as digit tiles on the felt.
class SeatChipDisplay : public Component {
public:
    virtual void setNumber(int64_t chips) = 0;
    virtual void setAllin(bool allIn) = 0;
};

// One seat at a card table. Add it to a <table-seat> of the table's layout; a widget that the layout lacks is skipped.
// What depends on the game it asks of the ActiveTable.
class SeatInfo : public Component {
public:
    static constexpr float DELAY_REF_CHANGEBTN = 0.5f;

    // Any game's seat record will do.
    template <class Record>
    void TakeSeat(const Record& seat) {
        showPlayer(seat.SeatIndex_, seat.UserName_, seat.CurChip_, seat.NationCode_);
        showPicture(seat.UploadPic_, seat.UserID_, seat.FolderName_);
    }
    template <class Record>
    void TakeSeat_BJ(const Record& seat) {
        TakeSeat(seat);
    }
    void LeaveSeat();

    // A rise is counted up, replacing a count that is still running.
    void SetMoney(int64_t Chips);
    void MoneySetActive(bool shown);
    void set_bAllin(bool allIn);

    void RefreshNationCode(uint8_t NationCode);
    void RefreshLevel();
    void RefreshLevel(int curlevel);
    void RefreshChatOnOffButton();
    void ShowAvata(bool bShow);
    void SetPedigreeText(std::string_view pedigree);
    void BuddyCountOnOff(bool shown);
    void ScoutCountOn(bool shown);
    void Emotion_Off();
    void Show_Chat(std::string_view message);
    void Show_Emoticon(uint8_t Emoticon_Type, uint8_t Emoticon_Index);
    void SetFire_Mark(std::span<const uint8_t> Marks);
    // Players are never told who shares an address: both hide the mark.
    void SampIP_SetActive(bool bActive);
    void SampIP_Color(uint8_t Type);
    void Chance_Item_Use(bool bUse);
    void Refresh_ChangeTableBTN();

    void StartTimer(float fSec);
    void StopTimer();

    // These two concern the node's position tween named "Entrance", if the layout gives it one.
    Vec3 Get_EndPosition() const;
    void Show_Tween();
    static void Tweener_Disable(const Node& root);

    virtual void OnBTN_Chat_OnOff();
    virtual void OnBTN_UserInfo();
    void OnBTN_Chance_Item_Use();
    void OnBTN_ChangeTable();

    // The server's index of the player shown.
    int32_t RealSeatIndex_ = 0;
    Ref<SeatChipDisplay> CurChip_;
    Signal<> emoticonButtonClicked;
    Signal<> buddyBadgeClicked;
    Signal<> scoutBadgeClicked;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    bool isOwnSeat() const;
    void showPlayer(int seatIndex, std::string_view name, int64_t chips, uint8_t nationCode);
    // False, and no change, for a number that names no picture.
    bool showPicture(int UploadPic, std::string_view UserID, int FolderName);

    Ref<ui::Label> Label_UserName_;
    Ref<ui::Label> Label_Chip_;
    Ref<QvDownLoadTexture> UserPic_;
    Ref<ui::Sprite> SP_Avatar_;
    Ref<ui::Sprite> Sprite_Timer_;
    Ref<ui::Sprite> Sprite_Chat_;
    Ref<Node> Pedigree_;
    Ref<Node> Root_Pedigree_ResultChip_;
    Ref<ui::Label> Label_ResultChip_;
    Ref<ui::Label> Label_Pedigree_;

private:
    static constexpr int64_t kNothingShown = -1;

    void bindWidgets(const ui::Layout& view);
    void bindButtons(const ui::Layout& view);
    void showAvatar(std::string_view sprite);
    Routine EM_SetMoney(int64_t Chips);
    void showMoney(int64_t chips);
    void runTimer();
    void showChanceItem();
    void markChanceItem(bool inUse);
    void watchChangeTableButton();

    Ref<ui::Sprite> Sprite_Money_;
    Ref<ui::Label> Label_Level_;
    Ref<QvSpeechBubble> QvSpeechBubble_;
    Ref<ui::Sprite> Sprite_Fire_;
    Ref<ui::Sprite> Sprite_Nation_;
    Ref<Node> BuddyCount_;
    Ref<Node> ScoutCount_;
    Ref<Node> Button_Emoticon_;
    Ref<Node> ChanceItem_;
    Ref<ui::Label> Label_ChanceItemCount_;
    Ref<Node> Label_ChanceItem_State_;
    Ref<Node> Effect_RingWave_;
    Ref<Node> Samp_IP_;
    Ref<Node> Level_100_;
    Ref<Icon_Over100Level> Icon_Over100Level_;
    Ref<Node> Level_Bg_;
    Ref<Node> Button_ChangeTable_;

    // The ring has turned to its warning colour; the warning has sounded, or is not wanted.
    bool bColorTime_ = false;
    bool bAlertTime_ = false;
    float fTimerTime_ = 0;
    float fElapsedTime_ = 0;

    Vec3 InitPos_{0};
    bool bChance_Item_Use_ = false;
    float TimeCnt_ChangeBTN = 0;
    int64_t RemChip_For_Display = kNothingShown;
    RoutineHandle countUp_;
};

}  // namespace zelk
