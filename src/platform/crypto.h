#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ciphers and codings. Bytes travel in std::string.
namespace zelk::platform {

std::string base64Encode(std::string_view bytes);
// Takes the standard and the URL alphabet, with or without padding.
std::optional<std::string> base64Decode(std::string_view text);
std::string hexEncode(std::string_view bytes);

std::string sha256(std::string_view bytes);
std::string randomBytes(size_t count);

// AES-CBC with PKCS7 padding, as the web server speaks it; an empty initialisation vector is one of zeros. Both throw
// std::invalid_argument unless the key has 16, 24 or 32 bytes and the vector 0 or 16.
std::string aesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv = {});
std::optional<std::string> aesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv = {});
std::optional<std::string> hexDecode(std::string_view text);

// AES-256-GCM under a fresh nonce, for what only we read back. Unsealing fails when a byte or the key has changed.
std::string seal(std::string_view plain, std::string_view key);
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace zelk::platform
