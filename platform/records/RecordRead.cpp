/*
 * Parses JSON text into a document through a SAX handler, and supplies the plain functions that
 * the record templates call: member lookup, value paths, scalar reads and the log line for a
 * misfit. ReadRecord parses first, then ReadValue descends the document, with Child and Element
 * extending the path on the way. Those places share one misfit counter through a pointer. A scalar
 * ReadValue only returns false; its caller passes the value to LogWrongType, which counts it.
 */
#include "platform/records/RecordRead.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/Log.h"
#include "platform/records/FloatChars.h"

namespace platform {
namespace {

// Builds the document like nlohmann's own parser, but takes each fractional number from its text
// as a float, so no double rounding can move it off the value that was written.
class FloatExactParser : public nlohmann::detail::json_sax_dom_parser<RecordJson> {
public:
    // With false the base records a failure instead of throwing, so ParseRecordJson can return an
    // error text.
    explicit FloatExactParser(RecordJson& result) : json_sax_dom_parser(result, false) {}

    // sax_parse calls the handler by its static type, so this hides the base's method and must
    // forward to it. For 1.00000005960464478 the nearest double lies midway between two floats and
    // would then round down to 1, though the text is nearer the upper one.
    bool number_float(double value, const std::string& text) {
        float single = 0;
        bool exact = ParseFloatChars(text, single);
        return json_sax_dom_parser::number_float(exact ? double(single) : value, text);
    }

    // Records are shallow; a cap on nesting keeps copies and teardown of the document off deep recursion.
    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& exception) {
        message = exception.what();
        return json_sax_dom_parser::parse_error(position, token, exception);
    }

    std::string message;

private:
    static constexpr int kMaxDepth = 256;

    // Returning false stops the parse without a parse_error call, so the message set here is what
    // reports it. Level 256 passes, level 257 fails.
    bool Enter() {
        if (++depth_ <= kMaxDepth) return true;
        message = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }

    int depth_ = 0;
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The parser's message quotes the bytes it stopped at: a broken file's bytes reach the log only
// as printable text.
std::string Printable(const std::string& message) {
    std::string text;
    // Unsigned, because a negative char would be sign-extended and print as more than two hex
    // digits.
    for (unsigned char c : message) {
        if (c >= 0x20 && c < 0x7f) {
            text += char(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    return text;
}

}  // namespace

std::optional<RecordJson> ParseRecordJson(std::string_view text, std::string& error) {
    RecordJson result;
    FloatExactParser parser(result);
    bool parsed = RecordJson::sax_parse(text, &parser);
    // The nesting cap leaves is_errored() false, and a half-built result must not be returned.
    if (!parsed || parser.is_errored() || !parser.message.empty()) {
        error = Printable(parser.message.empty() ? "unreadable text" : parser.message);
        return std::nullopt;
    }
    return result;
}

namespace record_detail {

const RecordJson* FindMember(const RecordJson& object, std::string_view name) {
    auto exact = object.find(std::string(name));
    if (exact != object.end()) return &*exact;
    // Keys come in sorted order, so of "NAME" and "Name" the first is taken for "name". The
    // pointer returned refers into the document and lives no longer than it.
    for (const auto& [key, value] : object.items()) {
        if (SameIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

// A file of a million bad elements gets a few lines, not a million.
static bool CountMisfit(const ReadPlace& place) {
    constexpr int logged = 20;
    // Counting goes on past the logging limit, since ReadRecord derives `complete` from the total.
    int count = place.misfits ? ++*place.misfits : 1;
    if (count == logged + 1) LogWarning(std::string(place.source) + ": more values do not fit; they are not logged one by one");
    return count <= logged;
}

void LogWrongType(const ReadPlace& place, const RecordJson& value, const std::string& expected, std::string_view outcome) {
    if (!CountMisfit(place)) return;
    // Strings, lists and objects are named by type only, which keeps their content out of the log.
    std::string found = value.is_number() || value.is_boolean() || value.is_null() ? value.dump() : value.type_name();
    LogWarning(std::string(place.source) + ": member \"" + place.path + "\" holds " + found + " where " + expected +
               " belongs; " + std::string(outcome));
}

ReadPlace Child(const ReadPlace& place, std::string_view name) {
    return {place.source, place.path.empty() ? std::string(name) : place.path + "." + std::string(name), place.misfits};
}

ReadPlace Element(const ReadPlace& place, std::size_t index) {
    return {place.source, place.path + "[" + std::to_string(index) + "]", place.misfits};
}

bool ReadValue(const RecordJson& json, bool& into, const ReadPlace&) {
    if (!json.is_boolean()) return false;
    into = json.get<bool>();
    return true;
}

bool ReadValue(const RecordJson& json, int& into, const ReadPlace&) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // Must come first: is_number_integer() is also true for unsigned values, and
    // 18446744073709551615 read as signed would pass as -1.
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > std::uint64_t(highest)) return false;
        into = int(value);
        return true;
    }
    if (!json.is_number_integer()) return false;
    auto value = json.get<std::int64_t>();
    if (value < lowest || value > highest) return false;
    into = int(value);
    return true;
}

bool ReadValue(const RecordJson& json, float& into, const ReadPlace&) {
    if (json.is_number_integer()) {
        into = json.is_number_unsigned() ? float(json.get<std::uint64_t>()) : float(json.get<std::int64_t>());
        return true;
    }
    if (!json.is_number_float()) return false;
    double value = json.get<double>();
    // Written as a negation so that NaN is refused too; 1e39 is refused before the cast, which
    // would be undefined for it.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) return false;
    into = float(value);
    return true;
}

bool ReadValue(const RecordJson& json, std::string& into, const ReadPlace&) {
    // The limit counts bytes, not characters, and is checked by reference before anything is
    // copied.
    if (!json.is_string() || json.get_ref<const std::string&>().size() > kMaxRecordStringBytes) return false;
    into = json.get<std::string>();
    return true;
}

}  // namespace record_detail
}  // namespace platform
