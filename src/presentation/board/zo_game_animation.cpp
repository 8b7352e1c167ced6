/*
 * Builds the tweens that tiles, line effects and the HUD share. Small wrappers set a target, an
 * ease and a callback, and the longer effects chain them into sequences, where Append starts a new
 * step and Join runs beside the last one. Each sequence is tied to an owner, such as a node, a
 * picture or a tile's Showing, and pictures are captured by reference, so they must outlive their
 * tweens. The game mode kept here decides whether scores show.
 */
#include "presentation/board/zo_game_animation.h"

#include "data/records/theme_profile_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "engine/draw/sorting_group.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"

using namespace engine;

namespace ZoGameAnimation {
namespace {

constexpr float COLOR_SECONDS = 0.45f;
constexpr float SHORT_SECONDS = 0.25f;
constexpr float APPEAR_SECONDS = 0.35f;
constexpr float SCAN_SECONDS_PER_COLUMN = 0.045f;
constexpr float SPAWN_SECONDS_PER_COLUMN = 0.05f;
constexpr float TILDE_OFFSET = 0.665f;
constexpr float TILDE_SECONDS = 0.2f;
constexpr int INTERFACE_LAYER = 0;
constexpr int BONUS_ORDER = 999;

struct EnteredMode {
    GameMode mode = GameMode::Classic;
};

// A marker has a "mask" and two pictures, of which `shown` is wiped and faded away.
Sequence WipeTilde(Node& marker, std::string_view shown, float scale, bool isVertical) {
    // A wipe still running on this marker would switch it off at its own end, in the middle of the
    // new one.
    tween::Kill(marker);
    marker.SetActive(true);
    for (const std::string_view name : {"img0", "img1"}) Handle(marker.Find(name))->SetActive(name == shown);
    Node& mask = *Handle(marker.Find("mask"));
    Graphic& picture = *Handle(marker.Find(shown)->Get<Graphic>());
    // This also restores the height, which the previous wipe left at 0.
    mask.SetLocalScale(scale);
    // The mask is shifted along the wipe's axis in step with its size: 0.665 at scale 1, and 1.33
    // at scale 2.
    mask.SetLocalPosition((isVertical ? Vec2(0, 1) : Vec2(1, 0)) * TILDE_OFFSET * scale);
    for (Node* part : {&mask, &picture.GetNode()}) part->SetRotation(isVertical ? 0 : -90);
    picture.SetAlpha(1);
    // The mask closes in 0.2 seconds, then the picture fades for 0.2, so the marker hides itself
    // after 0.4.
    return Sequence(marker)
        .Append(tween::ScaleY(mask, 0, TILDE_SECONDS))
        .Append(tween::Fade(picture, 0, TILDE_SECONDS))
        .AppendCallback([&marker] { marker.SetActive(false); });
}

}  // namespace

// Handed out by reference, so a caller changes the mode by assigning to the result. It is Classic
// until then.
GameMode& CURRENT_GAMEMODE() {
    return Global<EnteredMode>().mode;
}

Color NUMBER_COLOR() {
    return Kavrin::ThemeProfileData::Ins().GetColorNumber();
}

Color NUMBER_COMBINATED_COLOR() {
    return Kavrin::ThemeProfileData::Ins().GetColorNumberSelected();
}

Tween DOFade(Graphic& renderer, float alpha, float duration, Ease ease, Action onComplete) {
    return tween::Fade(renderer, alpha, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

Tween DOColor(Graphic* renderer, Color color, float duration, Ease ease, Action onComplete) {
    // The delay has the same length as the tint, so onComplete still runs on time and a sequence
    // built on it keeps its timing.
    if (!renderer) return tween::Delay(WholeRun(), duration, std::move(onComplete));
    return tween::Tint(*renderer, color, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

Tween DoScale(Node& node, float scale, float duration, Ease ease, Action onComplete) {
    return tween::Scale(node, scale, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

Tween ZoColorOutNumber(Graphic& renderer, Action onComplete) {
    return DOColor(&renderer, NUMBER_COMBINATED_COLOR(), COLOR_SECONDS, Ease::OutQuad, std::move(onComplete));
}

Tween ZoFadeOutNumber(Graphic& renderer, Action onComplete) {
    // The target alpha is 1, so a cleared number ends opaque and is told apart by its colour.
    return DOFade(renderer, NUMBER_COMBINATED_ALPHA, COLOR_SECONDS, Ease::OutQuad, std::move(onComplete));
}

Tween ZoFadeInNumber(Graphic& renderer, Action onComplete) {
    return DOFade(renderer, 1, COLOR_SECONDS, Ease::InQuad, std::move(onComplete));
}

Tween FadeAway(Graphic& renderer, float duration) {
    const auto get = [&renderer] { return renderer.Alpha(); };
    // The current alpha is read again at each step. If another fade has brought the picture down
    // to 0.3 and this one asks for 0.6, it stays at 0.3.
    const auto lower = [&renderer](float alpha) { renderer.SetAlpha(std::min(alpha, renderer.Alpha())); };
    return tween::To(renderer, get, lower, 0.f, duration);
}

Tween ZoInvisibleNumber(Graphic& renderer, Action onComplete) {
    return FadeAway(renderer, SHORT_SECONDS).SetEase(Ease::InQuad).OnComplete(std::move(onComplete));
}

// The fades run together. Each is linked to its own tile's Showing, so recycling one tile ends its
// fade without touching the others, while the sequence itself belongs to the whole run.
Sequence ZoInvisibleNumbers(const TileList& items) {
    Sequence all(WholeRun());
    for (const auto& item : items)
        all.Join(ZoInvisibleNumber(item->obj->NumberRenderer()).Link(item->obj->Showing()));
    return all;
}

Tween ZoNumberScaleAnimation(Node& node, float scale, Ease ease) {
    return DoScale(node, scale, SHORT_SECONDS, ease);
}

Tween ZoScaleBounceNumber(const ZoBoardItem& item) {
    return item.obj->ScaleBounceNumber();
}

Tween DoShakeNumber(Node& node, float duration) {
    return tween::PunchPosition(node, {0.25f, 0}, duration, 30);
}

Sequence ZoNumberFadeInBoardAnimation(Graphic& number, Graphic& block, int column) {
    const Sequence scan =
        Sequence(number).AppendInterval(static_cast<float>(column) * SCAN_SECONDS_PER_COLUMN);
    // A tile that already shows only blinks: its block dips to 0.2 and returns to 1, a quarter of
    // a second each way, and the number's alpha is left alone. A hidden tile fades in both parts
    // together.
    if (number.Alpha() >= 1 || block.Alpha() >= 1) {
        return scan.Append(DOFade(block, 0.2f, SHORT_SECONDS, Ease::InExpo))
            .Append(DOFade(block, 1, SHORT_SECONDS, Ease::InExpo));
    }
    return scan.Append(DOFade(number, 1, APPEAR_SECONDS, Ease::InExpo))
        .Join(DOFade(block, 1, APPEAR_SECONDS, Ease::InExpo));
}

// Unlike the scan above, this fades in whatever the alpha was, and the tile's Showing owns it, so
// recycling the tile stops it. WoodBlock gives the gem on a gem tile, so gems need no case of
// their own.
Sequence ZoNumberAppearParticleInBoardAnimation(const ZoBoardItemObject& tile, int column) {
    return Sequence(tile.Showing())
        .AppendInterval(static_cast<float>(column) * SPAWN_SECONDS_PER_COLUMN)
        .Append(DOFade(tile.NumberRenderer(), 1, APPEAR_SECONDS, Ease::InExpo))
        .Join(DOFade(tile.WoodBlock(), 1, APPEAR_SECONDS, Ease::InExpo));
}

Sequence ZoNumberSlideOutBoardAnimation(Graphic& renderer, float endLocalY, float duration) {
    return Sequence(renderer)
        .Join(tween::Fade(renderer, 0, duration))
        .Join(tween::LocalMoveY(renderer.GetNode(), endLocalY, duration));
}

Sequence ZoTildeAnimationType0(Node& marker, bool isVertical) {
    return WipeTilde(marker, "img0", 1, isVertical);
}

Sequence ZoTildeAnimationType1(Node& marker, Vec2 position, bool isVertical) {
    marker.SetPosition(position);
    return WipeTilde(marker, "img1", 2, isVertical);
}

bool ShowsScore(int score) {
    return CURRENT_GAMEMODE() != GameMode::Gem && score != 0;
}

Sequence ZoScoreAnimation(Label& label, int score, Vec2 start, Vec2 target) {
    // The empty sequence means that the label is neither moved nor switched on.
    if (!ShowsScore(score)) return {};
    Node& node = label.GetNode();
    node.SetLocalScale(0.45f);
    node.SetPosition(start);
    node.SetActive(true);
    label.SetAlpha(0);
    label.SetText("+" + std::to_string(score));
    LogInfo("[scoreanim]: " + node.Name());
    // The label appears and grows in place for 0.35 seconds, then flies to the target for 0.8
    // while fading out, 1.15 in all. It ends transparent but still active.
    return Sequence(label)
        .Append(DOFade(label, 1, 0.15f, Ease::InQuad))
        .Join(DoScale(node, 1, 0.35f, Ease::InQuad))
        .Append(tween::Move(node, target, 0.8f).SetEase(Ease::InQuad))
        .Join(DOFade(label, 0, 0.8f, Ease::InQuad))
        .Join(DoScale(node, 0.85f, 0.15f, Ease::InQuad));
}

Sequence ZoBoosterBounce(Node& node) {
    Sequence bounce(node);
    // One round lasts 0.4 + 0.05 + 0.6 + 0.5 = 1.55 seconds. The node lands at local y 0, so that
    // has to be its resting place, or it would jump away from its spot.
    bounce.Append(tween::LocalMoveY(node, 100, 0.4f).SetEase(Ease::InOutSine))
        .Join(DoScale(node, 1.25f, 0.4f, Ease::InOutSine))
        .AppendInterval(0.05f)
        .Append(DoScale(node, 1, 0.6f, Ease::OutBounce))
        .Join(tween::LocalMoveY(node, 0, 0.6f).SetEase(Ease::OutBounce))
        .AppendInterval(0.5f)
        .SetLoops(-1);
    return bounce;
}

// Keeps the rhythm of ZoBoosterBounce but changes only the scale, so it suits a node that rests at
// any position.
Sequence ZoBoosterTutorialBounce(Node& node) {
    Sequence bounce(node);
    bounce.Append(tween::Scale(node, 1.25f, 0.4f))
        .AppendInterval(0.05f)
        .Append(tween::Scale(node, 1, 0.6f))
        .AppendInterval(0.5f)
        .SetLoops(-1);
    return bounce;
}

void ZoHandPulse(Graphic& hand, float fadeSeconds) {
    // The fade runs on the picture and the pulse on its node, so both are killed before a restart.
    // The scale is reset too, or the new pulse would swing from wherever the old one stopped.
    tween::Kill(hand);
    tween::Kill(hand.GetNode());
    hand.GetNode().SetLocalScale(1);
    tween::Scale(hand.GetNode(), 0.7f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    tween::Fade(hand, 1, fadeSeconds);
}

Sequence ZoBounce(Node& node) {
    return Sequence(node)
        .Append(DoScale(node, 1.15f, SHORT_SECONDS, Ease::InQuad))
        .AppendInterval(0.05f)
        .Append(DoScale(node, 1, SHORT_SECONDS, Ease::OutQuad));
}

Tween ZoImageFill(Image& image, float target) {
    // The bar never runs backwards: going from 0.9 to 0.1, it drops to 0 at once and then fills up
    // to 0.1.
    if (target < image.FillAmount()) image.SetFillAmount(0);
    return tween::Fill(image, target, 0.2f);
}

Sequence ZoCollectBonus(const Pooled<Node>& bonus, Node& target, const Curve& xCurve) {
    Node& node = *bonus->Obj;
    if (auto* picture = node.Get<Graphic>()) picture->SetMaskable(false);
    auto& sorting = node.GetOrAdd<SortingGroup>();
    sorting.SetTopLevel(true);
    sorting.SetSortingLayer(INTERFACE_LAYER);
    sorting.SetOrder(BONUS_ORDER);
    const float swerve = Global<Random>().Range(0, 2) == 0 ? 3 : -3;
    // Both ends are copied at the start, so a target that moves later does not bend the flight.
    // The curve adds up to a sideways offset: where it gives 1, the bonus is 3 units off the
    // straight line.
    const auto fly = [&node, xCurve, swerve, from = node.Position(), to = target.Position()](float t) {
        node.SetPosition(Lerp(from, to, t) + Vec2(xCurve.Evaluate(t) * swerve, 0));
    };
    return Sequence(node)
        .Append(tween::Value(node, 0, 1, 1, fly).SetEase(Ease::InQuad))
        .Join(DoScale(node, 2, 1, Ease::InQuad))
        .AppendCallback([bonus] { bonus->GetBackPool(); })
        .Append(ZoBounce(target));
}

}  // namespace ZoGameAnimation
