#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace zelk::platform {
namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kSealKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

enum class Direction { Decrypt, Encrypt };

// One pass of a cipher over one message.
class CipherRun {
public:
    CipherRun(const EVP_CIPHER* cipher, std::string_view key, std::string_view vector, Direction direction) {
        if (!context_ || !EVP_CipherInit_ex(context_.get(), cipher, nullptr, bytesOf(key), bytesOf(vector),
                                            direction == Direction::Encrypt)) {
            throw std::runtime_error("the cipher is not available");
        }
    }

    std::optional<std::string> process(std::string_view input) {
        std::string output(input.size() + kBlockSize, '\0');
        int body = 0;
        int tail = 0;
        if (!EVP_CipherUpdate(context_.get(), bufferOf(output), &body, bytesOf(input),
                              static_cast<int>(input.size())) ||
            !EVP_CipherFinal_ex(context_.get(), bufferOf(output) + body, &tail)) {
            return std::nullopt;
        }
        output.resize(body + tail);
        return output;
    }

    std::string tag() {
        std::string tag(kTagSize, '\0');
        EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data());
        return tag;
    }

    void expectTag(std::string tag) { EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()); }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

const EVP_CIPHER* cbcFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    }
}

const EVP_CIPHER* gcmFor(std::string_view key) {
    if (key.size() != kSealKeySize) throw std::invalid_argument("a sealing key has 32 bytes");
    return EVP_aes_256_gcm();
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string digits(text.substr(0, text.find_last_not_of('=') + 1));
    if (digits.size() % 4 == 1 || digits.find_first_of("= \t\r\n") != std::string::npos) return std::nullopt;
    std::ranges::replace(digits, '-', '+');
    std::ranges::replace(digits, '_', '/');
    const size_t size = digits.size() * 3 / 4;
    digits.append((4 - digits.size() % 4) % 4, '=');

    std::string bytes(digits.size(), '\0');
    if (EVP_DecodeBlock(bufferOf(bytes), bytesOf(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string hexEncode(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytesOf(bytes), bytes.size(), bufferOf(digest));
    return digest;
}

std::string randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bufferOf(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no source of randomness");
    return bytes;
}

namespace {

std::string vectorOf(std::string_view iv) {
    if (iv.empty()) return std::string(kBlockSize, '\0');
    if (iv.size() != kBlockSize) throw std::invalid_argument("an AES initialisation vector has 16 bytes");
    return std::string(iv);
}

}  // namespace

std::string aesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return CipherRun(cbcFor(key), key, vectorOf(iv), Direction::Encrypt).process(plain).value();
}

std::optional<std::string> aesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return CipherRun(cbcFor(key), key, vectorOf(iv), Direction::Decrypt).process(cipher);
}

std::optional<std::string> hexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, failure] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (failure != std::errc{} || end != text.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string seal(std::string_view plain, std::string_view key) {
    const std::string nonce = randomBytes(kNonceSize);
    CipherRun run(gcmFor(key), key, nonce, Direction::Encrypt);
    const std::string cipher = run.process(plain).value();
    return nonce + run.tag() + cipher;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    CipherRun run(gcmFor(key), key, sealed.substr(0, kNonceSize), Direction::Decrypt);
    run.expectTag(std::string(sealed.substr(kNonceSize, kTagSize)));
    return run.process(sealed.substr(kNonceSize + kTagSize));
}

}  // namespace zelk::platform
