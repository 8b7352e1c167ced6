/*
 * Attaches a virtual SDL game controller whose rumble callback records the low-frequency strength,
 * then drives the motor before, during and after the time it is attached: only the two middle runs
 * may show up in the record.
 */
#include "platform/vibration/controller_motor.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

TEST(ControllerMotor, RumblesAControllerForAsLongAsItIsPluggedIn) {
    std::vector<int> strengths;
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.userdata = &strengths;
    pad.Rumble = [](void* felt, Uint16 low, Uint16 /*high*/) {
        static_cast<std::vector<int>*>(felt)->push_back(low);
        return 0;
    };

    const auto motor = platform::MakeControllerMotor();
    motor->Init();
    motor->Run(10, 50);
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    // 255 must arrive as SDL_MAX_UINT16, and strength 0 must arrive as a 0.
    motor->Run(255, 50);
    motor->Run(0, 0);
    SDL_JoystickDetachVirtual(index);
    motor->Run(10, 50);
    EXPECT_THAT(strengths, testing::ElementsAre(SDL_MAX_UINT16, 0));
}
