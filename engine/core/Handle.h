#pragma once
// Generational handles: index + generation into the world's slot table. A handle reads as none
// as soon as its target is destroyed, even before the memory is freed at the end of the frame.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace eng {

class Object;
class Component;

struct SlotId {
    uint32_t index = 0;
    uint64_t generation = 0;  // 0 is never live; the high half names the table, so worlds never alias
    bool operator==(const SlotId&) const = default;
};

// Resolution belongs to the thread that made the table (the main thread): other threads, such as
// the service stand-ins' callback threads, post to the main loop instead. With NT_ASSERTS a lookup
// from another thread fails an assertion that names the misuse.
class SlotTable {
public:
    SlotTable();
    SlotId add(void* target, bool isObject);
    void kill(SlotId id);
    void* get(SlotId id, bool wantObject) const;
    std::size_t live() const { return live_; }

private:
    struct Slot {
        void* target = nullptr;
        uint64_t generation = 0;
        bool isObject = false;
        bool alive = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::size_t live_ = 0;
    uint64_t serial_ = 0;  // this table's number, in the high half of every generation
    std::thread::id owner_ = std::this_thread::get_id();
};

// The slot table of the world that is running; set by the world.
SlotTable* currentSlots();

// Thrown when a required reference is missing; the callback guard logs it and aborts that callback only.
struct MissingReference : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target);  // defined after Object/Component (see Handle.inl via Object.h)

    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingReference("reference is none");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    SlotId id() const { return id_; }
    static Handle fromId(SlotId id) {
        Handle h;
        h.id_ = id;
        return h;
    }

    template <class U>
    Handle<U> as() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

private:
    SlotId id_;
};

}  // namespace eng

// get() is defined here, with Component complete, so every user of a handle can instantiate it.
#include "engine/core/Component.h"

namespace eng {

template <class T>
T* Handle<T>::get() const {
    SlotTable* slots = currentSlots();
    if (!slots) return nullptr;
    if constexpr (std::is_same_v<Object, T>) {
        return static_cast<Object*>(slots->get(id_, true));
    } else {
        auto* c = static_cast<Component*>(slots->get(id_, false));
        if constexpr (std::is_same_v<T, Component>)
            return c;
        else
            return dynamic_cast<T*>(c);
    }
}

}  // namespace eng
