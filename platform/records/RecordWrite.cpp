/*
 * Supplies the scalar end of record writing: the header's templates emit brackets, commas and
 * names, and append the text made here to one shared string.
 */
#include "platform/records/RecordWrite.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/records/FloatChars.h"

namespace platform {

std::string FloatText(float value) {
    // JSON has no infinity or NaN. Read back, the null does not fit a plain float field, which
    // then keeps its value.
    if (!std::isfinite(value)) {
        LogWarning("records: a float that is not finite is written as null");
        return "null";
    }
    // The shortest text that reads back to the same float; the point goes before any exponent.
    std::string text = ShortestFloatChars(value);
    // "300" becomes "300.0" and "1e+10" becomes "1.0e+10".
    if (text.find('.') == std::string::npos) {
        std::size_t exponent = text.find('e');
        text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    }
    return text;
}

std::string StringText(std::string_view value) {
    // Invalid UTF-8 is replaced by U+FFFD; the default handler would throw.
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace record_detail {

void WriteValue(std::string& out, bool value) { out += value ? "true" : "false"; }

void WriteValue(std::string& out, int value) { out += std::to_string(value); }

void WriteValue(std::string& out, float value) { out += FloatText(value); }

void WriteValue(std::string& out, const std::string& value) { out += StringText(value); }

}  // namespace record_detail
}  // namespace platform
