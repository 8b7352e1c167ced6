#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/records/counting.h"
#include "data/store/stored_text.h"
#include "engine/assets/field_value.h"
#include "engine/base/enum_names.h"

/// The visitor of a stored type's one field list, which serves writing and reading:
///
///     void AwardsInfo::ListFields(RecordFields& field) { field("journeyIndex", journeyIndex); ... }
///
/// A field may be a bool, int, float, double, std::string, engine::DateTime, enumeration, a type with a field
/// list of its own, a std::vector of those, a map from int to those, or an optional or shared_ptr of any of
/// them (stored as null when empty).
///
/// Reading is forgiving, since texts of older versions must load: a member that is missing, null or of the
/// wrong kind leaves its field as it was (with a warning for the wrong kind), and unknown members are
/// ignored.
class RecordFields {
public:
    /// A std::vector is a list here: stored items replace the default ones in place, and further defaults
    /// stay.
    template <class T>
    void operator()(std::string_view name, T& field) {
        Visit(name, field, [&field](const engine::FieldValue& stored) { ReadWhole(stored, field, field); });
    }

    /// An array or set: the stored items replace all of the default ones.
    template <class T>
    void Array(std::string_view name, std::vector<T>& field) {
        Visit(name, field, [&field](const engine::FieldValue& stored) {
            if (!stored.IsNull()) ReadWhole(stored, field, {});
        });
    }

    /// A number that the game goes on counting with. No game reaches its limits; a damaged text is held to
    /// them.
    void Counter(std::string_view name, int& field, int lowest = 0) {
        (*this)(name, field);
        if (IsReading()) field = std::clamp(field, lowest, Kavrin::MAX_COUNT);
    }

    /// A set of bits, stored as names joined by commas. `bitNames` starts with the lowest bit. A list with a
    /// name that is not among them does not fit, as a whole.
    template <class Enum>
    void Flags(std::string_view name, Enum& field, std::initializer_list<std::string_view> bitNames) {
        std::string names = stored_text::FromFlags(static_cast<int>(field), bitNames);
        Visit(name, names, [&field, bitNames](const engine::FieldValue& stored) {
            if (stored.IsNull()) return;
            const auto bits = stored_text::ToFlags(stored.AsText(), bitNames);
            if (!bits) stored.Fail("unknown name");
            field = static_cast<Enum>(*bits);
        });
    }

    bool IsReading() const { return _input != nullptr; }

    /// Compact JSON; `typeName`, when given, follows the fields as "$type".
    /// Throws std::invalid_argument for a text that is not UTF-8.
    template <class T>
    static std::string ToJson(T& object, std::string_view typeName = {}) {
        std::string json;
        WriteObject(json, object, typeName);
        return json;
    }

    /// The same, added to the end of `json`.
    template <class T>
    static void WriteObject(std::string& json, T& object, std::string_view typeName) {
        json += '{';
        RecordFields fields(json);
        object.ListFields(fields);
        if (std::string type(typeName); !type.empty()) fields("$type", type);
        json += '}';
    }

    /// Reads over what `object` holds. False, with nothing changed, unless the text is a JSON object.
    template <class T>
    static bool FromJson(std::string_view json, T& object) {
        return ReadNotingMisfits(json, object).has_value();
    }

    /// The same, with what did not fit and was left as it was: `key "Score": expected a list`.
    template <class T>
    static std::optional<std::vector<std::string>> ReadNotingMisfits(std::string_view json, T& object) {
        return stored_text::ReadObject(json,
                                       [&object](const engine::FieldValue& stored) { Read(stored, object); });
    }

private:
    explicit RecordFields(std::string& output) : _output(&output) {}
    explicit RecordFields(const engine::FieldValue& input) : _input(&input) {}

    template <class T>
    static constexpr bool HAS_FIELDS = requires(T& value, RecordFields& fields) { value.ListFields(fields); };
    template <class T>
    static constexpr bool IS_NULLABLE = requires(T& value) {
        value.reset();
        *value;
    };
    template <class T>
    static constexpr bool IS_MAP = requires { typename T::mapped_type; };

