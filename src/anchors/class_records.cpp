#include "anchors/class_records.h"

#include "layout/hashlink.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

// The record of which the hit is this field; empty unless the field still holds what was found.
Object record_around(Session& session, const ScanHit& hit, layout::Field<layout::Pointer> field) {
  const Object record = object_around(session, hit.address, field.offset);
  // Read the word again: the game runs on while we scan, and may have reused this memory.
  return record.get(field).word() == hit.value ? record : Object{};
}

std::vector<Address> accepted_among(const std::vector<ScanHit>& hits, auto accept) {
  std::vector<Address> accepted = read_each(hits, accept);
  sort_and_deduplicate(accepted);
  return accepted;
}

}  // namespace

std::optional<Address> accept_name_ref(Session& session, const ScanHit& hit,
                                       UnreadableSuperClass rule) {
  const Object description = record_around(session, hit, layout::class_description::name);
  const Object super_class = description.get(layout::class_description::super_class);
  const bool sound = super_class.word() ? super_class || super_class.address() == Address{}
                                        : rule == UnreadableSuperClass::accept;
  return sound ? description.pointer() : std::nullopt;
}

std::optional<Address> accept_type_ref(Session& session, const ScanHit& hit) {
  const Object type = record_around(session, hit, layout::type::description);
  return type.get(layout::type::kind) == layout::type_kind::object ? type.pointer() : std::nullopt;
}

std::vector<Address> descriptions_among(Session& session, const std::vector<ScanHit>& hits,
                                        UnreadableSuperClass rule) {
  return accepted_among(hits, [&](const auto& hit) { return accept_name_ref(session, hit, rule); });
}

std::vector<Address> type_records_among(Session& session, const std::vector<ScanHit>& hits) {
  return accepted_among(hits, [&](const auto& hit) { return accept_type_ref(session, hit); });
}

}  // namespace voidharbor
