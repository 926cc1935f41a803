/*
 * Gives the flower cards and the bomb effects a pool each, owned by a component of the current
 * scene. GetInst finds or creates that owner, and Make builds the stock ahead of play; a pop
 * without it builds its object on demand. What was popped goes back through the push of the same
 * manager.
 */
#pragma once

#include "engine/core/scenes.h"
#include "foundation/scene_singleton.h"
#include "widgets/pools/object_pool.h"

namespace zelk {

// A pool that is made on first use and ends, with its objects, with the scene.
template <class T>
class ScenePool : public SceneSingleton<T> {
public:
    static Ref<T> GetInst() {
        if (const Ref<T> pool = SceneSingleton<T>::GetInst()) return pool;
        // The word template is needed because the expression depends on T; without it the < would
        // be read as less-than.
        return scenes().root().createChild(std::string(T::kNodeName)).template add<T>();
    }
};

// The flower cards.
class InstanceManager_GS : public ScenePool<InstanceManager_GS> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_GS";

    void Make() { List_Card_3D_GS_.fill(); }
    Node& PopCard_3D_GS() { return List_Card_3D_GS_.pop(); }
    void PushCard_3D_GS(const Ref<Node>& obj) { List_Card_3D_GS_.push(obj); }
    void Push_All_Card_3D_GS() { List_Card_3D_GS_.pushAll(); }

private:
    ObjectPool List_Card_3D_GS_{*this, Pooled::Card_3D_GS};
};

// The bomb effects.
class InstanceManager_2D_GS : public ScenePool<InstanceManager_2D_GS> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_2D_GS";

    void Make() { List_Effect_Boom_2D_GS_.fill(); }
    Node& Pop_Effect_Boom_2D_GS() { return List_Effect_Boom_2D_GS_.pop(); }
    void Push_Effect_Boom_2D_GS(const Ref<Node>& obj) { List_Effect_Boom_2D_GS_.push(obj); }
    void Push_All_Effect_Boom_2D_GS() { List_Effect_Boom_2D_GS_.pushAll(); }

private:
    ObjectPool List_Effect_Boom_2D_GS_{*this, Pooled::Effect_Boom_2D_GS};
};

}  // namespace zelk
