/*
 * Turns one frame's touches into start, hold and end steps, while the owner's map, keyed by finger
 * id, carries each followed finger from one frame to the next.
 */
#include "game/input/FingerTracking.hpp"

#include "engine/platform/screen.hpp"

namespace game {

void TrackFingers(std::map<int, TouchData>& followed, const FingerSteps& steps) {
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const std::vector<engine::Touch> touches = engine::Input::touches();
    for (const engine::Touch& t : touches) {
        if (steps.keepGoing && !steps.keepGoing()) return;
        engine::Vec2 pos = t.position;
        engine::Vec2 normalised{pos.x / w, pos.y / h};
        auto it = followed.find(t.fingerId);
        if (it != followed.end()) {
            bool ended = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
            if (ended && it->second.isSwipeDown) {
                // Copied first because erase destroys the stored record; the end step then runs
                // with the finger already out of the map.
                TouchData record = it->second;
                followed.erase(it);
                record.isSwipeDown = false;
                if (steps.end) steps.end(record, pos);
            } else if (!ended && steps.hold) {
                TouchData handed = it->second;
                handed.currentSwipePos = normalised;
                steps.hold(handed, pos);
            }
        } else if (followed.size() <= 1 && t.phase == engine::TouchPhase::Began) {
            // With two fingers followed a third is ignored, and it stays ignored after one of them
            // lifts, because only its Began phase could get it in.
            TouchData record;
            record.isSwipeDown = true;
            record.firstSwipePos = record.currentSwipePos = normalised;
            if (steps.start) steps.start(record, pos);
            // The start step may have switched the owner off and emptied the map; storing the
            // record now would leave a stale finger there.
            if (steps.keepGoing && !steps.keepGoing()) return;
            followed[t.fingerId] = record;
        }
    }
}

}  // namespace game
