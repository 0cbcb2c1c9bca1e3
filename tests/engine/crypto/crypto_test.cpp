/*
 * Compares digests, encodings and ciphertext with known values, then feeds each decoder input it
 * has to refuse. Encoding and encryption are also reversed, so both directions must agree.
 * Operations that can fail return a result that is tested before it is read.
 */
#include <gtest/gtest.h>

#include "engine/crypto/base64.hpp"
#include "engine/crypto/des_cbc.hpp"
#include "engine/crypto/md5.hpp"
#include "engine/crypto/secure_random.hpp"
#include "engine/crypto/utf8.hpp"

using namespace engine;

namespace {

std::string Hex(const Bytes& b) {
    static const char* d = "0123456789abcdef";
    std::string s;
    // The high half of the byte comes first, so 0x0a becomes "0a" and the leading zero is kept.
    for (uint8_t c : b) s += {d[c >> 4], d[c & 15]};
    return s;
}

}  // namespace

TEST(Md5, KnownDigests) {
    EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5::Hex("The quick brown fox jumps over the lazy dog."), "e4d909c290d0fb1ca068ffaddf22cbd0");
}

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        auto back = Base64::Decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(ToText(*back), plain);
    }
    // These bytes produce both '+' and '/', which sets this alphabet apart from the URL form. The
    // leading zero byte shows that the length is not taken from a terminator.
    const Bytes all = {0x00, 0xff, 0xfe, 0x3e, 0x3f};
    EXPECT_EQ(Base64::Encode(all), "AP/+Pj8=");
}

TEST(Base64, RejectsAnythingNotCanonical) {
    // Besides wrong lengths, padding and characters, this covers leftover bits: in "Zh==" the 'h'
    // is 33, binary 100001, and its last four bits belong to no byte. Canonical text has zeros
    // there, as in "Zg==".
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Zg===", "Z===", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "Zm-v",
                            "Zm_v", "=Zm9", "Zg==Zm9v", "Zm9v====", "!!!!", "*"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(DesCbc, EncryptsWithPkcs7PaddingLikeTheReference) {
    // FIPS 81 CBC example: key 0123456789abcdef, IV 1234567890abcdef, "Now is the time for all ".
    const DesCbc::Key key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    const DesCbc::Iv iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
    const Bytes plain = ToBytes("Now is the time for all ");
    auto c = DesCbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(c);
    // Three reference blocks, then one block of pure padding (a full block for 24 bytes of input).
    ASSERT_EQ(c->size(), 32u);
    // 48 hex digits are the first 24 bytes, the three blocks that hold text.
    EXPECT_EQ(Hex(*c).substr(0, 48), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    auto back = DesCbc::Decrypt(key, iv, *c);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
    EXPECT_EQ(iv[0], 0x12);  // the caller's IV is untouched

    for (size_t n : {0u, 1u, 7u, 8u, 9u}) {
        Bytes p(n, 0x41);
        auto e = DesCbc::Encrypt(key, iv, p);
        ASSERT_TRUE(e);
        // Padding always adds 1 to 8 bytes: 0 and 7 bytes give 8, while 8 and 9 give 16.
        EXPECT_EQ(e->size(), (n / 8 + 1) * 8);
        EXPECT_EQ(DesCbc::Decrypt(key, iv, *e), p);
    }
}

TEST(DesCbc, DecryptReportsBadInputAndWeakKeys) {
    const DesCbc::Key key = {0x13, 0x34, 0x57, 0x79, 0x9b, 0xbc, 0xdf, 0xf1};
    const DesCbc::Key other = {0x0e, 0x32, 0x92, 0x32, 0xea, 0x6d, 0x0d, 0x73};
    const DesCbc::Iv iv = {};
    auto c = DesCbc::Encrypt(key, iv, ToBytes("hello"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(DesCbc::Decrypt(key, iv, Bytes{}));
    // Dropping one byte leaves 7, which is no whole number of blocks.
    EXPECT_FALSE(DesCbc::Decrypt(key, iv, Bytes(c->begin(), c->end() - 1)));
    // A wrong key can by chance leave valid padding, so this result belongs to these fixed keys
    // and this text; other values may behave differently.
    EXPECT_FALSE(DesCbc::Decrypt(other, iv, *c));  // wrong key: the padding does not check out
    Bytes edited = *c;
    // The message fits in one block, so changing a single bit of the ciphertext scrambles the
    // padding along with the text.
    edited.back() ^= 0x01;
    EXPECT_FALSE(DesCbc::Decrypt(key, iv, edited));

    const DesCbc::Key weak = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    EXPECT_FALSE(DesCbc::IsUsableKey(weak));
    EXPECT_TRUE(DesCbc::IsUsableKey(key));
    // Encryption refuses a key that IsUsableKey rejects, so callers must test the result even for
    // good plaintext.
    EXPECT_FALSE(DesCbc::Encrypt(weak, iv, ToBytes("x")));
}

TEST(Utf8, ValidatesShortestFormsOnly) {
    EXPECT_TRUE(Utf8::IsValid("plain"));
    EXPECT_TRUE(Utf8::IsValid("Привет, 世界, 😀"));
    // In order: overlong forms of two and three bytes, a surrogate, a code point above U+10FFFF, a
    // byte UTF-8 never uses, two sequences cut short, and a continuation byte without a lead.
    for (const char* bad : {"\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff", "\xd0",
                            "\xe4\xb8", "a\x80"})
        EXPECT_FALSE(Utf8::IsValid(bad)) << testing::PrintToString(bad);
    EXPECT_EQ(Utf8::SkipBom("\xEF\xBB\xBFtext"), "text");
    EXPECT_EQ(Utf8::SkipBom("text"), "text");
}

TEST(SecureRandom, FillsFreshBytes) {
    // Both arrays start out equal, so a fill that wrote nothing would fail the comparison below.
    // Two honest draws of 16 bytes match with a chance of 1 in 2^128.
    std::array<uint8_t, 16> a{}, b{};
    ASSERT_TRUE(SecureRandom::Fill(a));
    ASSERT_TRUE(SecureRandom::Fill(b));
    EXPECT_NE(a, b);
}
