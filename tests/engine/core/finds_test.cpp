// Finds by type read lists kept per type: they must see exactly what a search of every component
// would, whenever the list was made.
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {

struct Base : Component {
    int id = 0;
};
struct Derived : Base {};
struct Other : Component {};

std::vector<int> ids(const std::vector<Base*>& found) {
    std::vector<int> out;
    for (Base* b : found)
        out.push_back(b->id);
    return out;
}

}  // namespace

TEST(FindsByType, FollowCreationDestructionAndActivity) {
    World w;
    auto make = [&](int id, bool derived, Object* parent = nullptr) {
        Object* o = w.createObject("o" + std::to_string(id), parent);
        Base* b = derived ? static_cast<Base*>(o->add<Derived>()) : o->add<Base>();
        b->id = id;
        o->add<Other>();
        return b;
    };
    make(1, false);
    Base* two = make(2, true);
    EXPECT_EQ(ids(w.findObjectsOfType<Base>()), (std::vector<int>{1, 2}));  // the list is made here
    EXPECT_EQ(w.findObjectOfType<Derived>(), two);

    Object* parent = w.createObject("p");
    Base* three = make(3, true, parent);
    make(4, false);
    EXPECT_EQ(ids(w.findObjectsOfType<Base>()), (std::vector<int>{1, 2, 3, 4}));  // added after

    parent->setActive(false);
    w.destroy(&two->object());  // dead at once, freed at the end of the frame
    EXPECT_EQ(ids(w.findObjectsOfType<Base>()), (std::vector<int>{1, 4}));
    EXPECT_EQ(ids(w.findObjectsOfType<Base>(true)), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(w.findObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(w.findObjectOfType<Derived>(true), three);
    w.frame(33'333);
    EXPECT_EQ(ids(w.findObjectsOfType<Base>(true)), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(w.findObjectsOfType<Other>(true).size(), 3u);

    w.destroy(three);
    w.frame(33'333);
    EXPECT_EQ(w.findObjectOfType<Derived>(true), nullptr);
    EXPECT_EQ(ids(w.findObjectsOfType<Base>(true)), (std::vector<int>{1, 4}));
}
