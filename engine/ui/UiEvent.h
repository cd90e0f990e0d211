#pragma once
// UI events: scene bindings (run first, in scene order) followed by listeners added in code (in the
// order added). Each one runs in the world's guard, so a failing handler never stops the next.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace eng {

// Runs scene bindings for `owner`. A binding without a fixed argument whose method takes an argument
// of the dynamic argument's type receives the dynamic argument (a toggle's state, a field's text).
// Stops when the owner dies.
void runBindings(Component& owner, std::string_view what, const std::vector<Binding>& bindings,
                 const MethodArg& dynamicArg = {});

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    int addListener(Fn fn) {
        listeners_.push_back({next_, std::move(fn)});
        return next_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Code listeners only; scene bindings stay.
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Bindings first, then listeners (a copy: handlers may add or remove listeners).
    void invoke(Component& owner, std::string_view what, const std::vector<Binding>& bindings,
                const MethodArg& dynamicArg, Args... args);

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> listeners_;
    int next_ = 1;
};

template <class... Args>
void UiEvent<Args...>::invoke(Component& owner, std::string_view what, const std::vector<Binding>& bindings,
                              const MethodArg& dynamicArg, Args... args) {
    runBindings(owner, what, bindings, dynamicArg);
    auto copy = listeners_;
    for (auto& e : copy) {
        if (!owner.alive()) return;
        owner.world().guard(&owner, what, [&] { e.fn(args...); });
    }
}

}  // namespace eng
