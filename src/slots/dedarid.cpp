/*
 * Drives a slot button between a grey download display and a clear one that can be entered. Show
 * waits for the version check and then draws the button by whether the bundle is cached. A click
 * asks before a first download but goes straight to loading when a bundle is there. The load is
 * given the progress bar, whose change signal rewrites the percentage and the tint, and its result
 * decides between entering and redrawing.
 */
#include "slots/dedarid.h"

#include "foundation/popup/popup_manager.h"
#include "foundation/services/asset_bundle_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "slots/slot_manager.h"
#include "slots/view/money_icons.h"
#include "ui/label.h"
#include "ui/progress_bar.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr float kGrey = 0.55f;

}  // namespace

void DedaRid::bind(const ui::Layout& view) {
    view_ = view;
    Panel_TouchBlock_ = view.find<Node>("Panel_TouchBlock");
    PrograssBar_DedaRid_ = view.find<ui::ProgressBar>("PrograssBar_DedaRid_");
    Label_DownLoad_ = view.find<ui::Label>("Label_DownLoad_");
    Label_DownLoad_Rate_ = view.find<ui::Label>("Label_DownLoad_Rate_");
    Sprite_BG_ = view.find<ui::Sprite>("Sprite_BG_");
    Sprite_RewardType_ = view.find<ui::Sprite>("Sprite_RewardType_");
    view.onClick("Sprite_BG_", this, &DedaRid::OnBTN_DovoVor);
    PrograssBar_DedaRid_->changed.connect(this, &DedaRid::OnValueChange_PrograssBar_DovoVor);
}

void DedaRid::Show(uint8_t tSlotIndex) {
    SlotIndex_ = tSlotIndex;
    node().setActive(true);
    // A click on an outdated bundle changes this label to the update text, so each showing puts
    // the download text back.
    Label_DownLoad_->setKey("WORD_DOWNLOAD");
    startRoutine(EM_ShowButton());
}

void DedaRid::Hide() {
    node().setActive(false);
}

Routine DedaRid::EM_ShowButton() {
    co_await AssetBundleManager::Instance().EM_CheckAssetBundleVersion();
    SetNewSlotButton();
}

void DedaRid::SetNewSlotButton() {
    if (AssetBundleManager::Instance().IsCashed_DovoVor()) {
        PrograssBar_DedaRid_->node().setActive(false);
        Label_DownLoad_Rate_->setText("");
        view_.hide("DownloadRow");
        Sprite_RewardType_->node().setActive(true);
        // With no icon for the reward type the sprite keeps the picture it had.
        if (const char* icon = slots::moneyIcon(SlotManager::Instance().RewardType_))
            Sprite_RewardType_->setSprite(icon);
        Sprite_BG_->setColor(Color::white());
        return;
    }
    PrograssBar_DedaRid_->node().setActive(true);
    PrograssBar_DedaRid_->setValue(0);
    view_.show("DownloadRow");
    Sprite_RewardType_->node().setActive(false);
    // Written directly, so the text and the grey are right even if the bar already stood at 0 and
    // reports no change.
    showRate(0);
}

// The value is a fraction with one decimal shown: 0.256 gives "25.6%".
void DedaRid::showRate(float value) {
    Label_DownLoad_Rate_->setText(ui::format("{0:N1}%", value * 100));
    Sprite_BG_->setColor({kGrey, kGrey, kGrey, 1});
}

void DedaRid::OnValueChange_PrograssBar_DovoVor(float value) {
    if (value < 1) {
        showRate(value);
        return;
    }
    PrograssBar_DedaRid_->node().setActive(false);
    Label_DownLoad_Rate_->setText("");
    Sprite_BG_->setColor(Color::white());
}

void DedaRid::OnBTN_DovoVor() {
    // Stored before the cache is looked at, so the choice is already in place whichever way the
    // click goes on.
    SlotManager::Instance().Selected_Slot_Index_ = SlotIndex_;
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    if (!bundles.IsCashed_DovoVor()) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WORD_DOWNLOAD_NEW_GAME),
                                              whileAlive(*this, [this] { OnBTN_AssetBundleDownloadConfirm(); }));
        return;
    }
    // A cached but older bundle is updated without asking; only the label tells the player that
    // this is an update.
    if (bundles.LocalAssetBundleVersion < bundles.ServerAssetBundleVersion) {
        PrograssBar_DedaRid_->node().setActive(true);
        view_.show("DownloadRow");
        Label_DownLoad_->setKey("WORD_UPDATE_NOW");
    }
    startRoutine(EM_Load());
}

void DedaRid::OnBTN_AssetBundleDownloadConfirm() {
    view_.show("DownloadRow");
    PrograssBar_DedaRid_->setValue(0);
    PrograssBar_DedaRid_->node().setActive(true);
    startRoutine(EM_Load());
}

Routine DedaRid::EM_Load() {
    const auto result = co_await AssetBundleManager::Instance().LoadAssetBundle_DedaRid_WebRequest(PrograssBar_DedaRid_,
                                                                                                   Panel_TouchBlock_);
    switch (result) {
        // Only a bundle that was already current leads on to entering. After a download the button
        // is redrawn as ready, and entering takes another click.
        case AssetBundleManager::LoadResult::WasCurrent: SlotManager::Instance().Req_Slot_Enter(); break;
        case AssetBundleManager::LoadResult::Downloaded: SetNewSlotButton(); break;
        case AssetBundleManager::LoadResult::Failed: break;
    }
}

}  // namespace zelk
