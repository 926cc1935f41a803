/*
 * Issues and checks web tokens of three base64 segments: header, claims and signature.
 * verifyWebToken tests the signature over the first two segments before it parses either, and then
 * the algorithm and the expiry. WebTokenIssuer makes a key pair once, keeps both halves as PEM
 * text, and reads the private one back for each token. Its public half is in the form that
 * verifyWebToken takes.
 */
#include "platform/web_token.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/crypto.h"

namespace zelk::platform {
namespace {

constexpr std::string_view kAlgorithm = "RS256";
constexpr size_t kKeyBits = 2048;

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The two PEM readers used here share one signature, so either fits the parameter. The buffer
// reads the caller's string in place without copying it. PEM that cannot be read gives a null key,
// which the caller must test for.
Key readKey(const std::string& pem, decltype(&PEM_read_bio_PUBKEY) read) {
    const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return {read(buffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

std::string writeKey(auto write) {
    const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
    write(buffer.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &bytes);
    // The bytes belong to the BIO, so they are copied into the string before the buffer is freed
    // on return.
    return {bytes, static_cast<size_t>(size)};
}

// Gives the URL form of base64 without padding. The bytes FF EF encode to "/+8=", which becomes
// "_-8".
std::string encodeSegment(std::string_view bytes) {
    std::string text = base64Encode(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

// Bad base64 and bad JSON both end in a default Json instead of an error, so the caller finds out
// by testing the fields.
Json decodeSegment(std::string_view segment) {
    return Json::parse(base64Decode(segment).value_or("")).value_or(Json{});
}

bool isSignedBy(const std::string& publicKey, std::string_view message, std::string_view signature) {
    const Key key = readKey(publicKey, PEM_read_bio_PUBKEY);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL reports success as exactly 1 and may report an error as a negative number, so a
    // plain truth test would take some errors for a valid signature. A key that cannot be read
    // counts as one that has not signed.
    return key && EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(digest.get(), bytesOf(signature), signature.size(), bytesOf(message), message.size()) == 1;
}

}  // namespace

std::optional<Json> verifyWebToken(std::string_view token, std::span<const std::string> publicKeys, int64_t unixNow) {
    if (std::ranges::count(token, '.') != 2) return std::nullopt;
    // The signature covers everything before the last dot. For "h.p.s" the message is "h.p", and
    // the signature starts at message.size() + 1 = 4.
    const std::string_view message = token.substr(0, token.rfind('.'));
    const std::string signature = base64Decode(token.substr(message.size() + 1)).value_or("");
    const auto hasSigned = [&](const std::string& key) { return isSignedBy(key, message, signature); };
    // One matching key is enough, so several can be valid at a time. With no keys at all none_of
    // is true and the token is refused.
    if (std::ranges::none_of(publicKeys, hasSigned)) return std::nullopt;

    const size_t headerSize = message.find('.');
    if (decodeSegment(message.substr(0, headerSize))["alg"].toText() != kAlgorithm) return std::nullopt;
    Json claims = decodeSegment(message.substr(headerSize + 1));
    // The expiry second itself is already too late: a token with exp 100 is refused when unixNow
    // is 100.
    if (claims["exp"].toInt64() <= unixNow) return std::nullopt;
    return claims;
}

WebTokenIssuer::WebTokenIssuer() {
    const Key key(EVP_RSA_gen(kKeyBits), EVP_PKEY_free);
    if (!key) throw std::runtime_error("cannot make a signing key");
    publicKey_ = writeKey([&](BIO* out) { PEM_write_bio_PUBKEY(out, key.get()); });
    // The null cipher writes the key without a passphrase, so issue() can read it back without
    // asking for one.
    privateKey_ =
        writeKey([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

// The claims go in unchanged, so an expiry for verifyWebToken to test must already be among them.
std::string WebTokenIssuer::issue(const Json& claims) const {
    const std::string message =
        encodeSegment(Json::object().set("alg", kAlgorithm).dump()) + "." + encodeSegment(claims.dump());
    const Key key = readKey(privateKey_, PEM_read_bio_PrivateKey);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The string is the room that OpenSSL writes into, and size tells it how much there is. An RSA
    // signature is as long as the modulus, 2048 / 8 = 256 bytes, so it fills the string and
    // nothing is cut off afterwards.
    std::string signature(EVP_PKEY_get_size(key.get()), '\0');
    size_t size = signature.size();
    if (EVP_DigestSignInit(digest.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(digest.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytesOf(message),
                       message.size()) != 1) {
        throw std::runtime_error("cannot sign a token");
    }
    return message + "." + encodeSegment(signature);
}

}  // namespace zelk::platform
