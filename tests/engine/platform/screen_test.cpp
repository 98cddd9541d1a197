/*
 * Tests the simulated screen: a device profile gives the sizes, safe area, cut-outs and corners in
 * the device's own pixels, and the Screen scales them to the window. Further tests cover the
 * resolution, the DPI and the frame rate, which come from the profile or from the monitor, and the
 * overlay that hides what a real device would not show. Screen areas count y from the bottom,
 * overlay points from the top.
 */
#include "engine/platform/device_overlay.h"
#include "engine/platform/screen.h"

#include <gtest/gtest.h>
#include <set>

using engine::DeviceProfile;
using engine::Rect;
using engine::Resolution;
using engine::Screen;

namespace {

const DeviceProfile& Profile(std::string_view name) {
    const DeviceProfile* profile = DeviceProfile::Find(name);
    // Find returns null for an unknown name; throwing makes a mistyped profile fail its test
    // instead of dereferencing null.
    if (!profile) throw std::invalid_argument(std::string(name));
    return *profile;
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// The comparisons are strict, so areas that merely share an edge do not overlap. The notch of
// "pixel-notch" needs this: it begins at y 2204, just where the safe area ends (63 + 2141).
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether any triangle of the overlay covers the window pixel.
bool Covers(const std::vector<engine::DrawCommand>& overlay, engine::Vector2 point) {
    // The cross product of the edge from a to b with the way from a to p: its sign tells on which
    // side of the edge the point lies.
    const auto side = [](engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (const auto& command : overlay) {
        // Throws if the overlay holds another kind of command, which fails the test.
        const auto& shape = std::get<engine::TrianglesCommand>(command);
        for (size_t index = 0; index + 2 < shape.indices.size(); index += 3) {
            const auto a = shape.vertices[shape.indices[index]].position;
            const auto b = shape.vertices[shape.indices[index + 1]].position;
            const auto c = shape.vertices[shape.indices[index + 2]].position;
            const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
            // The point is inside when it lies on the same side of all three edges. Both signs are
            // accepted, so the winding of the triangle does not matter, and a point on an edge
            // counts as covered.
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
    }
    return false;
}

} // namespace

TEST(Screen, SafeAreaAndCutOutsAreScaledToTheWindowPixels) {
    struct Case {
        std::string_view profile;
        int width, height;
        Rect safeArea;
        std::vector<Rect> cutOuts;
    };
    // Where a phone appears twice, the first row is its full size and the second a smaller window.
    // At 540 of 1080 pixels the factor is 0.5, so the bottom edge of the safe area goes from 63 to
    // 31.5: areas are not rounded to whole pixels.
    for (const auto& [name, width, height, safeArea, cutOuts] : std::vector<Case>{
             {"desktop", 450, 800, {0, 0, 450, 800}, {}},
             {"desktop", 900, 1600, {0, 0, 900, 1600}, {}},
             {"desktop", 800, 450, {0, 0, 800, 450}, {}},
             {"pixel-notch", 1080, 2340, {0, 63, 1080, 2141}, {{330, 2204, 420, 136}}},
             {"pixel-notch", 540, 1170, {0, 31.5f, 540, 1070.5f}, {{165, 1102, 210, 68}}},
             {"iphone-island", 1179, 2556, {0, 102, 1179, 2277}, {{400.5f, 2412, 378, 111}}},
             {"iphone-island", 393, 852, {0, 34, 393, 759}, {{133.5f, 804, 126, 37}}},
             {"phone-landscape", 2556, 1179, {177, 63, 2202, 1116}, {{33, 400.5f, 111, 378}}},
             {"phone-landscape", 852, 393, {59, 21, 734, 372}, {{11, 133.5f, 37, 126}}},
         }) {
        Screen screen(Profile(name));
        screen.SetSize(width, height);
        const std::string what =
            std::string(name) + " " + std::to_string(width) + "x" + std::to_string(height);
        EXPECT_EQ(screen.Width(), width) << what;
        EXPECT_EQ(screen.Height(), height) << what;
        ExpectRect(screen.SafeArea(), safeArea, what);
        // Has to be an ASSERT, as the loop below indexes both lists by the expected count.
        ASSERT_EQ(screen.CutOuts().size(), cutOuts.size()) << what;
        for (size_t index = 0; index < cutOuts.size(); ++index)
            ExpectRect(screen.CutOuts()[index], cutOuts[index], what);
    }
}

TEST(Screen, EveryProfileKeepsItsCutOutsOutsideItsSafeAreaAndInsideTheScreen) {
    std::set<std::string_view> names;
    for (const auto& profile : DeviceProfile::All()) {
        // The insertion reports false for a name already in the set, so this fails on duplicates,
        // of which a lookup by name could not reach both.
        EXPECT_TRUE(names.insert(profile.Name).second) << profile.Name;
        EXPECT_FALSE(profile.Description.empty()) << profile.Name;
        const Rect whole{0, 0, static_cast<float>(profile.PixelWidth),
                         static_cast<float>(profile.PixelHeight)};
        const Rect& safe = profile.SafeArea;
        EXPECT_TRUE(whole.Contains(safe.Min()) && whole.Contains(safe.Max())) << profile.Name;
        for (const auto& cutOut : profile.CutOuts) {
            EXPECT_FALSE(Overlaps(cutOut.Area, safe)) << profile.Name;
            EXPECT_TRUE(whole.Contains(cutOut.Area.Min()) && whole.Contains(cutOut.Area.Max()))
                << profile.Name;
        }
    }
    EXPECT_EQ(DeviceProfile::Desktop().Name, "desktop");
    EXPECT_EQ(DeviceProfile::Find("help"), nullptr);
    // Adding or removing a profile means changing this count.
    EXPECT_EQ(DeviceProfile::All().size(), 4u);
}

TEST(Screen, PhonesReportTheirOwnSizeAsTheResolutionAndTheDesktopItsMonitor) {
    Screen phone(Profile("pixel-notch"));
    // A phone takes neither the size nor the rate nor the DPI of the monitor: it reports the
    // window's size and the 90 Hz of its profile. Its 420 DPI shrink with the window's width, by
    // 369 / 1080.
    phone.SetDisplay({1920, 1080, 144}, 110);
    phone.SetSize(369, 800);
    EXPECT_EQ(phone.CurrentResolution(), (Resolution{369, 800, 90}));
    EXPECT_FLOAT_EQ(phone.Dpi(), 420.0f * 369 / 1080);

    Screen desktop;
    desktop.SetDisplay({1920, 1080, 144}, 110);
    EXPECT_EQ(desktop.CurrentResolution(), (Resolution{1920, 1080, 144}));
    EXPECT_FLOAT_EQ(desktop.Dpi(), 110);
    // A monitor DPI of 0 means unknown and is replaced by 96.
    desktop.SetDisplay({1920, 1080, 0}, 0);
    EXPECT_FLOAT_EQ(desktop.Dpi(), 96);
}

TEST(Screen, FrameRateToRunIsTheTargetOrTheRefreshRateOrSixty) {
    Screen screen;
    EXPECT_EQ(screen.TargetFrameRate(), -1);
    // No target and no known refresh rate leave the default of 60. A known rate replaces that, and
    // a target goes before both until it is set back to -1.
    EXPECT_EQ(screen.FrameRateToRun(), 60);
    screen.SetDisplay({1920, 1080, 144}, 0);
    EXPECT_EQ(screen.FrameRateToRun(), 144);
    screen.SetTargetFrameRate(30);
    EXPECT_EQ(screen.TargetFrameRate(), 30);
    EXPECT_EQ(screen.FrameRateToRun(), 30);
    screen.SetTargetFrameRate(-1);
    EXPECT_EQ(screen.FrameRateToRun(), 144);
    // A phone profile brings its own refresh rate, so no SetDisplay is needed.
    EXPECT_EQ(Screen(Profile("iphone-island")).FrameRateToRun(), 120);
}

TEST(Screen, RoundedCornersScaleWithTheWindow) {
    Screen screen(Profile("pixel-notch"));
    EXPECT_FLOAT_EQ(screen.CornerRadius(), 110);
    // Half the width of 1080 halves the radius from 110 to 55.
    screen.SetSize(540, 1170);
    EXPECT_FLOAT_EQ(screen.CornerRadius(), 55);
    EXPECT_FLOAT_EQ(Screen().CornerRadius(), 0);
}

TEST(DeviceOverlay, DesktopHidesNothing) {
    EXPECT_TRUE(engine::BuildDeviceOverlay(Screen()).empty());
}

TEST(DeviceOverlay, CoversTheCutOutsAndTheCornersAndNothingElse) {
    struct Case {
        std::string_view profile;
        engine::Vector2 hidden;
        engine::Vector2 shown;
    };
    // Points in window pixels (top left origin) of a third-size window.
    for (const auto& [name, hidden, shown] : std::vector<Case>{
             {"pixel-notch", {180, 20}, {180, 60}},    // the notch, and just under it
             {"pixel-notch", {1, 1}, {40, 40}},        // a corner, and inside its curve
             {"pixel-notch", {359, 779}, {200, 400}},  // the opposite corner, and the middle
             {"iphone-island", {196, 30}, {196, 5}},   // the island floats below the edge
             {"phone-landscape", {25, 196}, {5, 196}}, // the island on the left side
         }) {
        Screen screen(Profile(name));
        // The "pixel-notch" window becomes 360 by 780, so {359, 779} is its last pixel. The notch
        // is 136 pixels high at full size and about 45 here, which is why y 20 is hidden and y 60
        // is not.
        screen.SetSize(Profile(name).PixelWidth / 3, Profile(name).PixelHeight / 3);
        const auto overlay = engine::BuildDeviceOverlay(screen);
        EXPECT_TRUE(Covers(overlay, hidden)) << name << " " << hidden.x << ", " << hidden.y;
        EXPECT_FALSE(Covers(overlay, shown)) << name << " " << shown.x << ", " << shown.y;
    }
}
