// Small shared helpers: per-language file reading, world bounds of box colliders, colour packing,
// flag masks, time texts and searches in the object hierarchy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_player.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class UtilsS {
  public:
    // Reads fullPath + "_" + system language + sufix from the data folder, falling back to fullPath + sufix
    // when that variant is missing or empty. nullopt when the fallback cannot be read: the caller decides.
    static std::optional<std::string> ReadFile(const std::string& fullPath, bool useLanguage,
                                               const std::string& sufix);
    // Reads a file, or a "file://" address, as text; false when it cannot be read.
    static bool CheckFileByPath(const std::string& filePath, std::string& outPut);

    static int createRGB(float r, float g, float b);
    static int createRGB(int r, int g, int b);
    static engine::Color ToColor(int HexVal);
    static float RoundToHalf(float v);

    template <class T>
    static T* FindParent(engine::Transform& tr) {
        for (engine::Transform* p = tr.parent(); p; p = p->parent())
            if (T* c = p->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    static engine::Transform* FindDeepChild(engine::Transform& aParent, const std::string& aName);

    static std::string floatToStringTime(float time);
    static std::string floatToStringSecondTime(float time);

    static void AddFlag(int& flag, int mask) { flag |= mask; }
    static bool HasFlag(int flag, int mask) { return (flag & mask) == mask; }
    static bool IsOneOfFlag(int flag, int mask) { return (flag & mask) != 0; }
    static bool IsNotOneOfFlag(int flag, int mask) { return (flag & mask) == 0; }
    static void RemoveFlags(int& flag, int mask) { flag &= ~mask; }

    // World box of a box collider's rectangle (its offset, or the x and y of its centre, and its size).
    static engine::Bounds GetWorldBounds(const engine::Transform& tr, const engine::BoxCollider2D& collider);
    static engine::Bounds GetWorldBounds(const engine::Transform& tr, const engine::BoxCollider& collider);
    static engine::Bounds GetWorldBounds(const engine::Transform& tr, engine::Vec2 offset, engine::Vec2 size);

    // Appends the name of every clip of the player, in its order.
    static void GetAnimationNames(const engine::AnimationPlayer& anim, std::vector<std::string>& outList);
};

}  // namespace game
