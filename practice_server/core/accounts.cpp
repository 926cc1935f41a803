/*
 * Keeps the players' money and password hashes in a map that belongs to the Store. Accounts makes
 * or looks up an entry, and callers then work on the Account it hands out. As the map is held by
 * reference, a change to an account is at once a change to the store's section. Money moves
 * through pay and earn, which both pick the field with balance.
 */
#include "practice_server/core/accounts.h"

#include <openssl/evp.h>

#include "foundation/enums/reward_type.h"
#include "platform/crypto.h"
#include "practice_server/core/store.h"

namespace zelk::practice {
namespace {

// Enough for every room, yet under ten million, from where the client abbreviates and a small bet would not show.
constexpr int64_t kStartingChips = 5'000'000;
constexpr int64_t kStartingTokens = 5'000'000;
constexpr int64_t kStartingGems = 5'000;
constexpr int64_t kStartingZelkPoints = 1'000;

constexpr size_t kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kHashRounds = 10'000;

// Gives the 32 digest bytes as hex text. The round count and digest size are not kept with an
// account, so changing either makes stored hashes stop matching their passwords.
std::string hashOf(std::string_view password, const std::string& salt) {
    std::string hash(kHashBytes, '\0');
    const int done =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kHashRounds, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(hash.data()));
    if (done != 1) throw std::runtime_error("a password could not be hashed");
    return platform::hexEncode(hash);
}

}  // namespace

void Account::setPassword(std::string_view password) {
    // The hash takes the salt as this hex text, not as raw bytes, so hasPassword can pass the
    // stored field as it is.
    passwordSalt = platform::hexEncode(platform::randomBytes(kSaltBytes));
    passwordHash = hashOf(password, passwordSalt);
}

bool Account::hasPassword(std::string_view password) const {
    return hashOf(password, passwordSalt) == passwordHash;
}

int64_t* Account::balance(REWARD_TYPE money) {
    switch (money) {
        case REWARD_TYPE::CHIP: return &chips;
        case REWARD_TYPE::CHIP_2: return &tokens;
        case REWARD_TYPE::GEM: return &gems;
        case REWARD_TYPE::ZELKPOINT: return &zelkPoints;
        default: return nullptr;
    }
}

bool Account::pay(REWARD_TYPE money, int64_t amount) {
    int64_t* held = balance(money);
    // The whole balance may go: of 5000 gems, paying 5000 leaves 0 and 5001 is refused.
    if (!held || amount < 0 || amount > *held) return false;
    *held -= amount;
    return true;
}

bool Account::earn(REWARD_TYPE money, int64_t amount) {
    int64_t* held = balance(money);
    // Subtracts because the sum itself could overflow, which needs the negative amounts ruled out
    // first. At INT64_MAX - 5, earning 5 succeeds and 6 is refused.
    if (!held || amount < 0 || *held > INT64_MAX - amount) return false;
    *held += amount;
    return true;
}

Accounts::Accounts(Store& store) : accounts_(store.section<std::map<std::string, Account>>("accounts")) {}

Account& Accounts::create(const std::string& id, std::string nickname) {
    const Account fresh{.id = id,
                        .nickname = std::move(nickname),
                        .chips = kStartingChips,
                        .tokens = kStartingTokens,
                        .gems = kStartingGems,
                        .zelkPoints = kStartingZelkPoints};
    return accounts_.try_emplace(id, fresh).first->second;
}

Account* Accounts::find(const std::string& id) {
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::findByNickname(std::string_view nickname) {
    for (auto& [id, account] : accounts_) {
        // Nothing here keeps nicknames unique; of several matches, the lowest id wins.
        if (account.nickname == nickname) return &account;
    }
    return nullptr;
}

}  // namespace zelk::practice
