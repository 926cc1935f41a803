#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/particles.h"

namespace zelk {

// The calls that a node answers by name.
class NamedCalls : public Component {
public:
    std::map<std::string, std::function<void()>, std::less<>> calls;
};

// Passes the events "Recv_AnimationEvent <name>" of the animator on its node to the NamedCalls of another node.
class Animation_Event_Callback : public Component {
public:
    void Recv_AnimationEvent(std::string_view tFunctionName);

    Ref<Node> RecvObj;

private:
    void awake() override;
};

// Answers the events "PlayParticle <index>" of the animator on its node.
class Animation_Event_PlayParticle : public Component {
public:
    void PlayParticle(int idx);

    std::vector<Ref<Particles>> Particle;

private:
    void awake() override;
};

// Answers the events "PlaySound <number>" of the animator on its node.
class Animation_Event_PlaySound : public Component {
public:
    void PlaySound(int sndNumber);

private:
    void awake() override;
};

}  // namespace zelk
