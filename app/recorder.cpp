/*
 * Keeps a run's input in memory as time-stamped entries and writes them out as script lines. Frame
 * opens each frame by setting now_, which stamps what Input and App add until the next one; what
 * is told between frames waits in between_ and gets its stamp from the next Frame. In a rolling
 * record Add drops old entries from the front, and Write shifts the times of the rest to match.
 */
#include "app/recorder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace app {

Recorder::Recorder(std::string header, double keepSeconds) : header_(std::move(header)), keep_(keepSeconds) {}

// Entries arrive in time order, so the oldest are at the front. With 600 seconds kept and now_ at
// 700, entries before 100 go and cutAt_ becomes 100. It moves only when something is dropped, so
// it is never later than an entry that stays.
void Recorder::Add(Entry e) {
    entries_.push_back(e);
    if (keep_ <= 0) return;
    // A rolling record forgets what is older than it keeps, all but the frame time then in effect.
    while (!entries_.empty() && entries_.front().t < now_ - keep_) {
        if (entries_.front().kind == Kind::Step) cutStep_ = entries_.front();
        cutAt_ = now_ - keep_;
        entries_.pop_front();
    }
}

void Recorder::Frame(double now, double dt) {
    now_ = now;
    // lastDt_ starts at -1, which no frame lasts, so the first frame is written; after that only a
    // change is. The step goes in before the waiting events of the same frame.
    if (dt != lastDt_) {
        lastDt_ = dt;
        Add({now, Kind::Step, 0, 0, 0, dt});
    }
    for (Entry e : between_) {
        e.t = now;
        Add(e);
    }
    between_.clear();
}

void Recorder::Input(const engine::RawInput& e) {
    using R = engine::RawInput::Kind;
    Kind k = e.kind == R::Down   ? Kind::Down
             : e.kind == R::Move ? Kind::Move
             : e.kind == R::Up   ? Kind::Up
                                 : Kind::Back;
    Add({now_, k, e.id, e.position.x, e.position.y});
}

void Recorder::App(const char* action, bool duringFrame) {
    if (!duringFrame) {
        // Time 0 is a placeholder that Frame replaces. The action's pointer is kept, not its text,
        // so the string has to outlive the recorder's use of it.
        between_.push_back({0, Kind::App, 0, 0, 0, 0, action});
        return;
    }
    // The script's pause and resume change both states in the input phase, pause first.
    Entry* last = entries_.empty() ? nullptr : &entries_.back();
    bool sameFrame = last && last->kind == Kind::App && last->t == now_;
    if (sameFrame && std::strcmp(last->word, "pause") == 0 && std::strcmp(action, "unfocus") == 0) {
        last->kind = Kind::Pause;
        return;
    }
    if (sameFrame && std::strcmp(last->word, "resume") == 0 && std::strcmp(action, "focus") == 0) {
        last->kind = Kind::Resume;
        return;
    }
    Add({now_, Kind::App, 0, 0, 0, 0, action});
}

void Recorder::Quit() {
    between_.push_back({0, Kind::Quit});
}

bool Recorder::Write(const char* path, bool ended) const {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    auto put = [&](const char* text, size_t n) {
        // write may take only part of the text, so the rest is offered again. After a failure ok
        // stays false and later calls write nothing.
        while (ok && n > 0) {
            ssize_t w = write(fd, text, n);
            if (w <= 0) {
                ok = false;
                break;
            }
            text += w;
            n -= static_cast<size_t>(w);
        }
    };
    char line[160];
    auto emit = [&](const Entry& e, double t) {
        int n = 0;
        switch (e.kind) {
            case Kind::Step:
                // 17 significant digits bring a double back exactly, and the 9 used for positions
                // do so for a float.
                n = std::snprintf(line, sizeof line, "at %.17g step %.17g\n", t, e.dt);
                break;
            case Kind::Down:
            case Kind::Move:
                n = std::snprintf(line, sizeof line, "at %.17g %s %d %.9g %.9g px\n", t,
                                  e.kind == Kind::Down ? "down" : "move", e.id, static_cast<double>(e.x),
                                  static_cast<double>(e.y));
                break;
            case Kind::Up:
                n = std::snprintf(line, sizeof line, "at %.17g up %d\n", t, e.id);
                break;
            case Kind::Back:
            case Kind::Pause:
            case Kind::Resume:
            case Kind::Quit:
                n = std::snprintf(line, sizeof line, "at %.17g %s\n", t,
                                  e.kind == Kind::Back     ? "back"
                                  : e.kind == Kind::Pause  ? "pause"
                                  : e.kind == Kind::Resume ? "resume"
                                                           : "quit");
                break;
            case Kind::App:
                n = std::snprintf(line, sizeof line, "at %.17g app %s\n", t, e.word);
                break;
        }
        // snprintf returns the length the full line would have had, so a cut line is limited to
        // the 159 characters in the buffer.
        if (n > 0) put(line, static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1);
    };
    put(header_.data(), header_.size());
    // A rolling record that forgot the run's beginning starts again at 0; the game's state at that moment
    // is not in it, so its replay only comes close.
    const double shift = cutAt_;
    if (shift > 0) {
        int n = std::snprintf(line, sizeof line, "# the last part of a longer run, from its second %.3f on\n",
                              shift);
        if (n > 0) put(line, static_cast<size_t>(n));
        if (cutStep_.dt > 0) emit(cutStep_, 0);
    }
    // With a shift of 100, an entry at 130.5 is written at 30.5.
    for (const Entry& e : entries_) emit(e, e.t - shift);
    if (ended) {
        Entry quit{now_, Kind::Quit};
        emit(quit, now_ - shift);
    }
    // close can report a write that failed late, so its result counts too.
    if (close(fd) != 0) ok = false;
    return ok;
}

}  // namespace app
