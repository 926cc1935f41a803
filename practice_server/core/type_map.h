#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace zelk::practice {

// At most one object of each type. They end in the reverse order of their making.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = delete;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() {
        while (!entries_.empty()) {
            const Entry last = std::move(entries_.back());
            entries_.pop_back();
        }
    }

    // Made from the arguments on first use.
    template <class T, class... Args>
    T& get(Args&&... args) {
        for (const Entry& entry : entries_) {
            if (entry.type == typeid(T)) return *static_cast<T*>(entry.object.get());
        }
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        entries_.push_back({typeid(T), object});
        return *object;
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    std::vector<Entry> entries_;
};

}  // namespace zelk::practice
