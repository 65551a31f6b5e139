// Gives each test an empty in-memory store as the game's preferences and the default cipher settings.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "persistence/PersistenceSettings.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"

namespace testing_support {

class FreshPrefs : public ::testing::Test {
 protected:
  void SetUp() override {
    auto memory = std::make_unique<platform::MemoryStore>();
    store = memory.get();
    platform::Prefs::Install(std::move(memory));
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  void TearDown() override {
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  platform::MemoryStore* store = nullptr;  // owned by Prefs
};

}  // namespace testing_support
