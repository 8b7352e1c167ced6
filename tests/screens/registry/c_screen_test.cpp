/*
 * Pins down the life cycle of registered screens: when they are built, shown, updated, hidden and
 * destroyed, and in which order. Two recording screens write their callbacks to one global list,
 * and the tests drive CScreen's static functions and compare that list. TakeCalls empties it, so
 * each comparison covers just the calls since the previous one.
 */
#include "screens/registry/c_screen.h"

#include "core/pools/factory.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Calls {
    std::vector<std::string> list;
};

// The letter makes A and B distinct types, so that the factory can build each one and the shared
// list can tell them apart.
template <char NAME>
class RecordingScreen : public CScreen {
public:
    RecordingScreen(GameMode /*mode*/, SubGameMode /*subMode*/) : CScreen("screens/plain") {}

private:
    // The inner brackets build a std::string first; NAME + " " alone would be pointer arithmetic
    // on the literal.
    static void Note(const std::string& call) { engine::Global<Calls>().list.push_back(NAME + (" " + call)); }
    void OnInit() override { Note("init"); }
    void OnRelease() override { Note("release"); }
    void OnShow() override { Note("show"); }
    void OnHide(CScreen* next) override { Note(next ? "hide for next" : "hide"); }
    void OnUpdate(float /*dt*/) override { Note("update"); }
};

class ScreenRegistryTest : public EngineTest {
protected:
    static constexpr ScreenType A = ScreenType::PortalScreen;
    static constexpr ScreenType B = ScreenType::ClassicGameScreen;

    ScreenRegistryTest() {
        DefineLayout("hd/screens/plain", "{}");
        Factory<CScreen, GameMode, SubGameMode>::Register<RecordingScreen<'A'>>(static_cast<int>(A));
        Factory<CScreen, GameMode, SubGameMode>::Register<RecordingScreen<'B'>>(static_cast<int>(B));
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(engine::Global<Calls>().list, {}); }
};

TEST_F(ScreenRegistryTest, AScreenLeftWithoutPushIsDestroyedAndBuiltAgain) {
    // With no screen shown yet, an update must simply do nothing.
    CScreen::Update(0);
    const engine::Handle<engine::Node> firstRoot = CScreen::GetScreen(A)->Show(false);
    // Showing the current screen again neither rebuilds it nor repeats OnShow.
    CScreen::GetScreen(A)->Show(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("A init", "A show"));

    CScreen::GetScreen(B)->Show(false);
    CScreen::Update(0);
    Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B init", "A hide for next", "A release", "B show", "B update"));
    // The handle turns false once its node is destroyed, which proves that A is really gone and
    // not just hidden.
    EXPECT_FALSE(firstRoot);

    // Hide(true) releases B but leaves it current, so showing A hides it once more, this time with
    // a next screen, without a second release.
    CScreen::getCurrentScreen()->Hide(true);
    CScreen::GetScreen(A)->Show(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("B hide", "B release", "A init", "B hide for next", "A show"));
    EXPECT_THROW(CScreen::GetScreen(ScreenType::GemGameScreen), std::invalid_argument);
}

TEST_F(ScreenRegistryTest, BackReturnsOnceToThePushedScreen) {
    const engine::Handle<engine::Node> root = CScreen::GetScreen(A)->Show(false);
    // Passing true pushes A: its node goes inactive but stays alive, so there is no release, and
    // no second init on the way back.
    CScreen::GetScreen(B)->Show(true);
    Frames();
    EXPECT_FALSE(root->IsActive());
    TakeCalls();

    CScreen::IsSkipPullBack() = true;
    CScreen::Back();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    CScreen::IsSkipPullBack() = false;
    CScreen::Back();
    // The first Back used up the pushed screen, so this one finds nothing to return to and adds no
    // calls.
    CScreen::Back();
    EXPECT_THAT(TakeCalls(), ElementsAre("B hide for next", "B release", "A show"));
    EXPECT_TRUE(root->IsActive());
}

}  // namespace
