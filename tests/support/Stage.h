// A bare engine with an empty scene, for testing the platform without the game.
#pragma once

#include <gmock/gmock.h>

#include "driver/VirtualDevice.h"
#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace vomple {

class Stage : public testing::Test {
 protected:
  ~Stage() override { EXPECT_EQ(Log::Faults(), expectedFaults); }

  void Steps(int count) {
    while (count-- > 0) engine.Step();
  }
  Node Root() { return Node(engine.world.Scene()); }

  VirtualDevice device;
  Engine engine{device, device};
  int expectedFaults = 0;
};

}  // namespace vomple
