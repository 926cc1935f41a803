#pragma once

#include <string>
#include <vector>

#include "ui/sprite.h"

namespace zelk {

// Plays, on request and in real time, the sprites whose names share a prefix, on the sprite widget of its node.
class QvSpriteAnimation : public Component {
public:
    static constexpr bool kCloneable = true;

    // With `loop` a forward run ends on the first frame, and a backward one repeats.
    void PlayOnce(bool bRevers);
    void Reset();
    void RebuildSpriteList();

    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    bool isPlaying() const { return mActive; }
    const std::string& namePrefix() const { return mPrefix; }
    // Within the widget's folder, unless it names one.
    void setNamePrefix(std::string prefix);

    int framesPerSecond = 30;
    bool loop = true;
    // Each frame takes the size of its art.
    bool mSnap = true;

private:
    void start() override { RebuildSpriteList(); }
    void update() override;
    void step();
    void showFrame();

    Ref<ui::Sprite> mSprite;
    std::string mPrefix;
    std::vector<std::string> mSpriteNames;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
    bool bOn_ = false;
    bool bRevers_ = false;
};

// Plays the sprites named with a base and a running number, for as long as its node is active.
class SpriteAnimation : public Component {
public:
    void StartAnim();
    void Hide();

    // The one on its own node, unless set.
    Ref<ui::Sprite> SP_Anim;
    std::string Default_SpriteName;
    int StartNum = 0;
    int EndNum = 0;
    float DELAY_TIME = 0.01f;
    // What follows the last frame. The first that is set holds; with none it rests there.
    bool IsAutoDestroy = false;
    bool IsAutoDeactive = false;
    bool IsLoop = false;

private:
    void awake() override { SP_Anim = node().get<ui::Sprite>(); }
    void start() override;
    void update() override;
    void step();
    void rewind();
    void show(int number);

    float TimeCnt = 0;
    int ImageNum = 0;
};

}  // namespace zelk
