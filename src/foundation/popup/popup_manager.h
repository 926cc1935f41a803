#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "foundation/enums/declarations.h"
#include "foundation/enums/notice_type.h"
#include "foundation/popup/popup_data.h"
#include "foundation/popup/shared_window.h"

namespace zelk {

class Shadow_Back;
struct SC_FM_RST_TERRITORY_BATTLE_FINISH;

// Everything that appears over the scene: message boxes, notices, toasts, the wait circle, reward effects, and the
// windows that any scene may open. It lives for the whole run.
class PopupManager : public Component {
public:
    using BUTTON_TYPE = zelk::BUTTON_TYPE;
    using CLOSE_TYPE = zelk::CLOSE_TYPE;
    using PopupCallBack = zelk::PopupCallBack;
    using PopupDataNotice = zelk::PopupDataNotice;

    // Made on first use.
    static Ref<PopupManager> GetInst();

    PopupManager();
    ~PopupManager() override;

    // Message boxes and notices come up one at a time, in order. Wrap a callback that uses a scene's object in
    // whileAlive.
    void AddPopupVOID(BUTTON_TYPE type, std::string message, PopupCallBack okfunction = {},
                      PopupCallBack cancelfunction = {}, PopupCallBack deletefunction = {});
    void AddPopupNotice(int32_t NoticeID, std::string message, NOTICE_TYPE notice_type);
    void ClosePopup(CLOSE_TYPE type);
    bool IsShowPopup() const;
    // One is shown, or waits for its turn.
    bool HasPopups() const;
    // While the owner lives and the condition holds, queued popups wait.
    void holdPopupsWhile(const engine::Object& owner, std::function<bool()> condition);
    // While the node lives and is in sight, toasts and rising notices pass its height instead of the bottom and the
    // middle of the screen, as a table wants them clear of the player's seat and of its cards; the place given last
    // counts. The height is read as each one shows, so a table that moves on another screen shape takes them with it.
    void placeNoticesAt(Node& place);
    // Toasts alone pass that node's height, on the same terms, where a table has room for them elsewhere than for
    // its notices: they stay twice as long, and may come at any moment of its play.
    void placeToastsAt(Node& place);

    // A window that takes the player's attention is open, whoever made it.
    bool IsShowSubPanel() const;
    // Drops what is queued, without its callbacks, and closes the windows that last for the run.
    void ClearAllPopup();
    void OnOffSetting(bool bOn);

    // Hides by itself after fWaitSec. Ten seconds on screen count as a lost connection.
    void OnOffWaitCircle(bool bOn, float fWaitSec = 60);
    bool IsShowWaitCircle() const;

    // Dims and blocks what is behind a panel, and pops the panel in. A Window does this itself.
    void OnOffShadowBlock(bool bOn, Ref<Node> panel);
    // Fades every shadow away, or removes them at once.
    void ShadowBlock_Finish();
    void ClearShadow();
    void OnOffUnVisibleCollider(bool bOn);
    void EnableCollider_CollectionMission(bool bOn);

    // Floating texts. `pref` is ResourceManager's GetNotifyLabel or GetGoldLabel; a font size of 0 keeps the
    // template's.
    void ShowToast(std::string message);
    // Through the middle of the screen, from a little below it to as far above.
    void ShowRisingNotice(std::string message, float seconds, bool fades);
    void ShowNotify(std::string_view pref, std::string message, float removetime, float fStartY, float fEndY,
                    bool bAlpha, int fontSize = 0);
    void ShowExpGoldAdd(std::string_view pref, std::string message, float removetime, Vec3 startpos, Vec3 endpos,
                        bool bAlpha, Color color, int fontsize = 0);
    // A line for the ticker along the top of the screen.
    void Show_Notice_Message(std::string text);
    // A line that the client writes, in the language shown when it runs.
    void Show_Notice_Message(std::function<std::string()> line);

