/*
 * Builds the layouts that layoutNames gives and reports the sprites, texts, sounds and animated
 * nodes they name that do not exist. check loads a document, builds it under a root of its own,
 * walks both, and stores each fault as a line of text, so that one run shows the faults of all
 * layouts. faults joins these lines with those of the animation tracks, which can be judged only
 * after the last layout. The second test feeds check faulty documents to prove that it notices.
 */
#include <algorithm>
#include <map>

#include "engine/anim/animator.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "ui/layout/library.h"
#include "ui/sprite.h"
#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

using ui::layout::Document;
using ui::layout::Element;

bool soundExists(std::string_view name) {
    return std::ranges::any_of(allSoundNumbers(), [name](SOUND_NUMBER id) { return keyOf(id) == name; });
}

bool usesTag(const Element& element, std::string_view tag) {
    return element.tag == tag ||
           std::ranges::any_of(element.children, [tag](const Element& child) { return usesTag(child, tag); });
}

// A template that takes parameters is checked where they are given.
bool isCheckedWhereUsed(const Document& document, const std::string& name) {
    const auto& templates = document.definitions.templates;
    const auto uses = [&name](const auto& other) { return usesTag(other.second, name); };
    // A template with parameters is passed over only if the document or one of its templates uses
    // it. One that nobody uses is still checked by itself, with its default values.
    return !templates.at(name).attributes.empty() &&
           (usesTag(document.source, name) || std::ranges::any_of(templates, uses));
}

// Gathers all that is wrong with layouts, one line a fault.
class EveryLayout : public UiTest {
protected:
    // Runs before the UiTest part is torn down, as a derived destructor comes before that of its
    // base.
    ~EveryLayout() override { destroySingletons(); }

    // Both callables must stand for the same layout: names are read from the document, animators
    // from the built nodes. A LayoutError from either becomes one fault and ends the check of this
    // layout, but the root is destroyed all the same, so nothing is left for the next one.
    template <class Load, class Build>
    void check(Load loadDocument, Build build) {
        Node& root = scenes().root().createChild();
        try {
            const std::shared_ptr<const Document> document = loadDocument();
            const ui::Layout view = build(root);
            for (const Element& element : document->body) checkNames(element);
            for (const auto& [name, declaration] : document->definitions.templates) {
                if (isCheckedWhereUsed(*document, name)) continue;
                checkNames(document->instance(name));
                // Built under the same root before the animators are collected, so that those
                // inside templates are checked too.
                view.instantiate(name, root);
            }
            for (const Ref<engine::Animator>& animator : root.allInChildren<engine::Animator>())
                checkClips(*animator, document->file);
        } catch (const ui::LayoutError& fault) {
            faults_.emplace_back(fault.what());
        }
        root.destroy();
        world.step();
    }

    std::vector<std::string> faults() const {
        std::vector<std::string> all = faults_;
        for (const auto& [track, fault] : trackFaults_) {
            if (!fault.empty()) all.push_back(fault);
        }
        return all;
    }

private:
    void require(bool holds, const std::string& where, std::string_view kind, std::string_view name) {
        // An empty name means that the element asks for nothing, and is no fault.
        if (!holds && !name.empty()) faults_.push_back(fmt::format("{}: no {} {}", where, kind, name));
    }

    void checkNames(const Element& element) {
        for (const char* attribute : {"src", "disabled-src"}) {
            const std::string sprite = element.value(attribute);
            // A sprite may be named in full or within the folder of its element: folder kit with
            // src row also finds kit/row.
            const bool exists =
                ui::Sprite::exists(sprite) || ui::Sprite::exists(element.value("folder") + "/" + sprite);
            require(exists, element.where, "sprite", sprite);
        }
        require(StringManager::Instance().has(element.value("key")), element.where, "text", element.value("key"));
        require(soundExists(element.value("sound")), element.where, "sound", element.value("sound"));
        for (const Element& child : element.children) checkNames(child);
    }

    // Layouts may share a clip file, so a track needs its node in just one of them.
    void checkClips(const engine::Animator& animator, const std::string& file) {
        for (const auto& [name, clip] : animator.clips()) {
            for (const engine::Track& track : clip.tracks) {
                const Ref<Node> target =
                    track.node.empty() ? Ref<Node>(animator.node()) : animator.node().find(track.node);
                // try_emplace keeps an entry that is already there. A track found in one layout
                // has an empty fault, which stays empty when the next layout lacks the node; in
                // the other order the message is written first and cleared later. The key is an
                // address, so tracks must stay in place between layouts.
                trackFaults_.try_emplace(&track, fmt::format("{}: no node {} for the clip {}", file, track.node, name));
                if (!target) continue;
                trackFaults_[&track].clear();
                const Ref<ui::Sprite> sprite = target->get<ui::Sprite>();
                for (const engine::Track::Key& key : track.keys) {
                    // With a sprite on the target, that sprite decides which names it has; without
                    // one, the name must exist by itself.
                    require(sprite ? sprite->has(key.sprite) : ui::Sprite::exists(key.sprite), file, "sprite",
                            key.sprite);
                }
            }
        }
    }

    std::vector<std::string> faults_;
    std::map<const engine::Track*, std::string> trackFaults_;
};

TEST_F(EveryLayout, BuildsAndNamesOnlyWhatExists) {
    const std::vector<std::string> names = ui::layout::layoutNames();
    // Without any names the loop below would pass and check nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        check([&] { return ui::layout::loadDocument(name); }, [&](Node& root) { return ui::Layout::load(root, name); });
    }
    for (const std::string& fault : faults()) ADD_FAILURE() << fault;
}

// The first document must give three faults, so a missing sprite, text or sound may not stop the
// build. The animator without its clips does stop it, and its fault is the message of the
// LayoutError.
TEST_F(EveryLayout, TheCheckFindsWhatIsMissing) {
    for (const char* xml : {R"(<layout><sprite src="kit/nothing"/><button key="NO_SUCH_KEY" sound="HUSH"/></layout>)",
                            R"(<layout><template name="Row"><picture src="kit/no_row"/></template></layout>)",
                            R"(<layout><node><animator clips="kit/nothing"/></node></layout>)"}) {
        check([&] { return ui::layout::parseDocument(xml, "text"); },
              [&](Node& root) { return ui::Layout::parse(root, xml); });
    }
    using testing::HasSubstr;
    EXPECT_THAT(faults(), testing::UnorderedElementsAre(HasSubstr("no sprite kit/nothing"),
                                                        HasSubstr("no text NO_SUCH_KEY"), HasSubstr("no sound HUSH"),
                                                        HasSubstr("no sprite kit/no_row"), HasSubstr("<animator>")));
}

}  // namespace
}  // namespace zelk::test
