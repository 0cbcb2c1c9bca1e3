#include "engine/crypto/secure_random.hpp"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {

bool SystemSource(std::span<uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

SecureRandom::Source g_source = SystemSource;

}  // namespace

bool SecureRandom::Fill(std::span<uint8_t> out) {
    if (g_source(out)) return true;
    std::fill(out.begin(), out.end(), uint8_t{0});
    return false;
}

void SecureRandom::SetSource(Source source) {
    g_source = source ? source : SystemSource;
}

}  // namespace engine
