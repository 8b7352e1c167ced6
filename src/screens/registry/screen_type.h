/*
 * Numbers the full screens; the values serve as factory ids.
 */
#pragma once

enum class ScreenType {
    PortalScreen = 0,
    ClassicGameScreen = 1,
    TutorialGameScreen = 2,
    BlockGameScreen = 3,
    ScoreGameScreen = 4,
    GemGameScreen = 5,
};
