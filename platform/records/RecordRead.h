#pragma once
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/Record.h"

namespace platform {

/// Parsed JSON as the records reader sees it. Members are looked up by name, never walked in file
/// order (the writer takes its order from the record), so a plain map keeps parsing n log n where
/// an insertion-ordered one is quadratic in the number of members.
using RecordJson = nlohmann::json;

/// Strings longer than this do not fit a field: names, skins and colours are a few dozen bytes, and
/// a longer one would only travel into paths and log lines.
inline constexpr std::size_t kMaxRecordStringBytes = 256;

/// Outcome of reading a record: either the text was read, or the reason it could not be.
struct ReadResult {
    bool ok = true;
    std::string error;
    /// Every value in the text reached the record; false when a member kept its value or a list
    /// element was skipped because it did not fit (each logged).
    bool complete = true;
    explicit operator bool() const { return ok; }
};

/// Parses JSON text; numbers with a fraction or exponent keep the exact single-precision value
/// their text names. None (with `error` set) when the text is not one JSON value.
std::optional<RecordJson> ParseRecordJson(std::string_view text, std::string& error);

namespace record_detail {

/// Where a value sits, for log lines: the file or object read, and the member path in it.
struct ReadPlace {
    std::string_view source;
    std::string path;
    int* misfits = nullptr;  ///< counts the values read here that do not fit
};

/// The member called `name`: an exact match first, otherwise one that differs only in ASCII letter case.
const RecordJson* FindMember(const RecordJson& object, std::string_view name);
/// Logs a value that does not fit where it stands and marks the read incomplete.
void LogWrongType(const ReadPlace& place, const RecordJson& value, const std::string& expected,
                  std::string_view outcome = "keeping its value");

ReadPlace Child(const ReadPlace& place, std::string_view name);
ReadPlace Element(const ReadPlace& place, std::size_t index);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

/// What a field of type `T` accepts, for log lines.
template <class T>
std::string Expected() {
    if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else if constexpr (std::is_same_v<T, int>)
        return "a 32-bit integer";
    else if constexpr (std::is_same_v<T, float>)
        return "a single-precision number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a string of at most " + std::to_string(kMaxRecordStringBytes) + " bytes";
    else if constexpr (IsOptional<T>::value)
        return Expected<typename T::value_type>() + " or null";
    else if constexpr (IsVector<T>::value)
        return "a list of " + Expected<typename T::value_type>();
    else if constexpr (IsArray<T>::value)
        return "a list of " + std::to_string(std::tuple_size_v<T>) + " times " + Expected<typename T::value_type>();
    else
        return "an object";
}

// Each ReadValue returns false, leaving `into` as it was, when the value does not fit the field.
// Inside a list, an element that does not fit is skipped and logged (an array's keeps its value;
// an array of the wrong length keeps them all), so one bad element never costs the rest.
bool ReadValue(const RecordJson& json, bool& into, const ReadPlace& place);
bool ReadValue(const RecordJson& json, int& into, const ReadPlace& place);
bool ReadValue(const RecordJson& json, float& into, const ReadPlace& place);
bool ReadValue(const RecordJson& json, std::string& into, const ReadPlace& place);
template <class T>
bool ReadValue(const RecordJson& json, std::optional<T>& into, const ReadPlace& place);
template <class T>
bool ReadValue(const RecordJson& json, std::vector<T>& into, const ReadPlace& place);
template <class T, std::size_t N>
bool ReadValue(const RecordJson& json, std::array<T, N>& into, const ReadPlace& place);
template <Record T>
bool ReadValue(const RecordJson& json, T& into, const ReadPlace& place);

template <class T>
bool ReadValue(const RecordJson& json, std::optional<T>& into, const ReadPlace& place) {
    if (json.is_null()) {
        into.reset();
        return true;
    }
    T value = into.value_or(T{});
    if (!ReadValue(json, value, place)) return false;
    into = std::move(value);
    return true;
}

template <class T>
bool ReadValue(const RecordJson& json, std::vector<T>& into, const ReadPlace& place) {
    if (!json.is_array()) return false;
    std::vector<T> values;
    values.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        T value{};
        ReadPlace element = Element(place, i);
        if (ReadValue(json[i], value, element))
            values.push_back(std::move(value));
        else
            LogWrongType(element, json[i], Expected<T>(), "skipping it");
    }
    into = std::move(values);
    return true;
}

template <class T, std::size_t N>
bool ReadValue(const RecordJson& json, std::array<T, N>& into, const ReadPlace& place) {
    if (!json.is_array() || json.size() != N) return false;
    std::array<T, N> values = into;
    for (std::size_t i = 0; i < N; ++i) {
        ReadPlace element = Element(place, i);
        if (!ReadValue(json[i], values[i], element)) LogWrongType(element, json[i], Expected<T>());
    }
    into = std::move(values);
    return true;
}

template <Record T>
bool ReadValue(const RecordJson& json, T& into, const ReadPlace& place) {
    if (!json.is_object()) return false;
    ForEachMember<T>([&](const auto& member) {
        const RecordJson* value = FindMember(json, member.name);
        if (!value) return;
        ReadPlace memberPlace = Child(place, member.name);
        auto& field = into.*member.field;
        if (!ReadValue(*value, field, memberPlace)) {
            LogWrongType(memberPlace, *value, Expected<std::remove_cvref_t<decltype(field)>>());
        }
    });
    return true;
}

}  // namespace record_detail

/// Reads JSON text into `into`: members matched by name (exactly, else ignoring letter case), unknown
/// members ignored, missing ones left as they are; a member of the wrong type keeps its value and is
/// logged with `source`; a list element that does not fit is skipped (logged). Fails, changing nothing, when the text is not JSON or not an object.
template <Record T>
ReadResult ReadRecord(std::string_view text, T& into, std::string_view source = "record") {
    std::string error;
    std::optional<RecordJson> json = ParseRecordJson(text, error);
    if (!json) return {false, std::string(source) + ": not JSON: " + error};
    if (!json->is_object()) {
        return {false, std::string(source) + ": holds " + json->type_name() + ", not an object"};
    }
    int misfits = 0;
    record_detail::ReadValue(*json, into, {source, "", &misfits});
    return {true, {}, misfits == 0};
}

}  // namespace platform
