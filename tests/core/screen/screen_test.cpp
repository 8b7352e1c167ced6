#include "engine/base/screen.h"

#include "core/screen/camera_fitting.h"
#include "core/screen/rect_ex.h"
#include "core/screen/screen_utils.h"
#include "engine/draw/camera.h"
#include "support/engine_test.h"

using engine::Rect;

using ScreenFittingTest = EngineTest;

TEST_F(ScreenFittingTest, TabletsAreToldByTheirSafeArea) {
    const std::pair<engine::ScreenInfo, bool> screens[] = {
        {{1080, 1920, {}}, false},
        {{1536, 2048, {}}, true},
        {{1440, 2048, {}}, true},
        {{1400, 2048, {}}, false},
        {{2048, 1536, {}}, true},
        {{2048, 1700, {}}, false},
        {{1400, 2048, {0, 100, 0, 0}}, true},
    };
    for (const auto& [screen, isTablet] : screens) {
        engine::Screen() = screen;
        EXPECT_EQ(ScreenUtils::IsTabletRatio(), isTablet) << screen.width << 'x' << screen.height;
    }
}

TEST_F(ScreenFittingTest, CamerasAreSizedToTheScreen) {
    engine::Screen() = {1080, 1920, {}};
    const auto* camera =
        Build(R"({"Camera": {}, "SettingTextureOrtho": {"_textureCam": "."}})").Get<engine::Camera>();
    EXPECT_EQ(camera->OrthographicSize(), 6.77f);
    Build(R"({"size": [9, 4], "CameraScript": {"rink": "."}})");
    Frames();
    EXPECT_FLOAT_EQ(camera->View().Width(), 9);
    Build(R"({"CameraScaler": {"_orthoRatio": 9}})");
    Frames();
    EXPECT_FLOAT_EQ(camera->View().Width(), 32);
}

TEST_F(ScreenFittingTest, ATouchAreaFollowsItsNodeAndHoldsOnlyItsLowerEdges) {
    const auto& area = *Build(R"({"at": [10, 0], "scale": 2,
        "RectEx": {"_width": 2, "_height": 1, "_offset": [1, 0], "_scaleTouch": [1, 2]}})")
                            .Get<Kavrin::RectEx>();
    EXPECT_EQ(area.GetRect(), Rect::FromSize({10, -2}, {4, 4}));
    EXPECT_TRUE(area.IsHitTest({10, -2}));
    EXPECT_FALSE(area.IsHitTest({14, 0}));
    EXPECT_FALSE(area.IsIntersectRect(Rect::FromSize({14, 0}, {1, 1})));
    EXPECT_TRUE(area.IsIntersectRect(Rect::FromSize({13.9f, 0}, {1, 1})));
}
