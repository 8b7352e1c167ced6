/*
 * Resolves a clip name to a built-in WAV file and measures how long it lasts. Loading only checks
 * that the file exists; the samples are read when the length is first asked for, and freed again.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/assets/field_value.h"
#include "engine/base/log.h"

namespace engine {
namespace {

std::string AssetName(std::string_view clipName) {
    return "sounds/" + std::string(clipName) + ".wav";
}

float MeasureLength(const std::string& file) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &length)) {
        LogError("Cannot read the sound " + file + ": " + SDL_GetError());
        return 0;
    }
    SDL_FreeWAV(bytes);
    // The length is in bytes: 16-bit mono at 22050 Hz takes 44100 bytes a second, so 88200 bytes
    // last 2 s.
    const int bytesPerSecond = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels * spec.freq;
    return static_cast<float>(length) / static_cast<float>(bytesPerSecond);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
    AudioClip clip;
    if (BuiltInAssets()->Contains(AssetName(name))) {
        clip._data = std::make_shared<Data>(Data{std::string(name)});
    } else {
        LogError("Missing sound " + AssetName(name));
    }
    return clip;
}

std::string AudioClip::File() const {
    return (BuiltInAssetFolder() / AssetName(Name())).string();
}

float AudioClip::Length() const {
    if (!_data) return 0;
    // Negative means not measured yet. Copies of a clip share the result, and a failure is kept as
    // 0, so the file is not tried again.
    if (_data->length < 0) _data->length = MeasureLength(File());
    return _data->length;
}

void ReadField(const FieldValue& value, AudioClip& field) {
    field = value.IsNull() || value.AsText().empty() ? AudioClip() : AudioClip::Load(value.AsText());
}

}  // namespace engine
