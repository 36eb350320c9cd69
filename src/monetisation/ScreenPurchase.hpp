#pragma once
// buyForScreen: a screen's purchase of a non-consumable. The purchaser's product table grants it;
// the screen's own step (a hidden button, its locks) follows only while the screen is still open.
#include <string>
#include <string_view>

#include "monetisation/Purchaser.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace game {

template <class Screen>
void buyForScreen(Purchaser::NonConsumable product, const engine::Handle<Screen>& screen, void (Screen::*step)(),
                  std::string_view who) {
    const auto purchaser = Purchaser::Instance;
    if (!purchaser) {
        engine::Log::warning(std::string(who) + ": there is no purchaser");
        return;
    }
    const engine::WeakHandle<Screen> self(screen);
    purchaser->BuyNonConsumable(product, [self, step] {
        if (const auto open = self.lock(); open && open->hasObject()) ((*open).*step)();
    });
}

} // namespace game
