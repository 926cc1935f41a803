#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zelk {

// Items by category, then by item index (or another key of the item): the pair is the key. Categories stand in the
// order of their first arrival, items within one likewise; an item sent again is replaced in its place. Nothing leaves
// but by clear().
template <class Item, auto Key = &Item::ItemIndex_>
class Catalogue {
public:
    struct Category {
        uint8_t id = 0;
        std::vector<Item> items;
    };

    void put(const Item& item) {
        for (Category& category : categories_) {
            if (category.id != item.Category_) continue;
            for (Item& held : category.items) {
                if (held.*Key == item.*Key) {
                    held = item;
                    return;
                }
            }
            category.items.push_back(item);
            return;
        }
        categories_.push_back({item.Category_, {item}});
    }

    // The first item of that index, visiting the categories in their order.
    const Item* find(uint8_t index) const {
        for (const Category& category : categories_) {
            for (const Item& item : category.items) {
                if (item.*Key == index) return &item;
            }
        }
        return nullptr;
    }

    Item* find(uint8_t categoryId, uint8_t index) {
        for (Category& category : categories_) {
            if (category.id != categoryId) continue;
            for (Item& item : category.items) {
                if (item.*Key == index) return &item;
            }
        }
        return nullptr;
    }

    bool has(uint8_t categoryId) const {
        for (const Category& category : categories_) {
            if (category.id == categoryId) return true;
        }
        return false;
    }

    std::span<const Category> categories() const { return categories_; }
    std::span<Category> categories() { return categories_; }
    bool empty() const { return categories_.empty(); }
    void clear() { categories_.clear(); }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const Category& category : categories_) {
            for (const Item& item : category.items) visit(item);
        }
    }

private:
    std::vector<Category> categories_;
};

}  // namespace zelk
