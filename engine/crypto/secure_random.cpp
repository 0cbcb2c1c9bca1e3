/*
 * Fills buffers with random bytes through a replaceable source function, which by default asks the
 * operating system.
 */
#include "engine/crypto/secure_random.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#if !defined(__ANDROID__)
#include <sys/random.h>
#endif

namespace engine {

namespace {

bool SystemSource(std::span<uint8_t> out) {
#if defined(__ANDROID__)
    // Bionic's getrandom needs API 28; arc4random_buf exists on every API level and cannot fail.
    arc4random_buf(out.data(), out.size());
    return true;
#else
    size_t done = 0;
    while (done < out.size()) {
        // getrandom may return fewer bytes than asked for, so the loop goes on from done; a call
        // interrupted by a signal is repeated.
        ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
#endif
}

SecureRandom::Source g_source = SystemSource;

}  // namespace

bool SecureRandom::Fill(std::span<uint8_t> out) {
    if (g_source(out)) return true;
    // Wipes whatever a failing source may have partly written.
    std::fill(out.begin(), out.end(), uint8_t{0});
    return false;
}

void SecureRandom::SetSource(Source source) {
    g_source = source ? source : SystemSource;
}

}  // namespace engine
