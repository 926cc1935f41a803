/*
 * Tests cameras, bending, particle systems and the reading of graphics attributes against values
 * worked out by hand. Scenes start as scraps of XML that fromXml passes to the engine's own add
 * functions, so parsing and behaviour are checked together. Each test that builds nodes makes a
 * World first, and the particle tests move time on by running it.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "engine/core/world.h"
#include "engine/gfx/bend.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/gfx_xml.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/particles.h"

namespace zelk::engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 2e-3f;
}

// The document is gone once this returns, so the node must not need its XML afterwards. Passing a
// parent nests one system under another.
Node& fromXml(void (*add)(Node&, pugi::xml_node), const char* xml, Node& parent = scenes().root()) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    Node& node = parent.createChild();
    add(node, document.first_child());
    return node;
}

TEST(Camera, ProjectsBothWaysAsItsMatrixDoes) {
    World world;
    for (const char* xml : {"<camera fov='20'/>", "<camera ortho='5'/>"}) {
        Node& eye = fromXml(addCamera, xml);
        eye.setPosition({1, 14, 12});
        eye.setEuler({50, 170, 5});
        const Camera& camera = *eye.get<Camera>();
        const Vec3 point(2, 0.5f, -1);

        const Vec3 onScreen = camera.worldToScreen(point);
        const Vec4 clip = camera.viewProjection() * Vec4(point, 1);
        // The screen measures 1920 by 1080 units, so x = 1440 becomes 1440 / 960 - 1 = 0.5 in clip
        // space. Height needs no flip: it grows upward in both.
        EXPECT_THAT(Vec2(onScreen) / Vec2(960, 540) - 1.0f, IsNear(Vec2(clip) / clip.w)) << xml;
        EXPECT_THAT(camera.screenToWorld(onScreen), IsNear(point)) << xml;
        const Ray ray = camera.rayThrough(onScreen);
        // Reaches the point only if the ray's direction has length one.
        EXPECT_THAT(ray.at(glm::distance(ray.origin, point)), IsNear(point)) << xml;
    }
}

TEST(Bend, LiftsOneSideWithoutStretchingIt) {
    Bend bend;
    bend.angle = 90;
    bend.centre = 0.2f;
    bend.to = 0.1f;
    const float radius = 0.1f / glm::radians(90.0f);
    EXPECT_THAT(bend.applyTo({0.1f, 0, 0.3f}), IsNear(Vec3(0.1f, 0, 0.3f)));
    // The point lies 0.3 past the centre. The quarter circle of radius 0.064 uses up 0.1 of that,
    // moving it one radius along and one up; the remaining 0.2 runs straight up.
    EXPECT_THAT(bend.applyTo({0.5f, 0, 0.3f}), IsNear(Vec3(0.2f + radius, 0.2f + radius, 0.3f)));

    bend.angle = 150;
    bend.axisRotation = 130;
    const Geometry bent = bend.applyTo(Geometry::quad({1, 1.4f}, Plane::Floor));
    float area = 0;
    for (size_t at = 0; at < bent.indices.size(); at += 3) {
        const auto corner = [&](size_t offset) { return bent.vertices[bent.indices[at + offset]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    EXPECT_NEAR(area, 1.4f, 2e-3f);
}

TEST(Particles, EmitForTheirDurationWithTheSystemsBelow) {
    World world;
    Node& node = fromXml(addParticles, "<particles rate='30' duration='0.5' life='1' autoplay='false'/>");
    Particles& stream = *node.get<Particles>();
    Particles& burst =
        *fromXml(addParticles, "<particles burst='9' limit='7' delay='0.3' life='2' autoplay='false'/>", node)
             .get<Particles>();
    world.run(0.2);
    EXPECT_FALSE(stream.playing());

    stream.play();
    world.run(0.2);
    EXPECT_EQ(burst.count(), 0);
    world.run(0.6);
    // 0.8 seconds after play: 30 a second for half a second makes 15, none yet a second old. The
    // burst came at 0.3, cut from 9 to its limit of 7.
    EXPECT_NEAR(stream.count(), 15, 1);
    EXPECT_EQ(burst.count(), 7);
    world.run(1);
    EXPECT_EQ(stream.count(), 0);
    // At 1.8 seconds the stream's last particle, born at 0.5, is gone, but the burst lives until
    // 2.3 and keeps its parent playing.
    EXPECT_TRUE(stream.playing());
    world.run(1);
    EXPECT_FALSE(stream.playing());
}

TEST(Particles, ALoopRunsUntilStoppedAndRestartsWithItsNode) {
    World world;
    Node& node = fromXml(addParticles, "<particles burst='2' duration='0.4' life='9' loop='true'/>");
    Particles& particles = *node.get<Particles>();
    world.run(1);
    particles.stop();
    world.run(1);
    // Bursts at 0, 0.4 and 0.8 seconds make six. Stopping ends the emission only; the particles
    // live on for their 9 seconds.
    EXPECT_EQ(particles.count(), 6);
    node.setActive(false);
    node.setActive(true);
    world.run(0.1);
    EXPECT_EQ(particles.count(), 2);
}

TEST(GfxXml, MeshesOfOneShapeShareItsTriangles) {
    World world;
    const auto geometryOf = [](const char* xml) { return fromXml(addMesh, xml).get<Mesh>()->geometry(); };
    const Geometry* const chip = geometryOf("<mesh shape='disc' size='0.5 0.5 0.05'/>");
    EXPECT_EQ(geometryOf("<mesh shape='disc' size='0.5 0.5 0.05' sprite='white'/>"), chip);
    EXPECT_NE(geometryOf("<mesh shape='disc' size='0.5 0.5 0.06'/>"), chip);
    EXPECT_NE(geometryOf("<mesh shape='disc' size='0.5 0.5 0.05' plane='upright'/>"), chip);
    EXPECT_NE(geometryOf("<mesh shape='box' size='0.5 0.5 0.05'/>"), chip);
    EXPECT_NE(geometryOf("<mesh segments='4 1'/>"), geometryOf("<mesh/>"));
    // Four segments by one have five by two corners.
    EXPECT_EQ(geometryOf("<mesh segments='4 1'/>")->vertices.size(), 10);
}

TEST(GfxXml, NamesTheAttributeThatIsWrong) {
    World world;
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    EXPECT_THAT([] { fromXml(addMesh, "<mesh back='no/such'/>"); }, fails("back=\"no/such\""));
    EXPECT_THAT([] { fromXml(addCamera, "<camera layers='8 main'/>"); }, fails("layers="));
    EXPECT_THAT([] { fromXml(addParticles, "<particles blend='screen'/>"); }, fails("blend="));
}

}  // namespace
}  // namespace zelk::engine
