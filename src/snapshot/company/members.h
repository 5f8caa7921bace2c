// A company's members, and the groups that give them their rights.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct CorpoGroupInfo {
  std::uint32_t slot = 0;
  Address address;
  std::vector<std::string> rights;
  std::optional<std::int32_t> index;
  std::optional<std::string> name;
};

struct CorpoMemberInfo {
  std::uint32_t slot = 0;
  Address address;
  std::optional<Address> player_address;
  std::optional<std::string> player_uid;
  std::optional<std::string> player_name;
  std::optional<std::int32_t> group;
  std::optional<std::string> group_name;
};

// The names of a company's groups, by their index.
using GroupNames = std::unordered_map<std::int32_t, std::string>;

// Of two named groups with one index, the later counts.
GroupNames name_groups(const std::vector<CorpoGroupInfo>& groups);

// Each is absent for an object of another class.
std::optional<CorpoGroupInfo> read_corpo_group(const Object& group, std::uint32_t slot);
std::optional<CorpoMemberInfo> read_corpo_member(const Object& member, std::uint32_t slot,
                                                 const GroupNames& groups);

}  // namespace voidharbor
