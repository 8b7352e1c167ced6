/*
 * Shows draw lists through an accelerated SDL renderer. Every frame is cleared and redrawn whole,
 * item by item: Draw turns an item into four vertices and asks TextureOf for its bitmap's texture,
 * which is uploaded on first use and kept until a later frame finds the bitmap dead. Colours are
 * premultiplied by their alpha throughout, so tints, textures and the blend mode have to agree on
 * that.
 */
#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>

#include "engine/window/presenter.h"

namespace engine {
namespace {

struct Destroy {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// Half-transparent white, {1, 1, 1, 0.5}, becomes 128 in all four channels, as 127.5 is rounded
// up.
SDL_Color Premultiplied(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

// The source colour already carries its alpha, so it is added in full to what remains of the
// target: source + target * (1 - alpha). SDL's ordinary blend mode would multiply by alpha a
// second time and darken soft edges.
SDL_BlendMode PremultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Bitmap WithRim(const Bitmap& bitmap, int rim) {
    Bitmap rimmed(bitmap.Size() + 2 * rim);
    for (int y = 0; y < bitmap.Size().y; ++y)
        std::copy_n(&bitmap.At(0, y), bitmap.Size().x, &rimmed.At(rim, y + rim));
    return rimmed;
}

/// Draws every item as a textured quad. A texture lives as long as its bitmap.
class GpuPresenter final : public Presenter {
public:
    // Takes ownership of the renderer. The blend mode set here serves the items without a bitmap;
    // a texture brings its own.
    explicit GpuPresenter(SDL_Renderer* renderer) : _renderer(renderer) {
        SDL_SetRenderDrawBlendMode(renderer, PremultipliedOver());
    }

    IntVec2 Size() override {
        IntVec2 size(1);
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        return size;
    }

    void Present(const DrawList& list, const std::vector<Rect>& /*damage*/) override {
        // Has to come before any lookup: a new bitmap may lie at the address of a dead one and
        // would be shown with the old texture.
        std::erase_if(_textures, [](const auto& entry) { return !entry.second.bitmapLife.IsAlive(); });
        const SDL_Color background = Premultiplied(list.background);
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
        for (const DrawItem& item : list.items) Draw(item);
        SDL_RenderPresent(_renderer.get());
    }

private:
    struct Texture {
        Owner bitmapLife;
        std::unique_ptr<SDL_Texture, Destroy> texture;
    };

    // Pixels are uploaded once per bitmap and rim, so a later change to a living bitmap does not
    // reach its texture.
    SDL_Texture* TextureOf(const Bitmap& bitmap, int rim) {
        Texture& entry = _textures[{&bitmap, rim}];
        if (entry.texture) return entry.texture.get();
        const Bitmap rimmed = WithRim(bitmap, rim);
        const IntVec2 size = rimmed.Size();
        SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        SDL_UpdateTexture(texture, nullptr, rimmed.Pixels().data(), size.x * 4);
        SDL_SetTextureBlendMode(texture, PremultipliedOver());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry = {bitmap, std::unique_ptr<SDL_Texture, Destroy>(texture)};
        return texture;
    }

    void Draw(const DrawItem& item) {
        static constexpr std::array TRIANGLES{0, 1, 2, 2, 1, 3};
        const Vec2 bitmapSize = item.bitmap ? Vec2(item.bitmap->Size()) : Vec2(1);
        // A free edge fades out into a transparent rim, where the quad's own would be a staircase.
        const int rim = !item.snapped && item.source.Size() == bitmapSize ? 1 : 0;
        // Half a pixel more on each side ends the quad in the middle of the rim's pixels. With a
        // bitmap 10 wide, the left edge moves from 0 to -0.5 and samples (-0.5 + 1) / 12, the
        // centre of the rim's first column.
        const Rect shown = item.source.Grown(0.5f * static_cast<float>(rim));

        std::array<SDL_Vertex, 4> vertices{};
        for (size_t index = 0; index < vertices.size(); ++index) {
            const Vec2 corner(index % 2, index >> 1);
            const Vec2 position = item.transform(shown.At(corner));
            // A single line of pixels is sampled at its middle, or its neighbours would bleed in.
            const Vec2 sampled(shown.Width() == 1 ? 0.5f : corner.x, shown.Height() == 1 ? 0.5f : corner.y);
            const Vec2 texel = (shown.At(sampled) + Vec2(rim)) / (bitmapSize + Vec2(2 * rim));
            vertices[index] = {{position.x, position.y}, Premultiplied(item.tint), {texel.x, texel.y}};
        }
        const SDL_Rect clip = ToSdl(item.bounds);
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        SDL_RenderGeometry(_renderer.get(), item.bitmap ? TextureOf(*item.bitmap, rim) : nullptr,
                           vertices.data(), vertices.size(), TRIANGLES.data(), TRIANGLES.size());
    }

    // Declared before the textures, so that it is destroyed after them: destroying a renderer
    // frees its textures as well.
    std::unique_ptr<SDL_Renderer, Destroy> _renderer;
    std::map<std::pair<const Bitmap*, int>, Texture> _textures;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    return renderer ? std::make_unique<GpuPresenter>(renderer) : nullptr;
}

}  // namespace engine
