/*
 * Describes connectors and drone routes as transfers of an item from one object to another. Both
 * public readers hand their own set of fields to read_transfer, which fills the part they share,
 * and then add what is particular to their kind. The caller supplies the map from address to slot,
 * so the buildings must have been indexed before.
 */
#include "snapshot/bases/transfers.h"

#include <utility>

#include "layout/base.h"
#include "memory/names.h"
#include "snapshot/bases/building.h"
#include "snapshot/bases/game_time.h"

namespace voidharbor {
namespace {

struct TransferFields {
  layout::Field<layout::Pointer> item, from, to;
};

Transfer read_transfer(const Object& object, std::uint32_t slot, TransferFields fields,
                       const BuildingSlots& buildings) {
  // An end that is not in the map gets no slot, though its address and class name are still
  // reported.
  const auto slot_of = [&](const Object& end) {
    const auto found = buildings.find(end.address());
    return found == buildings.end() ? std::nullopt : std::optional(found->second);
  };
  const ItemRef item = describe_item_ref(object.get(fields.item));
  const Object from = object.get(fields.from);
  const Object to = object.get(fields.to);
  return {
      .slot = slot,
      .address = object.address(),
      .class_name = class_name_of(object),
      .item_class_name = item.class_name,
      .item_guid64 = item.guid64,
      .item_base_guid64 = item.base_guid64,
      .item_blueprint_craft_guid64 = item.blueprint_craft_guid64,
      .from_address = from.pointer(),
      .from_slot = slot_of(from),
      .from_class_name = class_name_of(from),
      .to_address = to.pointer(),
      .to_slot = slot_of(to),
      .to_class_name = class_name_of(to),
  };
}

}  // namespace

std::optional<BaseLinkInfo> read_base_link(const Object& connector, std::uint32_t slot,
                                           const BuildingSlots& buildings) {
  namespace fields = layout::connector;
  if (!connector.is(fields::class_name)) return std::nullopt;
  // The shared Transfer is the base class and so comes first. The two positions follow in
  // declaration order, and since their types match, a swap would compile unnoticed.
  return BaseLinkInfo{
      read_transfer(connector, slot, {fields::item, fields::from, fields::to}, buildings),
      read_vec3_via_pointer(connector, fields::from_position, world_position_bound),
      read_vec3_via_pointer(connector, fields::to_position, world_position_bound),
  };
}

std::optional<DroneRouteInfo> read_drone_route(const Object& route, std::uint32_t slot,
                                               const BuildingSlots& buildings) {
  namespace fields = layout::drone_route;
  // The transfer is read before the test because the test needs the class names of its ends.
  Transfer transfer =
      read_transfer(route, slot, {fields::item, fields::from, fields::to}, buildings);
  if (!is_building_class(transfer.from_class_name) && !is_building_class(transfer.to_class_name)) {
    return std::nullopt;
  }
  return DroneRouteInfo{
      std::move(transfer),
      read_game_time(route, fields::deploy_time),
      route.get(fields::transfer_index),
  };
}

}  // namespace voidharbor
