#pragma once

#include <vector>

#include "engine/core/node.h"

namespace zelk {

// The shades behind open panels. Every one blocks touches, but only the newest dims, so that stacked windows do not
// turn the screen black. Under a dialog of the system's, which shades the whole game itself, the newest adds only
// what the dialog's shade lacks, so that the game stays as dim as the windows make it while the dialog comes and goes.
class Shadow_Back : public Component {
public:
    static constexpr float kUsualStrength = 0.7f;

    // A panel has one shade at most, as its first child.
    void cover(Node& panel);
    static bool isShade(const Node& node);
    void uncover(const Node& panel);
    // Uncovers all but the open Windows, which must stay modal until they close.
    void uncoverAll(bool atOnce);
    // After a cover or an uncover: the first panel fades, and one that is stacked over another pops.
    void playEffect(bool bOn, Node& panel) const;
    // How far to the front the panel that holds this node stands among those shaded: the higher, the nearer the
    // front; -1 under every shade.
    int depthOf(const Node& node) const;

    float fAlphaRate = kUsualStrength;

private:
    struct Shade {
        Ref<Node> node;
        Ref<Node> dim;
        // As ink, from 0 to 1, as it would be drawn with no dialog of the system's over the game.
        float strength = 0;
        bool leaving = false;
    };

    void lateUpdate() override;
    void dismiss(Shade& shade);

    std::vector<Shade> shades_;
};

}  // namespace zelk
