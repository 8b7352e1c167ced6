#pragma once

#include <set>

#include "data/content/language_defines.h"
#include "support/progression_test.h"

/// A player in one language who is led past situations. Each must fit, be properly worded and have
/// buttons that a finger can hit, and is drawn when the environment asks for it (tools/screenshots.sh does):
///
///     GALLERY_FOLDER   where <situation>.png goes
///     GALLERY_WIDTH    the pictures' width, if not the screen's
///     GALLERY_SCREEN   such as 1536x2048
///     GALLERY_TOUR     the only tour to take
class Gallery : public ProgressionTest, public testing::WithParamInterface<LanguageDefines::CultureInfo> {
protected:
    using json = nlohmann::json;

    /// Empty when it is not set.
    static std::string Environment(const char* name);

    void SetUp() override;
    /// Ends the running game, and goes back to an empty data folder and the first day.
    void StartOver();

    /// Lets it settle for that long, then looks at what is on screen.
    void See(const std::string& situation, double settle = 1);
    /// Once the dialog shows and that button answers.
    void SeeDialog(const std::string& situation, const std::string& dialog, const std::string& button);
    /// Once that term shows.
    void SeeTerm(const std::string& situation, std::string_view term, double settle = 0.5);
    void AwaitButton(const std::string& id);
    void PlayMoves(int count);

    std::set<std::string> dialogsSeen;
};
