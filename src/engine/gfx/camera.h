#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/node.h"

namespace zelk::engine {

struct Ray {
    Vec3 origin{0};
    // Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

// A set of the layers 0 to 31.
class Layers {
public:
    Layers() = default;
    Layers(std::initializer_list<int> layers) {
        for (const int layer : layers) add(layer);
    }

    void add(int layer) { bits_ |= bit(layer); }
    void add(Layers layers) { bits_ |= layers.bits_; }
    bool has(int layer) const { return (bits_ & bit(layer)) != 0; }

private:
    static uint32_t bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }

    uint32_t bits_ = 0;
};

// Draws its layers in 3D, looking along its node's +z with +y up. Those layers leave the canvas while it exists.
class Camera : public Component {
public:
    static constexpr bool kCloneable = true;
    static constexpr int kBelowInterface = -100;

    Layers layers;
    // Where its picture goes among the canvas's depths (see DrawGroup): just under the nodes of that depth.
    int depth = kBelowInterface;
    // Vertical, in degrees.
    float fieldOfView = 60;
    // Above 0 the camera is orthographic and sees that far up from its axis.
    float orthographicSize = 0;
    float nearPlane = 1;
    float farPlane = 1000;

    // The live cameras, lowest depth first.
    static std::vector<Ref<Camera>> all();
    // The topmost camera that has the layer, a live one if there is any; empty for a layer of the canvas.
    static Ref<Camera> forLayer(int layer);
    static Layers claimedLayers();

    Mat4 viewProjection() const;
    // z is the distance in front of the camera, both ways.
    Vec3 worldToScreen(Vec3 worldPoint) const;
    Vec3 screenToWorld(Vec3 screenPoint) const;
    // Where on the canvas the point appears: for a label over a seat.
    Vec2 worldToCanvas(Vec3 worldPoint) const;
    Ray rayThrough(Vec2 screenPoint) const;

protected:
    void awake() override;
};

// Where a node's own point appears, whether a camera or the canvas draws it.
Vec2 screenPointOf(const Node& node, Vec3 localPoint = Vec3(0));

}  // namespace zelk::engine

namespace zelk {
using engine::Camera;
}
