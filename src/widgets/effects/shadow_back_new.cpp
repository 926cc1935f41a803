/*
 * Each shade is a child of the popup it darkens, and the manager keeps popup and shade at the same
 * index of two lists. Showing appends to both, and remove is the one place that erases, from both
 * at once.
 */
#include "widgets/effects/shadow_back_new.h"

#include <algorithm>

#include "engine/core/log.h"
#include "ui/layout.h"

namespace zelk {

void Shadow_Back_NEW_Instance::Apear(Node& ParentObj, float pShowSec_, float pAlphaRate_) {
    ParentObj_ = ParentObj;
    ui::Layout::load(node(), "foundation/shadow").node("Dim").setAlpha(pAlphaRate_);
    // As the first sibling it is drawn before the popup's content, and so beneath it.
    node().setSiblingIndex(0);

    // The tween sits on the popup, not on the shade, so the two fade in as one.
    fade_ = ParentObj.add<engine::TweenAlpha>();
    fade_->name = "ShadowFade";
    fade_->from = 0;
    fade_->duration = pShowSec_;
    fade_->restart();
}

void Shadow_Back_NEW_Instance::DisApear() {
    if (fade_) fade_->destroy();
    // A fade cut short would leave the popup half transparent.
    ParentObj_->setAlpha(1);
    node().destroy();
}

void Shadow_Back_NEW::ShowHIdeShadow(bool bShow, const Ref<Node>& obj) {
    const Node& parent = *node().parent();
    log::info("ShowHIdeShadow() {} , {}, {}", parent.activeSelf() ? "True" : "False", parent.name(),
              obj ? obj->name() : "");
    node().setActive(true);
    if (!obj) return;

    if (bShow) {
        List_ParentObject.push_back(obj);
        List_Shadow.emplace_back(obj->createChild("Shadow_").add<Shadow_Back_NEW_Instance>());
        List_Shadow.back()->Apear(*obj, fShowSec_, fAlphaRate_);
    } else if (const auto found = std::ranges::find(List_ParentObject, obj); found != List_ParentObject.end()) {
        remove(found - List_ParentObject.begin());
    }
}

void Shadow_Back_NEW::ClearAll() {
    while (!List_Shadow.empty()) remove(List_Shadow.size() - 1);
}

void Shadow_Back_NEW::remove(size_t index) {
    // The shade of a destroyed popup has gone with it.
    if (List_Shadow[index]) List_Shadow[index]->DisApear();
    List_Shadow.erase(List_Shadow.begin() + index);
    List_ParentObject.erase(List_ParentObject.begin() + index);
}

}  // namespace zelk
