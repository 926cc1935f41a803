/*
 * Checks how windows are made, placed, counted and closed by their type alone. Each window type
 * carries a `kWindow` constant with its node name, its kind and, where needed, its home. From that
 * `sharedWindow` makes the one instance on first use, and the kind decides which layer holds it,
 * whether it counts as open and whether clearing closes it. Windows of the scene follow the life
 * of the scene's layer instead.
 */
#include "foundation/popup/shared_window.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/window.h"
#include "foundation_fixture.h"

namespace zelk {
namespace {

// A layout that the client already has serves all three test windows, since only their traits
// matter here.
constexpr std::string_view kLayout = "foundation/panel_screen_shot";

// Show only makes `open` callable from the tests. The two window types after this one do the same
// and differ in their traits.
class SidePanel : public Window {
public:
    static constexpr WindowTraits kWindow{"SidePanel_", WindowKind::SubPanel};
    SidePanel() : Window(std::string(kLayout)) {}
    void Show() { open(); }
};

class WholeScreen : public Window {
public:
    static constexpr WindowTraits kWindow{"WholeScreen_", WindowKind::FullScreen};
    WholeScreen() : Window(std::string(kLayout)) {}
    void Show() { open(); }
};

// Same kind as WholeScreen but at home in the scene, so a difference between the two comes from
// the home alone.
class SceneScreen : public Window {
public:
    static constexpr WindowTraits kWindow{"SceneScreen_", WindowKind::FullScreen, WindowHome::Scene};
    SceneScreen() : Window(std::string(kLayout)) {}
    void Show() { open(); }
};

// Windows that are no Window: open while their node is active.
class Sparkle : public Component {
public:
    static constexpr WindowTraits kWindow{"Sparkle_", WindowKind::Effect};
};

// The name ends in an underscore because the instance number is appended to it: instance 3 becomes
// "Machine_3".
class Machine : public Component {
public:
    static constexpr WindowTraits kWindow{"Machine_", WindowKind::FullScreen, WindowHome::Scene};
};

class SharedWindows : public test::WithFoundation {
protected:
    // The first wait lets an opening window settle, the second lets the closed one finish fading
    // before the next check.
    void back() {
        world.run(0.3);
        HideGameObjectManager::Instance().Proc_Android_BackButton();
        world.run(0.3);
    }

    Ref<PopupManager> popups = PopupManager::GetInst();
};

TEST_F(SharedWindows, AreMadeOnceByTheirTypeAndOnlyWhenAskedFor) {
    // Asking whether a window is open must not make it, so there is still no node by its name
    // after both questions.
    EXPECT_FALSE(ifOpen<SidePanel>());
    EXPECT_FALSE(isWindowOpen<SidePanel>());
    EXPECT_FALSE(popupLayer(PopupLayer::Windows).find("SidePanel_"));

    SidePanel& panel = sharedWindow<SidePanel>();
    // A second call returns the same object, and being made does not open it.
    EXPECT_EQ(&sharedWindow<SidePanel>(), &panel);
    EXPECT_EQ(panel.node().parent(), &popupLayer(PopupLayer::Windows));
    EXPECT_FALSE(isWindowOpen<SidePanel>());
    EXPECT_EQ(sharedWindow<Sparkle>().node().parent(), &popupLayer(PopupLayer::Effects));

    // Each instance is a window of its own, named by its number.
    Machine& third = sharedWindow<Machine>(3);
    EXPECT_NE(&sharedWindow<Machine>(4), &third);
    EXPECT_EQ(third.node().name(), "Machine_3");
    third.node().setActive(true);
    EXPECT_TRUE(isWindowOpen<Machine>(3));
    EXPECT_FALSE(isWindowOpen<Machine>(4));
}

// Without an argument `anyWindowOpen` passes over effects, so a running Sparkle does not count
// until its kind is asked for by name.
TEST_F(SharedWindows, CountAsOpenByTheirKind) {
    sharedWindow<Sparkle>().node().setActive(true);
    EXPECT_FALSE(anyWindowOpen());
    EXPECT_TRUE(anyWindowOpen(WindowKind::Effect));

    sharedWindow<SidePanel>().Show();
    EXPECT_TRUE(anyWindowOpen());
    EXPECT_TRUE(popups->IsShowSubPanel());
    EXPECT_EQ(windowKindOf(sharedWindow<SidePanel>().node()), WindowKind::SubPanel);
    // A node that is no window has no kind, and a layer that merely holds windows is such a node.
    EXPECT_EQ(windowKindOf(popupLayer(PopupLayer::Windows)), std::nullopt);

    sharedWindow<SidePanel>().Hide();
    // Closed at once, though it still fades.
    EXPECT_FALSE(anyWindowOpen());
    EXPECT_TRUE(sharedWindow<SidePanel>().node().activeSelf());
}

// The back key closes one window per press, the one opened last first: WholeScreen, then
// SidePanel.
TEST_F(SharedWindows, TheBackKeyAndClearingReachEveryOpenOne) {
    sharedWindow<SidePanel>().Show();
    sharedWindow<WholeScreen>().Show();
    back();
    EXPECT_FALSE(isWindowOpen<WholeScreen>());
    EXPECT_TRUE(isWindowOpen<SidePanel>());
    back();
    EXPECT_FALSE(anyWindowOpen());

    sharedWindow<WholeScreen>().Show();
    sharedWindow<SidePanel>().Show();
    sharedWindow<Sparkle>().node().setActive(true);
    popups->ClearAllPopup();
    EXPECT_FALSE(anyWindowOpen());
    // Clearing switches the node off at once. The world is not run in between, so no fade can have
    // done it, unlike Hide, which leaves the node active for a while.
    EXPECT_FALSE(sharedWindow<WholeScreen>().node().activeSelf());
    // An effect ends by itself.
    EXPECT_TRUE(isWindowOpen<Sparkle>());
}

TEST_F(SharedWindows, ASceneWindowGoesWithTheLayerItWasMadeIn) {
    const Ref<Node> layer = scenes().root().createChild("Windows_");
    // The same layer is given for both places, so it does not matter which of the two the window
    // picks.
    placeSceneWindows(*layer, *layer);
    SceneScreen& first = sharedWindow<SceneScreen>();
    EXPECT_EQ(first.node().parent(), layer.get());
    first.Show();
    EXPECT_TRUE(anyWindowOpen());
    // Closing the run's windows leaves the scene's.
    popups->ClearAllPopup();
    EXPECT_TRUE(isWindowOpen<SceneScreen>());

    layer->destroy();
    // The world runs one frame after the destruction, before the checks that the window is neither
    // found nor counted.
    world.step();
    EXPECT_FALSE(ifOpen<SceneScreen>());
    EXPECT_FALSE(anyWindowOpen());
    // A scene that names no layers keeps its windows at its root.
    EXPECT_EQ(sharedWindow<SceneScreen>().node().parent(), &scenes().root());
}

TEST_F(SharedWindows, AnAdoptedWindowIsFoundAndCounted) {
    // Made by hand and inactive, so it is closed until Show. It has to be adopted before the first
    // `sharedWindow<WholeScreen>()`, which would otherwise find none and make its own.
    WholeScreen& adopted = scenes().root().createChild("Adopted", false).add<WholeScreen>();
    adoptWindow(adopted);
    EXPECT_EQ(&sharedWindow<WholeScreen>(), &adopted);
    adopted.Show();
    EXPECT_EQ(ifOpen<WholeScreen>().get(), &adopted);
    EXPECT_TRUE(anyWindowOpen());
}

}  // namespace
}  // namespace zelk
