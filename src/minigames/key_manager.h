#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "minigames/protocol/key_records.h"

namespace zelk {

// The keys that the player earns by betting, and the gauge towards the next one.
class KeyManager : public BaseSingleton<KeyManager> {
public:
    KeyManager();

    void Receive_Key_Info(const SC_RST_KEY_INFO& info);
    // Redraws the key widget of the profile window and of the table on screen.
    void Refresh();

    bool isUse() const { return SC_RST_KEY_INFO_.IsUse_ != 0; }
    // The way to the next key: current over full points, not clamped; 0 while the full gauge is under one point.
    float GetGageValue() const { return gageOf(SC_RST_KEY_INFO_); }
    int32_t keyCount() const { return SC_RST_KEY_INFO_.KeyCount_; }
    // The same of the player whose profile is open.
    float GetGageValue_User() const { return gageOf(SC_RST_KEY_INFO_USER_INFO_); }
    int32_t keyCount_User() const { return SC_RST_KEY_INFO_USER_INFO_.KeyCount_; }
    // The keys of the player whose profile is open; a full gauge is as long as the own.
    void setShownUser(int32_t count, int32_t gauge);

    SC_RST_KEY_INFO SC_RST_KEY_INFO_{};
    SC_RST_KEY_INFO SC_RST_KEY_INFO_USER_INFO_{};

private:
    static float gageOf(const SC_RST_KEY_INFO& info);
    void forgetAccount();
};

}  // namespace zelk
