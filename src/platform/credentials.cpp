#include "platform/credentials.h"

#include <libsecret/secret.h>

#include <algorithm>

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "platform/crypto.h"
#include "platform/json.h"

namespace zelk::platform {
namespace {

constexpr const char* kSecretsFile = "credentials.bin";
constexpr const char* kSeedFile = "credentials.key";
constexpr size_t kSeedSize = 32;

constexpr engine::LateLibrary kSecrets("libsecret-1.so.0");

// Entries are told apart by data folder, so that two clients on one desktop keep their own accounts.

const SecretSchema kSchema = {
    .name = "casino.zelk.Credentials",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

bool succeeded(GError* error) {
    if (!error) return true;
    log::info("No secret service, using the encrypted file: {}", error->message);
    g_error_free(error);
    return false;
}

void unavailable(const engine::LateLibrary::Missing& missing) {
    log::info("No secret service, using the encrypted file: {}", missing.what());
}

std::optional<std::string> serviceLookup(const std::string& folder, const std::string& key) try {
    GError* error = nullptr;
    gchar* found = ZELK_LATE(kSecrets, secret_password_lookup_sync)(&kSchema, nullptr, &error, "folder", folder.c_str(),
                                                                    "key", key.c_str(), nullptr);
    if (!succeeded(error)) return std::nullopt;
    std::string secret = found ? found : "";
    ZELK_LATE(kSecrets, secret_password_free)(found);
    return secret;
} catch (const engine::LateLibrary::Missing& missing) {
    unavailable(missing);
    return std::nullopt;
}

bool serviceStore(const std::string& folder, const std::string& key, const std::string& secret) try {
    GError* error = nullptr;
    if (secret.empty()) {
        ZELK_LATE(kSecrets, secret_password_clear_sync)(&kSchema, nullptr, &error, "folder", folder.c_str(), "key",
                                                        key.c_str(), nullptr);
        return succeeded(error);
    }
    const bool stored = ZELK_LATE(kSecrets, secret_password_store_sync)(
        &kSchema, SECRET_COLLECTION_DEFAULT, ("Zelk " + key).c_str(), secret.c_str(), nullptr, &error, "folder",
        folder.c_str(), "key", key.c_str(), nullptr);
    return succeeded(error) && stored;
} catch (const engine::LateLibrary::Missing& missing) {
    unavailable(missing);
    return false;
}

// The machine's id is mixed in, so that a copy of the data folder does not give the secrets away.
std::string keyFrom(const std::string& seed) {
    return sha256(seed + readFile("/etc/machine-id").value_or(""));
}

}  // namespace

Credentials::Credentials(std::filesystem::path folder, bool useSecretService)
    : folder_(std::move(folder)), useSecretService_(useSecretService) {
    loadFile();
}

std::string Credentials::get(std::string_view key) {
    if (const auto found = inFile_.find(key); found != inFile_.end()) return found->second;
    if (!useSecretService_) return {};
    const auto secret = serviceLookup(folder_.string(), std::string(key));
    useSecretService_ = secret.has_value();
    return secret.value_or("");
}

bool Credentials::set(std::string_view key, std::string_view secret) {
    return setTogether({{key, secret}});
}

// The service takes one secret at a time, so the file holds them all until it has the last.
bool Credentials::setTogether(const Secrets& secrets) {
    for (const auto& [key, secret] : secrets) inFile_[std::string(key)] = secret;
    const bool saved = saveFile();
    useSecretService_ = useSecretService_ && std::ranges::all_of(secrets, [this](const auto& entry) {
                            return serviceStore(folder_.string(), std::string(entry.first), std::string(entry.second));
                        });
    if (!useSecretService_) return saved;

    for (const auto& [key, secret] : secrets) inFile_.erase(std::string(key));
    return saveFile();
}

void Credentials::retry() {
    if (lastWrite_ != WriteResult::Written) saveFile();
}

// The file keeps the empty text, which hides an old entry of a service that is out of reach today.
bool Credentials::remove(std::string_view key) {
    return set(key, {});
}

void Credentials::loadFile() {
    const auto sealed = readFile(folder_ / kSecretsFile);
    if (!sealed) return;
    const auto plain = unseal(*sealed, keyFrom(readFile(folder_ / kSeedFile).value_or("")));
    const auto stored = Json::parse(plain.value_or(""));
    if (!stored) {
        keepAside(folder_ / kSecretsFile);
        return;
    }
    for (const auto& [key, secret] : stored->members()) inFile_[key] = secret.toText();
}

bool Credentials::saveFile() {
    lastWrite_ = writeSealed();
    return lastWrite_ == WriteResult::Written;
}

WriteResult Credentials::writeSealed() const {
    auto seed = readFile(folder_ / kSeedFile);
    if (!seed) {
        seed = randomBytes(kSeedSize);
        const WriteResult result = tryWriteFile(folder_ / kSeedFile, *seed);
        if (result != WriteResult::Written) return result;
    }
    Json stored = Json::object();
    for (const auto& [key, secret] : inFile_) stored.set(key, secret);
    return tryWriteFile(folder_ / kSecretsFile, seal(stored.dump(), keyFrom(*seed)));
}

}  // namespace zelk::platform
