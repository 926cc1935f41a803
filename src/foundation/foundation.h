#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace zelk {

struct AppSettings;

// Starts the foundation and lends the interface its texts, sounds and clipboard. Make it after the World, the Display,
// the Canvas and the Platform. Its end destroys every node and singleton, so that another client can follow.
class Foundation : public engine::Object {
public:
    explicit Foundation(const AppSettings& settings);
    ~Foundation() override;
    Foundation(const Foundation&) = delete;

private:
    void lendTexts();
    void lendSounds();

    int64_t lastSoundFrame_ = -1;
};

}  // namespace zelk
