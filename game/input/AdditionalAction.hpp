// Base of the extra actions that a tap on scenery starts.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class AdditionalAction : public engine::Component {
    ENGINE_COMPONENT(AdditionalAction)
  public:
    bool startAction() const { return startAction_; }
    void SetStartAction(bool v) { startAction_ = v; }
    bool NoEndActionOnTapRelease() const { return noEndActionOnTapRelease; }
    void SetNoEndActionOnTapRelease(bool v) { noEndActionOnTapRelease = v; }

    virtual void StartAction() { startAction_ = true; }
    virtual void EndAction() { startAction_ = false; }

  protected:
    bool noEndActionOnTapRelease = true;

  private:
    bool startAction_ = false;
};

}  // namespace game
