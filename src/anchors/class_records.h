// From a class's name to its type records, backwards along HashLink's references: a class
// description points at the name's text, and a type record at the description.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "memory/value_scan.h"

namespace voidharbor {

// The runtime loads a module's names, descriptions and type records in one go, so they lie close.
inline constexpr std::uint64_t name_window = 0x20'0000;
inline constexpr std::uint64_t description_window = 0x40'0000;

// What to make of a description whose super-class word cannot be read.
enum class UnreadableSuperClass { refuse, accept };

// For a word that held the address of a name: the description of which it is the name field.
std::optional<Address> accept_name_ref(Session& session, const ScanHit& hit,
                                       UnreadableSuperClass rule);

// For a word that held the address of a description: the type record of which it is a field.
std::optional<Address> accept_type_ref(Session& session, const ScanHit& hit);

// What the two above accept among a scan's hits: each address once, ascending.
std::vector<Address> descriptions_among(Session& session, const std::vector<ScanHit>& hits,
                                        UnreadableSuperClass rule);
std::vector<Address> type_records_among(Session& session, const std::vector<ScanHit>& hits);

}  // namespace voidharbor
