/*
 * Checks that a link brings up its reminder or event gate once, whether it starts the game or
 * arrives while it runs. BeginWithEventFrom first clears away the day's popups, so that a dialog
 * seen later comes from the link. Sight then captures dialogs and texts for comparison, and Answer
 * and ExpectNoRepeat close what appeared and check that it stays away.
 */
#include "support/progression_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* EVENT_LINK = "tessalydl://event";
constexpr const char* JOURNEY_LINK = "tessalydl://journey?from=mail";

class DeepLinkTest : public ProgressionTest {
protected:
    /// At home on 5 March, with a journey running and all of today's popups behind the player.
    void BeginWithEventFrom(const std::string& startDate) {
        Configure({{"SpecialEvent",
                    {{"EventID", "lantern_night"},
                     {"StartDate", startDate + " 00:00:00"},
                     {"EndDate", "20/03/2026 00:00:00"},
                     {"Enabled", true}}}});
        Begin({{"totalWinDaily", 1}, {"isUnlockJourney", true}});
        // One launch may not bring up all popups, so two are worked through, each followed by a
        // restart; the last restart must show none.
        for (int launch = 0; launch < 2; ++launch) {
            for (Wait(1); !Dialogs().empty(); Wait(1.5)) Click("close");
            Restart();
        }
        ASSERT_THAT(Dialogs(), IsEmpty());
    }

    /// The dialogs and texts on screen once things have settled.
    auto Sight() {
        Wait(3);
        return std::pair(Dialogs(), VisibleTextsWithoutClocks());
    }

    /// Launches with the link, then without it and sends it instead, which must look the same.
    void ExpectSameAtLaunchAndLater(const std::string& link) {
        options.link = link;
        Restart();
        const auto atLaunch = Sight();
        options.link.clear();
        Restart();
        // Guards the comparison: if home looked the same without the link, the equality below
        // would prove nothing.
        ASSERT_NE(Sight(), atLaunch);
        SendLink(link);
        EXPECT_EQ(Sight(), atLaunch);
    }

    void ExpectNoRepeat(const std::string& dialog) {
        Answer(dialog, "close");
        OpenTab("tab_score");
        EXPECT_THAT(Dialogs(), IsEmpty());
    }

private:
    static std::vector<std::string> VisibleTextsWithoutClocks() {
        std::vector<std::string> texts = VisibleTexts();
        // Countdowns move on between the two sightings, so digits are dropped and just the wording
        // is compared.
        for (std::string& text : texts) std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
        return texts;
    }
};

TEST_F(DeepLinkTest, AJourneyLinkBringsTheReminderBackOnce) {
    BeginWithEventFrom("01/03/2026");
    ExpectSameAtLaunchAndLater(JOURNEY_LINK);
    EXPECT_THAT(Dialogs(), ElementsAre("UnlockJourney"));
    // Sent again while its dialog is open, the link must not queue a second one.
    SendLink(JOURNEY_LINK);
    ExpectNoRepeat("UnlockJourney");
}

TEST_F(DeepLinkTest, AnEventLinkBringsTheReminderBackOnce) {
    BeginWithEventFrom("01/03/2026");
    ExpectSameAtLaunchAndLater(EVENT_LINK);
    EXPECT_THAT(Dialogs(), ElementsAre("UnlockEvent"));
    ExpectNoRepeat("UnlockEvent");
}

TEST_F(DeepLinkTest, AnEventLinkLeadsToTheGateOfAnEventThatIsComing) {
    BeginWithEventFrom("08/03/2026");
    ExpectSameAtLaunchAndLater(EVENT_LINK);
    // From some time on 5 March to midnight at the start of 8 March is less than three days, and
    // whole days are shown, so 2.
    EXPECT_TRUE(HasText("starts in\n2 days")) << Situation();
}

TEST_F(DeepLinkTest, ALinkWaitsForTheGameAndForAnOpenDialog) {
    BeginWithEventFrom("01/03/2026");
    Click("new_game");
    AwaitReady();
    SendLink(JOURNEY_LINK);
    // The link is held back during the game, not lost: its dialog appears after the return home.
    EXPECT_THAT(Sight().first, IsEmpty());
    Click("home");
    Answer("UnlockJourney", "close");

    Click("settings");
    SendLink(EVENT_LINK);
    EXPECT_THAT(Sight().first, ElementsAre("Setting"));
    Click("close");
    AwaitDialog("UnlockEvent");
}

TEST_F(DeepLinkTest, OnlyTheTwoExactAddressesMeanAnything) {
    BeginWithEventFrom("01/03/2026");
    // A trailing slash, capitals, a bare scheme, a leading character and a byte that is not valid
    // UTF-8 are all ignored, so addresses are compared exactly.
    for (const char* link :
         {"tessalydl://event/", "TESSALYDL://EVENT", "tessalydl://", "?tessalydl://event", "\xff"}) {
        SendLink(link);
    }
    EXPECT_THAT(Sight().first, IsEmpty());
}

}  // namespace
