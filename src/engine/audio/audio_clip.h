#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FieldValue;

/// A recorded sound, cheap to copy and read only when first played. Empty by default.
class AudioClip {
public:
    AudioClip() = default;
    /// The built-in "sounds/<name>.wav". A missing one is logged as an error and gives the empty clip.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    std::string Name() const { return _data ? _data->name : std::string(); }
    std::string File() const;
    /// In seconds; 0 for a file that cannot be read.
    float Length() const;

    bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

private:
    struct Data {
        std::string name;
        float length = -1;
    };

    std::shared_ptr<Data> _data;
};

/// The clip's name; "" or null for none.
void ReadField(const FieldValue& value, AudioClip& field);

}  // namespace engine
