/*
 * Runs the book as a small state machine, polled each frame from the parent's x position. An
 * activation re-arms it, a frame with the parent right of 1.2 releases that latch, and a position
 * left of xTreshold then schedules Shoot once per activation. Shoot detaches the book and resets
 * the drift values, which OnFrame goes on to integrate until the next activation.
 */
#include "game/tablet/MenuCardsBook.hpp"

#include "engine/core/random.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Vec3;

// Invoke in OnFrame names Shoot by this string, so the two spellings must stay the same.
MenuCardsBook::MenuCardsBook() {
    RegisterMethod("Shoot", [this] { Shoot(); });
}

void MenuCardsBook::SetShader(const std::string& shader) {
    _renderer = gameObject().GetComponent<engine::Drawer>();
    if (engine::Drawer* d = _renderer.get()) d->materialInstance().shader = shader;
}

void MenuCardsBook::OnCreate() {
    engine::Transform* parent = transform().parent();
    cachedParent = parent ? &parent->gameObject() : nullptr;
    isShoot = false;
    cashedPos = transform().localPosition();
    SetShader(kidsShader);
}

void MenuCardsBook::OnActivate() {
    isReLoad = true;
    isShoot = false;
    // The parent has to be restored before the position, because cashedPos is local to that
    // parent.
    if (engine::GameObject* parent = cachedParent.get()) transform().SetParent(&parent->transform(), true);
    transform().SetLocalPosition(cashedPos);
    isSended = false;
    SetShader(kidsShader);
}

void MenuCardsBook::OnFrame() {
    engine::GameObject* parent = cachedParent.get();
    if (!parent) return;
    float parentX = parent->transform().position().x;
    if (isReLoad) {
        // After every activation the parent must first have been out to the right.
        if (parentX <= 1.2f) return;
        isReLoad = false;
    }
    if (!isSended && parentX < xTreshold) {
        isSended = true;
        Invoke("Shoot", delay);
    }
    if (!isShoot) return;
    float dt = static_cast<float>(engine::Time::deltaTime());
    time += dt;
    float target = time < 3 ? 0.02f : 0.005f;
    // Closes 7.5% of the gap to the target each frame: starting from 0 with a target of 0.02, the
    // first step gives 0.0015.
    lerp += (target - lerp) * 0.075f;
    lerp2 *= 0.99f;
    transform().SetPosition(transform().position() + direct * (dt * lerp));
    // The parent's x still steers the spin after the book has left it: the turn is zero at x =
    // -1.4 and changes direction on either side.
    transform().Rotate({0, 0, lerp2 * -(parentX + 1.4f)});
}

void MenuCardsBook::Shoot() {
    isShoot = true;
    engine::GameObject* parent = cachedParent.get();
    engine::Transform* up = parent ? parent->transform().parent() : nullptr;
    engine::Transform* above = up ? up->parent() : nullptr;
    // The new parent sits two levels above cachedParent; cachedParent itself is kept, so
    // OnActivate can bring the book back.
    transform().SetParent(above, true);
    Vec3 d{0.05f, engine::Random::Range(0.0f, 0.05f), 0};
    direct = d.Length() < 0.00001f ? Vec3{} : d.Normalized();
    lerp = 0;
    lerp2 = engine::Random::Range(1.75f, 2.25f);
    time = 0;
    SetShader(transparentShader);
}

}  // namespace game
