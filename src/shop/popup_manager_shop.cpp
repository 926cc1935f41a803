#include "foundation/popup/popup_manager.h"
#include "foundation/unbuilt.h"

namespace zelk {

void PopupManager::ShowStore(bool) {
    Unbuilt("shop");
}

void PopupManager::Show_PIG_Store() {
    Unbuilt("shop");
}

void PopupManager::Show_RandomBox_Store() {
    Unbuilt("shop");
}

void PopupManager::Show_FreeChip() {
    Unbuilt("shop");
}

void PopupManager::Panel_Buy_Show(PopupCallBack, std::string) {
    Unbuilt("shop");
}

void PopupManager::Refresh_InAppItem() {
    Unbuilt("shop");
}

void PopupManager::Refresh_First() {
    Unbuilt("shop");
}

void PopupManager::Show_ShopItemBuy(int, std::string) {
    Unbuilt("shop");
}

void PopupManager::Show_ShopItemZelkPointBuy_(int, std::string) {
    Unbuilt("shop");
}

void PopupManager::Show_ShopItemGemBuy_(int, std::string) {
    Unbuilt("shop");
}

void PopupManager::Change_Good_Show(int64_t) {
    Unbuilt("goods exchange");
}

void PopupManager::Change_Good_Delete_Mail() {
    Unbuilt("goods exchange");
}

void PopupManager::Change_Good_Hide() {
    Unbuilt("goods exchange");
}

}  // namespace zelk
