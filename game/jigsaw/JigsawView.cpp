/*
 * Removes one layer from the main camera's mask on activation and stamps it recursively on this
 * object's whole subtree, then and after each frame.
 */
#include "game/jigsaw/JigsawView.hpp"

#include "engine/render/camera.hpp"

namespace game {

void JigsawView::OnActivate() {
    if (engine::Camera* main = engine::Camera::main()) main->cullingMask &= ~(1u << layer);
    Mark(gameObject());
}

void JigsawView::OnAfterFrame() {
    Mark(gameObject());
}

void JigsawView::Mark(engine::GameObject& go) const {
    go.layer = layer;
    for (engine::Transform* child : go.transform().children()) Mark(child->gameObject());
}

}  // namespace game
