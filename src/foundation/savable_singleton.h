#pragma once

#include <string_view>

#include "foundation/base_singleton.h"
#include "platform/json_record.h"
#include "platform/preferences.h"

namespace zelk {

// A singleton that reads itself from the stored preferences on first use, as JSON. T describes its fields with
// BOOST_DESCRIBE_STRUCT(T, (), (...)) and gives its own name as `static constexpr std::string_view kSaveKey`.
template <class T>
class SavableSingleton : public BaseSingleton<T> {
public:
    static T& Instance() {
        if (BaseSingleton<T>::HasInstance()) return BaseSingleton<T>::Instance();
        T& made = BaseSingleton<T>::Instance();
        if (const auto stored = Json::parse(platform::preferences().getString(GetSaveKey()))) {
            platform::readJson(*stored, made);
        }
        return made;
    }

    static std::string_view GetSaveKey() { return T::kSaveKey; }

    void Save() const {
        platform::preferences().setString(GetSaveKey(), platform::toJson(static_cast<const T&>(*this)).dump());
        platform::preferences().save();
    }

    // The values in memory stay.
    void Delete() const { platform::preferences().remove(GetSaveKey()); }
};

}  // namespace zelk
