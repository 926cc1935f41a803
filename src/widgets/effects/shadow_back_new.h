#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace zelk {

// One popup's shade. It lies below the popup's content, and fades in together with it.
class Shadow_Back_NEW_Instance : public Component {
public:
    void Apear(Node& ParentObj, float pShowSec_, float pAlphaRate_);
    // Destroys the shade, and leaves the popup opaque.
    void DisApear();

private:
    Ref<Node> ParentObj_;
    Ref<engine::TweenAlpha> fade_;
};

// Shades for popups that are no Windows. Unlike those of Shadow_Back every one dims, so each popup darkens the last.
class Shadow_Back_NEW : public Component {
public:
    // A popup that was shaded twice needs two hides.
    void ShowHIdeShadow(bool bShow, const Ref<Node>& obj);
    void ClearAll();

    int ShadowCount_() const { return static_cast<int>(List_Shadow.size()); }

    float fShowSec_ = 0.2f;
    float fAlphaRate_ = 0.7f;

private:
    void remove(size_t index);

    // In step: a popup and its shade.
    std::vector<Ref<Node>> List_ParentObject;
    std::vector<Ref<Shadow_Back_NEW_Instance>> List_Shadow;
};

}  // namespace zelk
