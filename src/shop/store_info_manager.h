#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/base_singleton.h"
#include "foundation/enums/enum_numbers.h"
#include "shop/model/catalogue.h"
#include "shop/protocol/catalogue_records.h"
#include "shop/protocol/event_store_records.h"

namespace zelk {

// The two event-store lists, kept for the run: they only grow, or have items replaced in their places.
class StoreInfoManager : public BaseSingleton<StoreInfoManager> {
public:
    using FirstList = Catalogue<STORE_ITEM_DATA_NEW, &STORE_ITEM_DATA_NEW::Seq_>;
    using SecondList = Catalogue<STORE_ITEM_DATA_NEW_SECOND, &STORE_ITEM_DATA_NEW_SECOND::Seq_>;

    void New_AddStoreItem(const SC_RST_STORE_LIST_NEW& list);
    // Then starts the platform store, which registers what has come since it last did.
    void New_Second_AddStoreItem(const SC_RST_STORE_LIST_NEW_SECOND& list);

    const STORE_ITEM_DATA_NEW* New_GetItemData(STORE_CATEGORY Category, uint8_t Category_Index) const;
    const STORE_ITEM_DATA_NEW* New_GetItemData(uint8_t ItemSeq) const { return New_Item_List_.find(ItemSeq); }
    const STORE_ITEM_DATA_NEW* New_GetItemData(std::string_view itemid) const;
    bool isNew_Category(STORE_CATEGORY Category) const { return New_Item_List_.has(toInt(Category)); }
    const STORE_ITEM_DATA_NEW_SECOND* New_Second_GetItemData(uint8_t ItemSeq) const {
        return NewSecond_Item_List_.find(ItemSeq);
    }
    bool isNew_Second_Category(STORE_CATEGORY Category) const { return NewSecond_Item_List_.has(toInt(Category)); }

    // What a second-list item costs after its discount status.
    static int64_t amountToPay(const STORE_ITEM_DATA_NEW_SECOND& item);

    const FirstList& New_Item_List() const { return New_Item_List_; }
    const SecondList& NewSecond_Item_List() const { return NewSecond_Item_List_; }

private:
    FirstList New_Item_List_;
    SecondList NewSecond_Item_List_;
};

}  // namespace zelk
