/*
 * Wraps object pools in one manager per table or chip kind, with thin pop and push calls; reuse,
 * reset and parking are left to ObjectPool. The three card managers also group their pools in a
 * CardPools, which fills and redresses them together, while the two chip managers fill their
 * single pool directly. A popped object is active but still below the manager's node, so the
 * caller places it and later returns it through the push of the same kind.
 */
#pragma once

// The pools of the seven-card poker, Badugi and Hold'em tables. All last for the whole run.

#include "foundation/persistent_singleton.h"
#include "widgets/pools/card_pools.h"

namespace zelk {

// The cards of the seven-card poker table. Of a hand that lies folded or open, the whole is one object.
class InstanceManager_PK : public PersistentSingleton<InstanceManager_PK> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_PK";

    // Can be called at each start of the table: a filled pool is passed over, and one that had no
    // recipe yet is tried again.
    void MakeCard() { cards_.fill(); }
    void ChangeCardBack(int backindex) { cards_.changeBack(backindex); }

    // The index replaces the player's own UsingCardBackIndex_, which PopPlayerCard_PK falls back
    // on. A new card is dressed in it; a parked one is redressed only if the kind's rules ask for
    // it at each pop.
    Node& PopAnotherCard_PK(int UsingCardBackIndex) { return List_Another_Card_PK_.pop(UsingCardBackIndex); }
    // A card has to return to the pool it came from. Another pool finds no entry for it and
    // ignores the push, so the card would stay out.
    void PushAnotherCard_PK(const Ref<Node>& obj) { List_Another_Card_PK_.push(obj); }
    // Clears this kind alone; emptying the table takes the push-all of each of the four kinds.
    void Push_All_AnotherCard_PK() { List_Another_Card_PK_.pushAll(); }

    Node& PopPlayerCard_PK() { return List_Player_Card_PK_.pop(); }
    void PushPlayerCard_PK(const Ref<Node>& obj) { List_Player_Card_PK_.push(obj); }
    void Push_All_PlayerCard_PK() { List_Player_Card_PK_.pushAll(); }

    Node& PopAnotherCardFold_PK(int UsingCardBackIndex) { return List_Another_CardFold_PK_.pop(UsingCardBackIndex); }
    void PushAnotherCardFold_PK(const Ref<Node>& obj) { List_Another_CardFold_PK_.push(obj); }
    void Push_All_AnotherCardFold_PK() { List_Another_CardFold_PK_.pushAll(); }

    Node& PopPlayerCardOpen_PK() { return List_Player_CardOpen_PK_.pop(); }
    void PushPlayerCardOpen_PK(const Ref<Node>& obj) { List_Player_CardOpen_PK_.push(obj); }
    void Push_All_PlayerCardOpen_PK() { List_Player_CardOpen_PK_.pushAll(); }

private:
    ObjectPool List_Another_Card_PK_{*this, Pooled::AnotherCard_PK};
    ObjectPool List_Player_Card_PK_{*this, Pooled::PlayerCard_PK};
    ObjectPool List_Another_CardFold_PK_{*this, Pooled::AnotherCardFold_PK};
    ObjectPool List_Player_CardOpen_PK_{*this, Pooled::PlayerCardOpen_PK};
    // Holds plain pointers to the members above. A pool added to this class must be listed here
    // too, or MakeCard will not fill it and ChangeCardBack will not reach it.
    CardPools cards_{&List_Another_Card_PK_, &List_Player_Card_PK_, &List_Another_CardFold_PK_,
                     &List_Player_CardOpen_PK_};
};

// The cards of the Badugi table. Of a hand that lies folded or open, the whole is one object.
class InstanceManager_BD : public PersistentSingleton<InstanceManager_BD> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_BD";

    void MakeCard() { cards_.fill(); }
    // Keeps its own record of the last index, apart from the other managers, so each card manager
    // has to be told of a new back.
    void ChangeCardBack(int backindex) { cards_.changeBack(backindex); }

    Node& PopAnotherCard_BD(int UsingCardBackIndex) { return List_Another_Card_BD_.pop(UsingCardBackIndex); }
    void PushAnotherCard_BD(const Ref<Node>& obj) { List_Another_Card_BD_.push(obj); }
    void Push_All_AnotherCard_BD() { List_Another_Card_BD_.pushAll(); }

    Node& PopPlayerCard_BD() { return List_Player_Card_BD_.pop(); }
    void PushPlayerCard_BD(const Ref<Node>& obj) { List_Player_Card_BD_.push(obj); }
    void Push_All_PlayerCard_BD() { List_Player_Card_BD_.pushAll(); }

    // The folded hand has a pool of its own, so a player who folds gives back the dealt cards
    // through PushAnotherCard_BD and not through this kind's push.
    Node& PopAnotherCardFold_BD(int UsingCardBackIndex) { return List_Another_CardFold_BD_.pop(UsingCardBackIndex); }
    void PushAnotherCardFold_BD(const Ref<Node>& obj) { List_Another_CardFold_BD_.push(obj); }
    void Push_All_AnotherCardFold_BD() { List_Another_CardFold_BD_.pushAll(); }

    Node& PopPlayerCardOpen_BD() { return List_Player_CardOpen_BD_.pop(); }
    void PushPlayerCardOpen_BD(const Ref<Node>& obj) { List_Player_CardOpen_BD_.push(obj); }
    void Push_All_PlayerCardOpen_BD() { List_Player_CardOpen_BD_.pushAll(); }

