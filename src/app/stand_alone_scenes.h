#pragma once

#include <string>

/// Does for one of Application::STAND_ALONE_SCENES what the splash would: sets the language, and decides
/// what follows a stage of the tutorial. Answers the path of the scene to load.
std::string PrepareStandAloneScene(const std::string& name);
