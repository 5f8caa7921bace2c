/*
 * Reads a company's groups and members, and joins them by group index. The groups have to be read
 * first: name_groups turns them into a lookup table, which read_corpo_member then uses to give a
 * member the name of its group.
 */
#include "snapshot/company/members.h"

#include "layout/company.h"
#include "memory/arrays.h"
#include "memory/names.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_rights = 128;

std::optional<std::string> group_name(const GroupNames& groups, std::optional<std::int32_t> index) {
  // An absent index is treated like an unknown one: both end at groups.end() and give no name.
  const auto found = index ? groups.find(*index) : groups.end();
  return found == groups.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

GroupNames name_groups(const std::vector<CorpoGroupInfo>& groups) {
  GroupNames names;
  for (const CorpoGroupInfo& group : groups) {
    // A group that lacks its index or its name is of no use for the lookup, so it is left out.
    if (group.index && group.name) names.insert_or_assign(*group.index, *group.name);
  }
  return names;
}

std::optional<CorpoGroupInfo> read_corpo_group(const Object& group, std::uint32_t slot) {
  namespace fields = layout::corpo_group;
  if (!group.is(fields::class_name)) return std::nullopt;
  return CorpoGroupInfo{
      .slot = slot,
      .address = group.address(),
      .rights = read_strings(read_array_proxy_pointers(group.get(fields::rights), max_rights)),
      .index = group.get(fields::index),
      .name = group.get(fields::name),
  };
}

std::optional<CorpoMemberInfo> read_corpo_member(const Object& member, std::uint32_t slot,
                                                 const GroupNames& groups) {
  namespace fields = layout::corpo_member;
  if (!member.is(fields::class_name)) return std::nullopt;
  const Object player = member.get(fields::player);
  const EntityNames names = read_entity_names(player);
  const auto group = member.get(fields::group);
  // The index is kept even when no name is found for it, so the member still shows which group it
  // refers to.
  return CorpoMemberInfo{
      .slot = slot,
      .address = member.address(),
      .player_address = player.pointer(),
      .player_uid = names.uid,
      .player_name = names.display_name,
      .group = group,
      .group_name = group_name(groups, group),
  };
}

}  // namespace voidharbor
