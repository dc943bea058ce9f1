// Runs the frame loop's delivery step until pred holds or a generous bound passes, so a
// broken client fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <thread>

#include "engine/net/http_client.h"

namespace engine {

template <typename Pred>
bool PumpUntil(HttpClient& client, Pred pred) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        client.DeliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace engine
