#pragma once
#include <string_view>
#include <tuple>

namespace platform {

/// One saved member of a record: its name in the file and the field that holds it.
template <class Owner, class Field>
struct Member {
    std::string_view name;
    Field Owner::*field;
};
/// Lets `Member{"x", &Box::x}` deduce its types on compilers without aggregate deduction.
template <class Owner, class Field>
Member(std::string_view, Field Owner::*) -> Member<Owner, Field>;

/// A record type declares its saved members once, in file order, with a free function found by
/// argument-dependent lookup: `auto RecordMembers(const Level*) { return std::tuple{Member{...}, ...}; }`.
template <class T>
concept Record = requires(const T* record) {
    RecordMembers(record);
};

/// Calls `visit(member)` for each saved member of `T`, in file order.
template <Record T, class Visit>
void ForEachMember(Visit&& visit) {
    std::apply([&](const auto&... member) { (visit(member), ...); }, RecordMembers(static_cast<const T*>(nullptr)));
}

}  // namespace platform
