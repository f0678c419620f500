#pragma once

#include <cstdint>
#include <memory>

#include "fakecontrols.h"
#include "fakehost.h"
#include "handlers/formhandlers.h"
#include "model/galaxystate.h"

// The handlers as the handler tests drive them: over fake controls and a scripted window, on a
// fresh model state for each test, with FormCreate run and the random source seeded. A test
// class derives from it after QObject.
class HandlersFixture {
 protected:
  void CreateHandlers(std::uint64_t seed) {
    state_ = std::make_unique<sternwirbel::GalaxyState>();
    host_ = std::make_unique<FakeHost>();
    controls_ = std::make_unique<FakeControls>();
    handlers_ = std::make_unique<sternwirbel::FormHandlers>(*state_, *host_, *controls_);
    Run(&sternwirbel::FormHandlers::FormCreate);
    state_->Random.Seed(seed);
  }

  void Run(sternwirbel::FormHandlers::Handler handler) { handlers_->Run(handler); }

  std::unique_ptr<sternwirbel::GalaxyState> state_;
  std::unique_ptr<FakeHost> host_;
  std::unique_ptr<FakeControls> controls_;
  std::unique_ptr<sternwirbel::FormHandlers> handlers_;
};