    // Rewards rise from startpos by movepos, one after another; `index` names the card or item. They change no balance.
    void ShowReward(std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos = {}, int scale = 2,
                    int movepos = 300);
    void ShowReward(std::string title, REWARD_TYPE rtype, int index, int64_t count, Vec3 startpos, int scale,
                    int movepos);
    void ShowReward(float fWaitTime, std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos, int scale,
                    int movepos);
    void ShowReward(float fWaitTime, std::string title, REWARD_TYPE rtype, int index, int64_t count, Vec3 startpos,
                    int scale, int movepos);
    // The same on a queue of its own, which shows one every two seconds.
    void ShowReward_Mail(std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos = {}, int scale = 2,
                         int movepos = 300);
    void ShowReward_Mail(std::string title, REWARD_TYPE rtype, int index, int64_t count, Vec3 startpos, int scale,
                         int movepos);
    void ShowReward_Mail(float fWaitTime, std::string title, REWARD_TYPE rtype, int64_t count, Vec3 startpos, int scale,
                         int movepos);
    void ShowReward_HighScore(REWARD_TYPE rtype, int64_t value);
    // A reward that comes while the player is answering something, such as a purchase: it waits until no message box
    // and no wait circle stands over it. The picture, when given, stands in for the type's.
    void ShowReward_AfterPopups(std::string title, REWARD_TYPE rtype, int64_t count, std::string picture = {});
    // While the owner lives and the condition holds, rewards wait their turn (the money's announcement holds them).
    void holdRewardsWhile(const engine::Object& owner, std::function<bool()> condition);
    // A reward is in sight, or waits for its turn.
    bool IsRewardShowing() const;
    void ShowSlotWin(REWARD_TYPE RewardType, int64_t RewardValue, Vec3 startpos, int movepos);
    // True once after each slot win.
    bool Check_IsSlotResultShow();

    // The rest is defined by the features, each in a popup_manager_<feature>.cpp of its folder.

    // widgets
    void ShowEffect_LevelUp(int nLevel);
    void DiaEffect(bool bShow, int64_t Value);

    // login
    void Nickname_FaceBook_Show();
    void Nickname_Google_Show();
    void Nickname_Apple_Show();
    void Nickname_Zidado_Show();
    void Nickname_Change_Show(int64_t Seq);
    void Nickname_Hide();
    void Nickname_Delete_Mail();

    // shop
    void ShowStore(bool bShop_Event);
    void Show_PIG_Store();
    void Show_RandomBox_Store();
    void Show_FreeChip();
    void Panel_Buy_Show(PopupCallBack ok, std::string itemName);
    void Refresh_InAppItem();
    void Refresh_First();
    void Show_ShopItemBuy(int itemNumber, std::string itemName);
    void Show_ShopItemZelkPointBuy_(int itemNumber, std::string itemName);
    void Show_ShopItemGemBuy_(int itemNumber, std::string itemName);
    void Change_Good_Show(int64_t Seq);
    void Change_Good_Delete_Mail();
    void Change_Good_Hide();

    // purchase
    void ShowHideRefill();
    void Show_AllInRefill();
    void Send_OneStore_DEZEDI_IAP_Done(const std::string& payload, int64_t OrderID);

    // family
    void Familly_Effect_(bool bShow, const SC_FM_RST_TERRITORY_BATTLE_FINISH& record);

    // events
    void Show_CollectionMission(uint8_t Shape, uint8_t Result);
    void Show_SpecialMission(uint8_t Type, std::string message);
    void CollectionMissionExtendMenu_Hide();
    void ShowEffect_Event_Pocket();

    // minigames
    void PIG_EVENT_Show();
    void PIG_EVENT_Hide();

    Ref<Shadow_Back> Shadow_Back_;

private:
    std::optional<float> noticePlace() const;
    std::optional<float> toastPlace() const;
    friend Node& popupLayer(PopupLayer layer);

    struct State;

    void awake() override;
    void update() override;
    bool popupsHeld();
    bool rewardsHeld();
    void showNextPopup();
    // Defined with the lobby's notices. The notice window ends with ClosePopup.
    void showNotice(const PopupDataNotice& notice);
    // Defined with the events.
    void showEventWebView();

    std::unique_ptr<State> state_;
};

}  // namespace zelk
