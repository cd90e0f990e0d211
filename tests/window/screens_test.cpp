// Each scene in the window under Xvfb (Mesa's software renderer) for a few frames; the screenshot of
// each must show the 3D view (where the scene has shapes) and the UI's texts drawn where the window
// says it drew them. The PNGs stay in the build's screenshots folder for a person to look at.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <sys/wait.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    bool load(const std::string& path) {
        int n = 0;
        unsigned char* p = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!p) return false;
        rgba.assign(p, p + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        stbi_image_free(p);
        return true;
    }
    // Standard deviation of the luminance in [x0, x1) x [y0, y1), and the distinct colours there
    // (each channel in steps of 16).
    double spread(int x0, int y0, int x1, int y1, std::size_t* colours = nullptr) const {
        double sum = 0, sq = 0;
        long n = 0;
        std::set<int> seen;
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
                const unsigned char* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                                 static_cast<std::size_t>(x)) *
                                                4];
                double l = 0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2];
                sum += l;
                sq += l * l;
                ++n;
                seen.insert((px[0] >> 4) << 8 | (px[1] >> 4) << 4 | (px[2] >> 4));
            }
        if (colours) *colours = seen.size();
        if (n == 0) return 0;
        const double mean = sum / static_cast<double>(n);
        return std::sqrt(std::max(sq / static_cast<double>(n) - mean * mean, 0.0));
    }
};

struct Report {
    int w = 0, h = 0, camera = 0;
    long boxes = 0;
    struct Text {
        int x0, y0, x1, y1;
        std::string text;
    };
    std::vector<Text> texts;
    bool load(const std::string& path) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream ls(line);
            std::string key;
            ls >> key;
            if (key == "size") ls >> w >> h;
            if (key == "camera") ls >> camera;
            if (key == "boxes") ls >> boxes;
            if (key == "text") {
                Text t;
                ls >> t.x0 >> t.y0 >> t.x1 >> t.y1;
                std::getline(ls, t.text);
                if (!t.text.empty() && t.text[0] == ' ') t.text.erase(0, 1);
                texts.push_back(t);
            }
        }
        return w > 0 && h > 0;
    }
};

// Runs a command; its standard output (and error, unless quiet) in output.
int run(const std::string& cmd, std::string& output, bool withErrors = true) {
    FILE* p = popen((cmd + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p))
        output += buf.data();
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The game in a window on a virtual display, drawn by Mesa's software renderer, without sound. The
// display number is searched from one of the shell's own, so runs started together elsewhere on the
// machine seldom reach for the same one.
const char* const kInWindow =
    "env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -n $((100 + $$ % 800)) -s '-screen 0 "
    "1280x720x24' " NT_GAME_EXE " --window";

void removeStore(const std::string& db) {
    for (const char* end : {"", "-wal", "-shm"})
        std::remove((db + end).c_str());
}

struct SceneCase {
    int scene;
    const char* name;
    const char* text;  // a text the player must see
    bool shapes;       // the 3D view shows the scene's shapes
};

}  // namespace

TEST(WindowScreens, EachSceneDrawsItsViewAndItsTexts) {
    std::string probe;
    if (run("command -v xvfb-run", probe) != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const SceneCase cases[] = {
        {0, "first-screen", "Accept", false},
        {1, "menu", "Play", false},
        {2, "city", "Find the crowbar", true},
    };
    const std::string dir = NT_SHOTS_DIR;
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shot = dir + "/" + c.name + ".png";
        const std::string db = std::string(NT_BINARY_DIR) + "/window-" + c.name + ".db";
        removeStore(db);
        std::string out;
        const std::string cmd = std::string(kInWindow) + " --scene " + std::to_string(c.scene) +
                                " --frames 15 --prefs " + db + " --screenshot " + shot;
        ASSERT_EQ(run(cmd, out), 0) << out;

        Report report;
        ASSERT_TRUE(report.load(dir + "/" + c.name + ".txt")) << out;
        Picture all, view;
        ASSERT_TRUE(all.load(shot));
        ASSERT_TRUE(view.load(dir + "/" + c.name + "-view.png"));
        EXPECT_EQ(all.w, report.w);
        EXPECT_EQ(all.h, report.h);
        EXPECT_EQ(report.camera, 1);

        std::size_t colours = 0;
        const double viewSpread = view.spread(0, 0, view.w, view.h, &colours);
        if (c.shapes) {
            EXPECT_GT(report.boxes, 0);
            EXPECT_GT(viewSpread, 10.0);  // not one flat colour
            EXPECT_GE(colours, 4u);       // sky, ground and shapes
        }
        bool seen = false;
        for (const Report::Text& t : report.texts) {
            if (t.text != c.text) continue;
            seen = true;
            // glyphs on their backing: light and dark pixels inside the text's rectangle
            EXPECT_GT(all.spread(t.x0, t.y0, t.x1, t.y1), 20.0) << t.text;
        }
        EXPECT_TRUE(seen) << "no text \"" << c.text << "\" drawn";
    }
}

// The window only draws and feeds input: a script plays the same frames in it as headless, so its
// transcript is the same line for line (at real speed, so short scripts).
TEST(WindowScreens, AScriptPlaysInTheWindowAsItDoesHeadless) {
    std::string probe;
    if (run("command -v xvfb-run", probe) != 0) GTEST_SKIP() << "xvfb-run is not installed";
    for (const char* name : {"city_missions", "zones"}) {
        SCOPED_TRACE(name);
        const std::string script = std::string(NT_SOURCE_DIR) + "/tests/play/" + name + ".play";
        const std::string db = std::string(NT_BINARY_DIR) + "/window-" + name + ".db";
        const std::string args = " --transcript --prefs " + db + " --script " + script;
        std::string headless, windowed;
        removeStore(db);
        ASSERT_EQ(run(std::string(NT_GAME_EXE) + args, headless, false), 0) << headless;
        removeStore(db);
        ASSERT_EQ(run(std::string(kInWindow) + args, windowed, false), 0) << windowed;
        EXPECT_EQ(windowed, headless);
        EXPECT_NE(headless.find(std::string(name) + ".play: passed"), std::string::npos) << headless;
    }
}

TEST(WindowScreens, WithoutADisplayTheWindowSaysWhyAndExitsTwo) {
    const std::string db = std::string(NT_BINARY_DIR) + "/window-nodisplay.db";
    removeStore(db);
    std::string out;
    EXPECT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " NT_GAME_EXE
                  " --window --frames 1 --prefs " +
                      db,
                  out),
              2);
    EXPECT_NE(out.find("--window: no display"), std::string::npos) << out;
}
