#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/Record.h"

namespace platform {

/// JSON text of a float: the shortest text that reads back to the same single-precision value,
/// always with a decimal point (300 -> "300.0"); a value that is not finite is written as null.
std::string FloatText(float value);

/// JSON text of a string: quoted and escaped, UTF-8 kept as it is.
std::string StringText(std::string_view value);

namespace record_detail {

void WriteValue(std::string& out, bool value);
void WriteValue(std::string& out, int value);
void WriteValue(std::string& out, float value);
void WriteValue(std::string& out, const std::string& value);
template <class T>
void WriteValue(std::string& out, const std::optional<T>& value);
template <class T>
void WriteValue(std::string& out, const std::vector<T>& values);
template <class T, std::size_t N>
void WriteValue(std::string& out, const std::array<T, N>& values);
template <Record T>
void WriteValue(std::string& out, const T& record);

template <class Range>
void WriteList(std::string& out, const Range& values) {
    out += '[';
    bool first = true;
    for (const auto& value : values) {
        if (!first) out += ',';
        first = false;
        WriteValue(out, value);
    }
    out += ']';
}

template <class T>
void WriteValue(std::string& out, const std::optional<T>& value) {
    if (value) {
        WriteValue(out, *value);
    } else {
        out += "null";
    }
}

template <class T>
void WriteValue(std::string& out, const std::vector<T>& values) {
    WriteList(out, values);
}

template <class T, std::size_t N>
void WriteValue(std::string& out, const std::array<T, N>& values) {
    WriteList(out, values);
}

template <Record T>
void WriteValue(std::string& out, const T& record) {
    out += '{';
    bool first = true;
    ForEachMember<T>([&](const auto& member) {
        if (!first) out += ',';
        first = false;
        out += StringText(member.name);
        out += ':';
        WriteValue(out, record.*member.field);
    });
    out += '}';
}

}  // namespace record_detail

/// The record as one line of JSON: its members in declaration order, no blanks between tokens.
template <Record T>
std::string WriteRecord(const T& record) {
    std::string out;
    record_detail::WriteValue(out, record);
    return out;
}

}  // namespace platform
