/*
 * Checks how the scene system turns JSON files into live objects, and how it refuses faulty ones.
 * The fixture registers component classes and an enum with a world's registry, points the scene
 * manager at the test data and loads the build table. Tests then load a scene by build index, by
 * name or straight from a file, look objects up by path and compare what their handles point at.
 * Method calls show up as entries in a journal that Recorder components write to. Faulty input is
 * mostly written to temporary files, and a refused load must return an error text and leave the
 * world as it was.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;
using test::Recorder;

namespace {

// Holds the three kinds of link the scene files use: to an object, to a component and to a method
// with an argument. For rec the file still gives an object path, and the loader picks the Recorder
// on that object, so an object without one is an error.
class Linker : public Component {
public:
    Handle<Object> other;
    Handle<Recorder> rec;
    std::vector<Binding> onClick;
};

// The gap between 1 and 5 matters: 2 fits the integer type but belongs to no enumerator, and the
// enum_index case needs such a number.
enum class Mode { Off, On, Auto = 5 };

// Each field has its own limits to check: 32 bits, 8 unsigned bits, float range, a set of
// enumerators, and a list whose elements are checked one by one.
class Numbers : public Component {
public:
    int count = 0;
    uint8_t small = 0;
    float speed = 0;
    Mode mode = Mode::Off;
    std::vector<int> list;
};

// gtest builds a new fixture for each test, so no world, registry or journal carries over. Files
// in the build folder do stay behind.
struct Scenes : ::testing::Test {
    test::Journal journal;  // outlives the world, whose unload still writes to it
    // Members are destroyed in reverse order of declaration, so this must stay below the journal.
    // Swapping the two would leave recorders with a dangling pointer during unload.
    World w;
    // Registration comes before any load because files refer to classes and fields by the strings
    // given here. A fatal failure in SetUp makes gtest skip the test body, so the tests can count
    // on a loaded build table.
    void SetUp() override {
        test::registerRecorder(w.registry());
        w.registry()
            .add<Linker>("Linker")
            .field("other", &Linker::other)
            .field("rec", &Linker::rec)
            .field("onClick", &Linker::onClick);
        // With this table a file may give a Mode by name or by number; "On" and 5 are both read
        // further down.
        w.registry().enumType<Mode>("Mode", {{"Off", 0}, {"On", 1}, {"Auto", 5}});
        w.registry()
            .add<Numbers>("Numbers")
            .field("count", &Numbers::count)
            .field("small", &Numbers::small)
            .field("speed", &Numbers::speed)
            .field("mode", &Numbers::mode)
            .field("list", &Numbers::list);
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/tests/data/scenes");
        std::string err;
        ASSERT_TRUE(w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &err)) << err;
    }
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the loader opens it. An existing file of the same name is replaced, so tests
    // that may run at the same time need different names.
    std::string writeTemp(const std::string& name, const std::string& text) {
        std::string path = std::string(NT_BINARY_DIR) + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
};

}  // namespace

TEST_F(Scenes, LoadBuildsFieldsReferencesAndPrefabs) {
    std::string err;
    // loadNow acts at once, unlike loadScene, so the objects can be looked up without running a
    // frame.
    ASSERT_TRUE(w.scenes().loadNow(0, &err)) << err;
    Object* root = w.find("/Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag, "Player");
    EXPECT_NEAR(root->transform().position().y, 2.0f, 1e-6);
    // Neighbouring floats near 90 are about 8e-6 apart, so the 1e-6 used for the position would
    // demand an exact result here.
    EXPECT_NEAR(root->transform().eulerAngles().y, 90.0f, 1e-3);
    auto* link = root->get<Linker>();
    EXPECT_EQ(link->other.get(), w.find("/Root/Child"));
    EXPECT_EQ(link->rec.get(), w.find("/Keeper")->get<Recorder>());
    // find returns inactive objects too, and the lines below that fetch the Recorder of
    // /Root/Child depend on it.
    EXPECT_FALSE(w.find("/Root/Child")->activeInHierarchy());
    // the prefab instance: its internal reference points inside the instance
    Object* spawned = w.find("/Spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->tag, "Enemy");
    // Part lies below the instance's root and refers back up to it. A reference still tied to the
    // prefab template would compare unequal to spawned.
    EXPECT_EQ(spawned->transform().find("Part")->object().get<Linker>()->other.get(), spawned);
    // the binding calls the method with its fixed argument
    Recorder* child = w.find("/Root/Child")->get<Recorder>();
    // Attached just before the call, so the journal holds nothing but what the binding caused. The
    // entry child.ping7 combines the recorder's label with the argument 7 stored in the binding.
    child->journal = &journal;
    ASSERT_EQ(link->onClick.size(), 1u);
    EXPECT_TRUE(w.registry().call(link->onClick[0]));
    EXPECT_EQ(journal.joined(), "child.ping7");
    EXPECT_EQ(w.scenes().activeName(), "First");
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsByAlias) {
    ASSERT_TRUE(w.scenes().loadNow(0));
    w.dontDestroyOnLoad(w.find("/Keeper"));
    // A handle rather than a raw pointer, because the object is about to be destroyed: the handle
    // then yields null, while a pointer would dangle.
    Handle<Object> root = w.find("/Root")->handle();
    int loads = 0;
    // Subscribed after the first load, so the count covers the second one alone and must end at 1.
    w.sceneLoaded().subscribe([&](Scene& s) {
        ++loads;
        EXPECT_EQ(s.name, "Second Canonical");  // canonical name, though loaded by alias
    });
    // The return value says only that the name was found. The switch itself waits for the frame,
    // which is why /Root is still there on the next line.
    ASSERT_TRUE(w.scenes().loadScene("Second"));
    EXPECT_NE(w.find("/Root"), nullptr);  // takes effect at the end of the frame
    w.frame(test::kFrame);
    EXPECT_EQ(root.get(), nullptr);
    EXPECT_NE(w.find("/Keeper"), nullptr);
    EXPECT_NE(w.find("/B"), nullptr);
    EXPECT_EQ(w.scenes().activeIndex(), 1);
    EXPECT_EQ(loads, 1);
    // An unknown name is refused at the request, with no frame needed to find out.
    EXPECT_FALSE(w.scenes().loadScene("Nope"));
}

TEST_F(Scenes, AsyncLoadHoldsActivationUntilAllowed) {
    ASSERT_TRUE(w.scenes().loadNow(0));
    auto op = w.scenes().loadSceneAsync(1);
    // Set before the first frame runs; otherwise the load could finish and activate before the
    // test gets to hold it back.
    op->allowSceneActivation = false;
    // Ten frames give the load time to get as far as it can. It must then wait at 0.9 with the old
    // scene active, since the last tenth stands for activation.
    for (int i = 0; i < 10; ++i)
        w.frame(test::kFrame);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(w.scenes().activeIndex(), 0);
    op->allowSceneActivation = true;
    // The flag is looked at again while the load is waiting, so a single frame is enough to
    // activate and finish.
    w.frame(test::kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(w.scenes().activeIndex(), 1);
}

TEST_F(Scenes, InstantiateClonesAPrefabAndFieldsCanBeSetBeforeStart) {
    ASSERT_TRUE(w.scenes().loadNow(1));
    // The template stays apart from the scene's objects. Its Part carries a Linker, so the type
    // search below would find that one if templates counted as live.
    Object* tmpl = w.scenes().prefab("Thing");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(w.findObjectOfType<Linker>(true), nullptr);  // templates are never live
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    Object* a = w.instantiate(*tmpl, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    Recorder* r = a->get<Recorder>();
    r->journal = &journal;
    // instantiate does not run start itself; that happens in the next frame. The label set here
    // therefore already appears in the start entry, not just in the update entry.
    r->label = "clone";
    w.frame(test::kFrame);
    EXPECT_EQ(journal.joined(), "clone.start clone.update");
    EXPECT_EQ(a->name, "Thing(Clone)");
    EXPECT_EQ(a->transform().find("Part")->object().get<Linker>()->other.get(), a);
}

TEST_F(Scenes, PlacesInstancePrefabsWithOverridesAndReferencesBothWays) {
    std::string err;
    // Loads by file path, so the index and name come from the caller instead of the build table.
    ASSERT_NE(w.scenes().loadFile(w.scenes().root() + "/places.json", 7, "Places", &err), nullptr) << err;
    Object* home = w.find("/Home");
    ASSERT_NE(home, nullptr);
    Object* door = w.find("/Home/Door");
    Object* hinge = w.find("/Home/Door/Hinge");
    Object* lamp = w.find("/Home/Shed/Lamp");
    Object* player = w.find("/Player");
    // Checked together up front because the lines below dereference these pointers without further
    // tests.
    ASSERT_TRUE(door && hinge && lamp && player);
    // the instance's own name, tag and transform replace the prefab root's
    EXPECT_EQ(home->tag, "Home");
    EXPECT_NEAR(home->transform().position().x, 10.0f, 1e-6);
    EXPECT_NEAR(w.find("/Home/Shed")->transform().position().z, 4.0f, 1e-6);
    // relative references stay inside the instance; "/Player" reaches the holding scene, built later
    auto* houseLink = home->get<Linker>();
    EXPECT_EQ(houseLink->other.get(), hinge);
    // The prefab is built before /Player exists, so references must be resolved after the whole
    // scene has been created. Resolving them object by object would fail here.
    EXPECT_EQ(houseLink->rec.get(), player->get<Recorder>());
    EXPECT_EQ(door->get<Linker>()->other.get(), hinge);
    EXPECT_EQ(hinge->get<Linker>()->other.get(), home);  // "." is the instance's root
    EXPECT_EQ(w.find("/Home/Shed")->get<Linker>()->other.get(), lamp);
    EXPECT_EQ(w.find("/Home/Shed")->get<Linker>()->rec.get(), player->get<Recorder>());
    // overrides: from the scene (label, a reference, an active flag) and from the house (nested)
    EXPECT_EQ(door->get<Recorder>()->label, "front door");
    EXPECT_EQ(hinge->get<Linker>()->rec.get(), player->get<Recorder>());
    EXPECT_EQ(lamp->get<Recorder>()->label, "shed lamp");
    EXPECT_FALSE(lamp->activeSelf());
    // the scene reaches into the instance, and adds children to it
    EXPECT_EQ(player->get<Linker>()->other.get(), lamp);
    EXPECT_EQ(player->get<Linker>()->rec.get(), door->get<Recorder>());
    EXPECT_EQ(w.find("/Home/Porch")->get<Linker>()->other.get(), hinge);
    // a binding inside the place calls into the instance
    door->get<Recorder>()->journal = &journal;
    ASSERT_EQ(houseLink->onClick.size(), 1u);
    EXPECT_TRUE(w.registry().call(houseLink->onClick[0]));
    EXPECT_EQ(journal.joined(), "front door.ping3");
    // a clone keeps its overrides; its inner references point into the clone, outer ones stay
    Object* copy = w.instantiate(*home, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    // Transform paths have no leading slash and start at the given object, so this finds the hinge
    // of the copy and not that of /Home.
    Object* copyHinge = &copy->transform().find("Door/Hinge")->object();
    EXPECT_EQ(copy->get<Linker>()->other.get(), copyHinge);
    EXPECT_EQ(copy->get<Linker>()->rec.get(), player->get<Recorder>());
    EXPECT_EQ(copy->transform().find("Door")->object().get<Recorder>()->label, "front door");
    EXPECT_FALSE(copy->transform().find("Shed/Lamp")->object().activeSelf());
}

// Limits that must still be accepted, the counterpart to the out-of-range cases below. A number
// with a fraction part of zero counts as an integer, so 7.0 loads as 7, while the int_fraction
// case refuses 1.5.
TEST_F(Scenes, NumbersAtTheEdgesOfTheirTypesLoadAsWritten) {
    std::string path = writeTemp("numbers.json", R"({"objects":[{"name":"A","layer":31,"components":[
        {"class":"Numbers","count":-2147483648,"small":255,"speed":-3.5,"mode":5,"list":[2147483647, 7.0]}]},
        {"name":"B","components":[{"class":"Numbers","count":7.0,"mode":"On"}]}]})");
    std::string err;
    ASSERT_NE(w.scenes().loadFile(path, 5, "numbers", &err), nullptr) << err;
    auto* a = w.find("/A")->get<Numbers>();
    EXPECT_EQ(w.find("/A")->layer, 31);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal -2147483648
    // would have a wider type.
    EXPECT_EQ(a->count, -2147483647 - 1);
    EXPECT_EQ(a->small, 255);
    EXPECT_EQ(a->speed, -3.5f);
    EXPECT_EQ(a->mode, Mode::Auto);
    EXPECT_EQ(a->list, (std::vector<int>{2147483647, 7}));
    EXPECT_EQ(w.find("/B")->get<Numbers>()->count, 7);
    EXPECT_EQ(w.find("/B")->get<Numbers>()->mode, Mode::On);
}

// One faulty file and the error it must cause. The name becomes part of both the file name and the
// gtest case name, so it must be unique and consist of letters, digits and underscores.
struct BadScene {
    const char* name;
    const char* text;
    // A part of the expected error, not the whole: it is searched for as a substring, so text
    // before and after it is free to change.
    const char* message;
    bool namesScene = true;  // false when the fault is in a prefab the scene instances
};

class SceneErrors : public Scenes, public ::testing::WithParamInterface<BadScene> {};

// Each case starts with an empty world. Several files put a valid Recorder ahead of the faulty
// part, so a loader that left half a scene behind would be caught by the search for a Recorder at
// the end.
TEST_P(SceneErrors, NameFileObjectAndFieldAndCreateNothing) {
    std::string path = writeTemp(std::string("bad_") + GetParam().name + ".json", GetParam().text);
    std::string err;
    EXPECT_EQ(w.scenes().loadFile(path, 5, "bad", &err), nullptr);
    // With a fault inside a prefab the error names the prefab's file, and the message itself holds
    // that name, such as LoopB.json.
    if (GetParam().namesScene) {
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
    EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
    EXPECT_EQ(w.findObjectOfType<Recorder>(true), nullptr);
}

// Many numbers are chosen to look valid once cut down to the target type. 4294967296 is 2 to the
// power 32 and becomes 0 in 32 bits, a legal layer or count; 4294967297 becomes 1, which is
// Mode::On; 256 becomes 0 in a uint8_t. The range check must therefore come before the conversion.
// 1e300 exceeds the float range and would turn into infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrors,
    ::testing::Values(
        BadScene{"class", R"({"objects":[{"name":"A","components":[{"class":"Nope"}]}]})",
                 "/A: Nope: unknown class Nope"},
        BadScene{
            "field",
            R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"class":"Recorder","lable":1}]}]}]})",
            "/A/B: Recorder.lable: unknown field"},
        BadScene{"type", R"({"objects":[{"name":"A","components":[{"class":"Recorder","label":3}]}]})",
                 "/A: Recorder.label: expected a string"},
        BadScene{
            "path",
            R"({"objects":[{"name":"A","components":[{"class":"Recorder"},{"class":"Linker","other":"/Nowhere"}]}]})",
            "/A: Linker.other: no object at path /Nowhere"},
        BadScene{"component_ref",
                 R"({"objects":[{"name":"A","components":[{"class":"Linker","rec":"/A"}]}]})",
                 "/A: Linker.rec: object /A has no Recorder"},
        BadScene{
            "method",
            R"({"objects":[{"name":"A","components":[{"class":"Recorder"},{"class":"Linker","onClick":[{"target":"/A","class":"Recorder","method":"pong"}]}]}]})",
            "unknown method Recorder.pong"},
        BadScene{
            "arg",
            R"({"objects":[{"name":"A","components":[{"class":"Recorder"},{"class":"Linker","onClick":[{"target":"/A","class":"Recorder","method":"pingInt","arg":"x"}]}]}]})",
            "takes int"},
        BadScene{"json", R"({"objects":[{"name":"A",]})", "parse error"},
        BadScene{"key", R"({"objects":[{"name":"A","colour":1}]})", "/A: colour: unknown object key"},
        BadScene{"prefab", R"({"objects":[{"name":"A","prefab":"../etc"}]})", "invalid prefab name"},
        BadScene{"layer_wraps", R"({"objects":[{"name":"A","layer":4294967296}]})",
                 "/A: layer: expected a layer 0..31, got 4294967296"},
        BadScene{"layer_negative", R"({"objects":[{"name":"A","layer":-1}]})",
                 "/A: layer: expected a layer 0..31, got -1"},
        BadScene{"layer_fraction", R"({"objects":[{"name":"A","layer":2.5}]})",
                 "/A: layer: expected a layer 0..31, got 2.5"},
        BadScene{"int_wraps",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","count":4294967296}]}]})",
                 "/A: Numbers.count: 4294967296 is out of range (-2147483648..2147483647)"},
        BadScene{"int_below",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","count":-2147483649}]}]})",
                 "/A: Numbers.count: -2147483649 is out of range"},
        BadScene{"int_huge", R"({"objects":[{"name":"A","components":[{"class":"Numbers","count":1e300}]}]})",
                 "/A: Numbers.count: 1e+300 is out of range"},
        BadScene{"int_fraction",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","count":1.5}]}]})",
                 "/A: Numbers.count: expected an integer, got 1.5"},
        BadScene{"unsigned_negative",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","small":-1}]}]})",
                 "/A: Numbers.small: -1 is out of range (0..255)"},
        BadScene{"unsigned_wraps",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","small":256}]}]})",
                 "/A: Numbers.small: 256 is out of range (0..255)"},
        BadScene{"float_range",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","speed":1e300}]}]})",
                 "/A: Numbers.speed: 1e+300 is out of range"},
        BadScene{"enum_index", R"({"objects":[{"name":"A","components":[{"class":"Numbers","mode":2}]}]})",
                 "/A: Numbers.mode: no Mode value 2"},
        BadScene{"enum_wraps",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","mode":4294967297}]}]})",
                 "/A: Numbers.mode: 4294967297 is out of range"},
        BadScene{"list_element",
                 R"({"objects":[{"name":"A","components":[{"class":"Numbers","list":[1,4294967296]}]}]})",
                 "/A: Numbers.list: [1]: 4294967296 is out of range"},
        BadScene{"vector_range", R"({"objects":[{"name":"A","position":[0,1e300,0]}]})",
                 "/A: position: expected [x, y, z]"},
        BadScene{
            "arg_wraps",
            R"({"objects":[{"name":"A","components":[{"class":"Recorder"},{"class":"Linker","onClick":[{"target":"/A","class":"Recorder","method":"pingInt","arg":4294967296}]}]}]})",
            "method Recorder.pingInt argument 4294967296 is out of range"},
        BadScene{"prefab_self", R"({"objects":[{"name":"A","prefab":"Self"}]})",
                 "Self.json: /A/Again: prefab: prefab includes itself: Self -> Self", false},
        BadScene{"prefab_loop", R"({"objects":[{"name":"A","prefab":"LoopA"}]})",
                 "LoopB.json: /A/B/A: prefab: prefab includes itself: LoopA -> LoopB -> LoopA", false},
        BadScene{
            "override_path",
            R"({"objects":[{"name":"Player"},{"name":"H","prefab":"places/House","overrides":[{"path":"Nope","class":"Recorder"}]}]})",
            "/H: overrides[0]: no object \"Nope\" in prefab places/House"},
        BadScene{
            "override_class",
            R"({"objects":[{"name":"Player"},{"name":"H","prefab":"places/House","overrides":[{"path":"Door","class":"Linkr","fields":{}}]}]})",
            "/H/Door: Linkr: no Linkr on this object to override"},
        BadScene{
            "override_field",
            R"({"objects":[{"name":"Player"},{"name":"H","prefab":"places/House","overrides":[{"path":"Door","class":"Recorder","fields":{"lable":"x"}}]}]})",
            "/H/Door: Recorder.lable: unknown field"},
        BadScene{
            "override_type",
            R"({"objects":[{"name":"Player"},{"name":"H","prefab":"places/House","overrides":[{"path":"Door/Hinge","class":"Linker","fields":{"other":"Nope"}}]}]})",
            "/H/Door/Hinge: Linker.other: no object at path Nope"},
        BadScene{"overrides_plain", R"({"objects":[{"name":"A","overrides":[]}]})",
                 "/A: overrides: overrides apply only to a prefab instance"},
        BadScene{"prefab_to_scene", R"({"objects":[{"name":"H","prefab":"places/House"}]})",
                 "places/House.json: /H: Linker.rec: no object at path /Player (in scene "}),
    [](const auto& info) { return std::string(info.param.name); });

// A table is taken over only when all of it is valid. The third case has a good index and name,
// and just an alias of the wrong type, and is still refused.
TEST_F(Scenes, ABuildTableWithABadIndexOrAliasIsRefusedWhole) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"scenes":[{"index":4294967296,"name":"X","file":"a.json"}]})",
                  "X: index: expected a build index 0.., got 4294967296"},
             Case{R"({"scenes":[{"index":-1,"name":"X","file":"a.json"}]})",
                  "X: index: expected a build index"},
             Case{R"({"scenes":[{"index":0,"name":"X","file":"a.json","aliases":[3]}]})",
                  "X: aliases: expected a list of names"},
         }) {
        std::string err;
        // The same file is rewritten on each pass, which works because the load has finished
        // before the next pass starts.
        EXPECT_FALSE(w.scenes().loadBuildTable(writeTemp("bad_build.json", c.text), &err)) << c.text;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // None of the three texts has an entry with index 1, so finding one shows that the table
        // loaded in SetUp is still in place.
        EXPECT_NE(w.scenes().entry(1), nullptr);  // the table in use stays
    }
}

TEST_F(Scenes, AnInvalidSceneLeavesTheCurrentOneLoaded) {
    ASSERT_TRUE(w.scenes().loadNow(0));
    std::string err;
    // Index 2 belongs to a scene with a misspelt field. The new scene has to be validated before
    // the old one is unloaded, or /Root would be gone by the time the fault is found.
    EXPECT_FALSE(w.scenes().loadNow(2, &err));
    EXPECT_NE(err.find("Recorder.lable"), std::string::npos) << err;
    EXPECT_NE(w.find("/Root"), nullptr);
    EXPECT_EQ(w.scenes().activeIndex(), 0);
}