private:
    ObjectPool List_Another_Card_BD_{*this, Pooled::AnotherCard_BD};
    ObjectPool List_Player_Card_BD_{*this, Pooled::PlayerCard_BD};
    ObjectPool List_Another_CardFold_BD_{*this, Pooled::AnotherCardFold_BD};
    ObjectPool List_Player_CardOpen_BD_{*this, Pooled::PlayerCardOpen_BD};
    CardPools cards_{&List_Another_Card_BD_, &List_Player_Card_BD_, &List_Another_CardFold_BD_,
                     &List_Player_CardOpen_BD_};
};

// The hole cards and community cards of the Hold'em table.
class InstanceManager_HD : public PersistentSingleton<InstanceManager_HD> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_HD";

    void MakeCard() { cards_.fill(); }
    void ChangeCardBack(int backindex) { cards_.changeBack(backindex); }

    // Neither pop of this manager takes an index, so new hole cards and community cards both wear
    // the player's own back.
    Node& PopPlayerCard_HD() { return List_Player_Card_HD_.pop(); }
    void PushPlayerCard_HD(const Ref<Node>& obj) { List_Player_Card_HD_.push(obj); }
    void Push_All_PlayerCard_HD() { List_Player_Card_HD_.pushAll(); }

    Node& PopCommunityCard_HD() { return List_CommunityCard_HD_.pop(); }
    void PushCommunityCard_HD(const Ref<Node>& obj) { List_CommunityCard_HD_.push(obj); }
    void Push_All_CommunityCard_HD() { List_CommunityCard_HD_.pushAll(); }

private:
    ObjectPool List_Player_Card_HD_{*this, Pooled::PlayerCard_HD};
    ObjectPool List_CommunityCard_HD_{*this, Pooled::CommunityCard_HD};
    CardPools cards_{&List_Player_Card_HD_, &List_CommunityCard_HD_};
};

// The chips that are thrown into the pot.
class InstanceManager_3D_Chip_PK : public PersistentSingleton<InstanceManager_3D_Chip_PK> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_3D_Chip_PK";

    // Optional for correctness, as PopChip_PK builds a chip when none is free; it moves that cost
    // ahead of play.
    void Make() { List_Chip_PK_.fill(); }
    Node& PopChip_PK() { return List_Chip_PK_.pop(); }
    // Parks the chip for reuse, unlike InstanceManager::RemoveChip, which destroys it.
    void PushChip_PK(const Ref<Node>& obj) { List_Chip_PK_.push(obj); }
    void Push_All_Chip_PK() { List_Chip_PK_.pushAll(); }

private:
    ObjectPool List_Chip_PK_{*this, Pooled::Chip_PK};
};

// The chips that fly over the interface.
class InstanceManager_2D_HD : public PersistentSingleton<InstanceManager_2D_HD> {
public:
    static constexpr std::string_view kNodeName = "InstanceManager_2D_HD";

    void Make() { List_ChipAni2D_HD_.fill(); }
    // The manager outlasts the scenes, but a chip may be destroyed while it is out. The next pop
    // then forgets it and builds another if none is free.
    Node& PopChipAni2D_HD() { return List_ChipAni2D_HD_.pop(); }
    void PushChipAni2D_HD(const Ref<Node>& obj) { List_ChipAni2D_HD_.push(obj); }
    // Returns only the chips still marked as used; parked ones are left as they are.
    void Push_All_ChipAni2D_HD() { List_ChipAni2D_HD_.pushAll(); }

private:
    ObjectPool List_ChipAni2D_HD_{*this, Pooled::ChipAni2D_HD};
};

}  // namespace zelk
