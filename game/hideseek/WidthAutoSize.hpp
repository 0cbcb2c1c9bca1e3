// A text plate that widens with the text on its first child: 55 units a character, 700 to 1700 wide,
// 190 high.
#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace game {

class WidthAutoSize : public engine::Component {
    ENGINE_COMPONENT(WidthAutoSize)
  public:
    static constexpr float kPerCharacter = 55, kMinWidth = 700, kMaxWidth = 1700, kHeight = 190;

    // The plate's width for a text: its characters (not bytes) times 55, from 700 to 1700.
    static float WidthFor(std::string_view text);

  protected:
    void OnFrame() override;
};

}  // namespace game
