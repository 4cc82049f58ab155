#pragma once
#include <string>

#include "platform/records/RecordRead.h"

namespace platform {

namespace record_detail {

template <class T>
bool Fits(const RecordJson& json, const std::string& path, std::string& misfit) {
    bool fits = true;
    if constexpr (IsOptional<T>::value) {
        fits = json.is_null() || Fits<typename T::value_type>(json, path, misfit);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        if constexpr (IsArray<T>::value)
            fits = json.is_array() && json.size() == std::tuple_size_v<T>;
        else
            fits = json.is_array();
        for (std::size_t i = 0; fits && i < json.size(); ++i)
            fits = Fits<typename T::value_type>(json[i], path + "[" + std::to_string(i) + "]", misfit);
    } else if constexpr (Record<T>) {
        if (json.is_object()) {
            ForEachMember<T>([&](const auto& member) {
                const RecordJson* value = FindMember(json, member.name);
                using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.field)>;
                std::string at = path.empty() ? std::string(member.name) : path + "." + std::string(member.name);
                if (fits && value) fits = Fits<Field>(*value, at, misfit);
            });
            return fits;  // a member that does not fit has named itself
        }
        fits = false;
    } else {
        T scratch{};
        fits = ReadValue(json, scratch, ReadPlace{"", path});
    }
    if (!fits && misfit.empty())
        misfit = (path.empty() ? std::string("the whole") : "\"" + path + "\"") + " is not " + Expected<T>();
    return fits;
}

}  // namespace record_detail

/// Whether JSON text would reach a `T` whole: one object whose every member that names a field
/// (matched as the reader matches) holds that field's type, lists of the right element type and
/// arrays of the right length, nested records alike. Unknown and missing members are allowed.
/// When it would not, `misfit` names the first value that does not fit.
template <Record T>
bool FitsRecord(const RecordJson& json, std::string& misfit) {
    misfit.clear();
    return record_detail::Fits<T>(json, "", misfit);
}

}  // namespace platform
