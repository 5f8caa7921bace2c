/*
 * Turns one building object of a base into a BaseBuildingInfo. read_building checks the class
 * first, then takes one of two paths: a cistern has its fluid tank read and keeps an empty
 * inventory, while other buildings have their item rows gathered by a GoodsCollector that lives
 * for one call. Problems with a tank do not stop the read; they gather as notes that end up in the
 * diagnostic.
 */
#include "snapshot/bases/building.h"

#include <unordered_set>
#include <utility>

#include "layout/base.h"
#include "layout/hashlink.h"
#include "memory/lists.h"
#include "memory/slot_searches.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_rows_per_list = 1000;

// A building may point at one storage from several fields, and two storages may share their items.
class GoodsCollector {
 public:
  void add_storage_items(const Object& storage) {
    // The class is tested before the insert, so only real storages enter the seen set; the insert
    // reports true only on the first visit.
    if (contains(layout::building_storage::classes, class_name_of(storage)) &&
        seen_storages_.insert(storage.address()).second) {
      keep_unseen_rows(read_inventory_items(storage).rows);
    }
  }

  void collect_item_amounts(const Object& proxy) {
    for (std::size_t slot = 0; slot < layout::building_storage::proxy_slots; ++slot) {
      const Object list = proxy.slot(slot).as(layout::array_obj::class_name);
      keep_unseen_rows(read_item_amount_array(list, max_rows_per_list));
    }
  }

  // Moves the rows out, so it must be the last call on a collector.
  Inventory take_rows() { return std::move(rows_); }

 private:
  void keep_unseen_rows(Inventory incoming) {
    for (InventorySlotInfo& row : incoming) {
      // The key is the address of the amount, not its content, so two separate stacks of one item
      // both stay.
      if (seen_amounts_.insert(row.amount_address).second) rows_.push_back(std::move(row));
    }
  }

  Inventory rows_;
  std::unordered_set<Address> seen_storages_;
  std::unordered_set<Address> seen_amounts_;
};

// Zero gives no content and no note, so a tank without content can still count as readable. Any
// other word that is no guid64 leaves a note.
std::optional<Guid64> read_tank_content(const Object& tank, Lines& notes) {
  const auto word = tank.get(layout::fluid_tank::content);
  if (!word) {
    notes.push_back("content unreadable");
  } else if (is_guid64(*word)) {
    return Guid64{*word};
  } else if (*word != 0) {
    add_line(notes, "content looked like pointer {}", Address{*word});
  }
  return std::nullopt;
}

bool check_measure(std::string_view name, std::optional<std::int32_t> value, std::int32_t least,
                   Lines& notes) {
  // An empty optional compares less than any number, so an unreadable value falls through to the
  // notes as well.
  if (value >= least) return true;
  notes.push_back(value ? format("invalid {} {}", name, *value) : format("{} unreadable", name));
  return false;
}

}  // namespace

bool is_building_class(const std::optional<std::string>& class_name) {
  return class_name && class_name->starts_with(layout::building::class_prefix);
}

FluidTankInfo read_fluid_tank(const Object& cistern) {
  const Object tank =
      find_slot_of_class(cistern, layout::fluid_tank::class_name, layout::building::searched_slots);
  if (!tank) return {.diagnostic = "FluidTank pointer not found"};

  Lines notes;
  FluidTankInfo info{
      .address = tank.address(),
      .content_guid64 = read_tank_content(tank, notes),
      .quantity = tank.get(layout::fluid_tank::quantity),
      .capacity = tank.get(layout::fluid_tank::capacity),
  };
  const bool has_capacity = check_measure("capacity", info.capacity, 1, notes);
  const bool has_quantity = check_measure("quantity", info.quantity, 0, notes);
  // Capacity is at least 1 here, which rules out a division by zero. An overfull tank still gets
  // its fill: 1200 of 1000 gives 1.2, along with a note that keeps readable false.
  if (has_capacity && has_quantity) {
    if (*info.quantity > *info.capacity) {
      add_line(notes, "quantity {} exceeds capacity {}", *info.quantity, *info.capacity);
    }
    info.fill = round_to_four_decimals(static_cast<double>(*info.quantity) / *info.capacity);
  }
  info.readable = notes.empty();
  info.diagnostic = joined_notes(notes);
  return info;
}

Inventory collect_building_storage(const Object& building) {
  GoodsCollector goods;
  const Object holder = building.get(layout::building::storage);
  goods.collect_item_amounts(holder.as(layout::array_proxy::class_name));
  goods.add_storage_items(holder);
  // The scan can meet the holder again, or one storage in two slots; the collector's seen sets
  // drop the repeats.
  for (std::size_t slot = 0; slot < layout::building::searched_slots; ++slot) {
    goods.add_storage_items(building.slot(slot));
  }
  return goods.take_rows();
}

std::optional<BaseBuildingInfo> read_building(const Object& building, std::uint32_t slot) {
  const auto class_name = class_name_of(building);
  if (!is_building_class(class_name)) return std::nullopt;
  const bool is_cistern = contains(layout::building::cistern_classes, class_name);
  return BaseBuildingInfo{
      .slot = slot,
      .address = building.address(),
      .inventory = is_cistern ? Inventory{} : collect_building_storage(building),
      .class_name = class_name,
      .state = building.get(layout::building::state),
      .position = read_vec3_f64(building, layout::building::position, world_position_bound),
      .fluid_tank = is_cistern ? std::optional(read_fluid_tank(building)) : std::nullopt,
  };
}

}  // namespace voidharbor