    template <class T, class Reader>
    void Visit(std::string_view name, T& field, const Reader& read) {
        if (_output) {
            stored_text::BeginMember(*_output, name);
            Write(*_output, field);
        } else if (const auto stored = _input->Member(name)) {
            try {
                read(*stored);
            } catch (const engine::AssetError& error) {
                stored_text::ReportMisfit(error, *_input);
            }
        }
    }

    /// Changes `field` only when all of the value fits.
    template <class T>
    static void ReadWhole(const engine::FieldValue& stored, T& field, std::type_identity_t<T> start) {
        Read(stored, start);
        field = std::move(start);
    }

    template <class T>
    static void Write(std::string& json, T& value) {
        if constexpr (HAS_FIELDS<T>) {
            WriteObject(json, value, {});
        } else if constexpr (std::is_enum_v<T>) {
            stored_text::Append(json, engine::EnumName(value));
        } else if constexpr (IS_NULLABLE<T>) {
            if (value) return Write(json, *value);
            json += "null";
        } else if constexpr (IS_MAP<T>) {
            WriteMap(json, value);
        } else {
            stored_text::Append(json, value);
        }
    }

    template <class T>
    static void Write(std::string& json, std::vector<T>& items) {
        json += '[';
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (index > 0) json += ',';
            if constexpr (std::same_as<T, bool>) {
                stored_text::Append(json, static_cast<bool>(items[index]));
            } else {
                Write(json, items[index]);
            }
        }
        json += ']';
    }

    template <class Map>
    static void WriteMap(std::string& json, Map& map) {
        char separator = '[';
        for (auto& [key, value] : map) {
            json += std::exchange(separator, ',');
            json += "{\"Key\":" + std::to_string(key) + ",\"Value\":";
            Write(json, value);
            json += '}';
        }
        json += map.empty() ? "{}" : "]";
    }

    template <class T>
    static void Read(const engine::FieldValue& stored, T& value) {
        if constexpr (IS_NULLABLE<T>) {
            if (stored.IsNull()) return value.reset();
            if (!value) Fill(value);
            Read(stored, *value);
        } else if constexpr (HAS_FIELDS<T>) {
            if (stored.IsNull()) return;
            if (!stored.IsObject()) stored.Fail("expected an object");
            RecordFields fields(stored);
            value.ListFields(fields);
        } else if constexpr (std::is_enum_v<T>) {
            value = ReadEnum<T>(stored);
        } else if constexpr (IS_MAP<T>) {
            ReadMap(stored, value);
        } else {
            stored_text::Read(stored, value);
        }
    }

    template <class T>
    static void Read(const engine::FieldValue& stored, std::vector<T>& items) {
        if (items.size() < stored.Size()) items.resize(stored.Size());
        for (std::size_t index = 0; index < stored.Size(); ++index) {
            T item{};
            Read(stored[index], item);
            items[index] = std::move(item);
        }
    }

    template <class Map>
    static void ReadMap(const engine::FieldValue& stored, Map& map) {
        if (stored.IsObject() && stored.Keys().empty()) return;
        for (std::size_t index = 0; index < stored.Size(); ++index) {
            // One damaged entry is no reason to lose the others.
            const engine::FieldValue entry = stored[index];
            if (!entry.IsObject()) continue;
            std::optional<int> key;
            std::optional<typename Map::mapped_type> value;
            RecordFields fields(entry);
            fields("Key", key);
            fields("Value", value);
            if (key && value) map[*key] = std::move(*value);
        }
    }

    template <class Enum>
    static Enum ReadEnum(const engine::FieldValue& stored) {
        // None may be a second name of a value, which the list of names does not hold.
        if constexpr (requires { Enum::None; }) {
            if (stored.AsText() == "None") return Enum::None;
        }
        const auto member = engine::ParseEnum<Enum>(stored.AsText());
        if (!member) stored.Fail("unknown name");
        return *member;
    }

    template <class T>
    static void Fill(std::optional<T>& value) {
        value.emplace();
    }
    template <class T>
    static void Fill(std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
    }

    std::string* _output = nullptr;
    const engine::FieldValue* _input = nullptr;
};
