/*
 * Hands out and takes back the nodes of one kind: the recipe says how to build, reset and dress
 * them, the rules how to park and reuse them. pop looks for a free entry through reuse and falls
 * back on make; push and pushAll end in park. They share entries_, where Used_ tells whether an
 * object is out. Standard exceptions during reuse or parking are logged, while those from building
 * reach the caller.
 */
#include "widgets/pools/object_pool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/spring.h"
#include "engine/anim/tween.h"
#include "engine/input/collider.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_layer.h"
#include "foundation/resource_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/user_info_manager.h"
#include "net/wire/define_val.h"
#include "widgets/grids/springs.h"
#include "widgets/pools/pool_rules.h"

namespace zelk {
namespace {

constexpr Vec3 kFarPosition{1000, 1000, 0};

Vec3 parkingPlace(const PoolRules& rules) {
    return rules.parkedFar ? kFarPosition : ConstValues::CARD_HIDE_POS_;
}

std::string_view plainName(const PoolRules& rules) {
    // Drops the leading underscores, so "_Chip" gives "Chip". The name needs some other character,
    // or substr throws.
    return rules.name.substr(rules.name.find_first_not_of('_'));
}

void logLine(std::string_view heading, std::string_view operation, std::string_view detail) {
    QvLogManager::GetInst()->Web_LogError(fmt::format("{} {} : {}, {}, {}", heading, operation,
                                                      ConstValues::BundleVersion_, DEFINE_VAL::VERSION_CODE, detail));
}

template <class Body>
void logFailuresOf(std::string_view operation, Body body) {
    try {
        body();
    } catch (const std::exception& failure) {
        logPoolFailure(operation, failure.what());
    }
}

template <class T>
void disable(const Node& object) {
    if (const Ref<T> component = object.get<T>()) component->setEnabled(false);
}

// Tweens and springs are stopped before the position is set, as one still running could carry the
// object off again.
void placeAtRest(Node& object, Vec3 position) {
    engine::stopTweens(object);
    disable<engine::Spring>(object);
    disable<SpringPosition_PK>(object);
    object.setEuler(Vec3(0));
    object.setPosition(position);
}

}  // namespace

void logPoolFailure(std::string_view operation, std::string_view message) {
    logLine("========catch ==", operation, message);
}

ObjectPool::ObjectPool(const Component& owner, Pooled kind) : owner_(owner), kind_(kind), rules_(poolRulesOf(kind)) {}

void ObjectPool::fill() {
    for (const Ref<Node>& object : takeStock()) push(object);
}

std::vector<Ref<Node>> ObjectPool::takeStock() {
    std::vector<Ref<Node>> stock;
    // Without a recipe filled_ stays false, so a later call can still make the stock. Popped
    // objects count as used, so each pop of the loop yields a different one: with a stock of 3 and
    // one free object, one is reused and two are made.
    if (filled_ || !PoolRecipes::Instance().has(kind_)) return stock;
    while (std::ssize(stock) < rules_.stock) stock.emplace_back(pop());
    filled_ = true;
    return stock;
}

Node& ObjectPool::pop(std::optional<int> backIndex) {
    const int index = backIndex.value_or(UserInfoManager::Instance().UsingCardBackIndex_);
    const Texture back = ResourceManager::Instance().GetCardBackTexture(index);
    const Ref<Node> reused = reuse(back);
    return reused ? *reused : make(back);
}

Ref<Node> ObjectPool::reuse(const Texture& back) {
    forgetDestroyed();
    const std::string operation = fmt::format("Pop{}", rules_.name);
    Ref<Node> found;
    logFailuresOf(operation, [&] {
        for (size_t entry = 0; entry < entries_.size() && !found; ++entry) {
            // Tests and claims the entry in one step. A free object whose reset then fails stays
            // marked as used, so later pops pass it over until a push resets it.
            if (std::exchange(entries_[entry].Used_, true)) continue;
            Node& object = *entries_[entry].object;
            object.setActive(true);
            if (rules_.reuse != PoolRules::Reuse::AsParked && !reset(object, operation)) continue;
            if (rules_.reuse == PoolRules::Reuse::ResetAtOrigin) placeAtRest(object, Vec3(0));
            if (rules_.dressedAtEachPop) dress(object, back);
            // Set last, so an exception in a step above leaves found empty and pop makes a new
            // object.
            found = object;
        }
    });
    return found;
}

Node& ObjectPool::make(const Texture& back) {
    const PoolRecipe& making = recipe();
    Node& object = owner_.node().createChild(std::string(plainName(rules_)));
    if (!rules_.flat) object.setLayer(toInt(GAME_LAYER::GAME_MAIN));
    try {
        making.build(object);
        dress(object, back);
        if (rules_.resetWhenMade && making.reset) making.reset(object);
    } catch (...) {
        // The entry is added only after this block, so a half-built object never enters the pool.
        object.destroy();
        throw;
    }
    object.setPosition(parkingPlace(rules_));
    object.setActive(true);
    // Kept for park: an object built at scale 0.5 and enlarged to 0.8 in play is put away at 0.5.
    builtScale_ = object.scale();
    // Used_ starts as true, so the new object counts as handed out.
    entries_.push_back({.object = object});
    return object;
}

void ObjectPool::push(const Ref<Node>& object) {
    forgetDestroyed();
    const auto entry = std::ranges::find(entries_, object, &ManagedObject::object);
    // With pushedOnce a second push of a free object is ignored; otherwise it is parked again.
    if (entry == entries_.end() || (rules_.pushedOnce && !entry->Used_)) return;
    const std::string operation = fmt::format("Push{}", rules_.name);
    logFailuresOf(operation, [&] { park(entry - entries_.begin(), operation); });
}

void ObjectPool::pushAll() {
    forgetDestroyed();
    const std::string operation = fmt::format("Push_All_{}", plainName(rules_));
    logFailuresOf(operation, [&] {
        for (size_t entry = 0; entry < entries_.size(); ++entry) {
            // A failed reset skips just this object, while an exception ends the loop and leaves
            // the later ones in use.
            if (entries_[entry].Used_) park(entry, operation);
        }
    });
}

void ObjectPool::park(size_t entry, std::string_view operation) {
    // Holding a Ref and an index, not a reference to the entry, stays valid if entries_ grows
    // during the reset.
    const Ref<Node> object = entries_[entry].object;
    object->setActive(true);
    // On failure the object remains active, where it was, and still counts as used.
    if (!reset(*object, operation)) return;

    entries_.at(entry).Used_ = false;
    if (rules_.untouchable) disable<BoxCollider>(*object);
    const int tableLayer = toInt(GAME_LAYER::GAME_MAIN);
    if (!rules_.flat && object->layer() != tableLayer) object->setLayer(tableLayer);
    object->setParent(owner_.node());
    placeAtRest(*object, parkingPlace(rules_));
    object->setScale(builtScale_);
    object->setActive(false);
}

void ObjectPool::changeBack(const Texture& back) {
    forgetDestroyed();
    for (const ManagedObject& entry : entries_) dress(*entry.object, back);
}

void ObjectPool::forgetDestroyed() {
    // The rest of the class dereferences entries without a test, so this runs before each walk
    // over the list.
    std::erase_if(entries_, [](const ManagedObject& entry) { return !entry.object; });
}

bool ObjectPool::reset(Node& object, std::string_view operation) const {
    // A recipe without a reset counts as a success.
    if (!recipe().reset || recipe().reset(object)) return true;
    logLine("=========NULL =", operation, object.name());
    return false;
}

void ObjectPool::dress(Node& object, const Texture& back) const {
    if (back && recipe().changeBack) recipe().changeBack(object, back);
}

}  // namespace zelk
