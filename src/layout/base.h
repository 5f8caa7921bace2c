// Space bases, and what they are built of.
#pragma once

#include <array>
#include <cstddef>

#include "layout/entity.h"
#include "layout/field.h"

namespace voidharbor::layout {

namespace base {
inline constexpr ClassName class_name{"ent.SpaceBase"};
inline constexpr Field<Pointer> owner{0x50};
inline constexpr Field<Pointer> system{0xA8};
using entity::planet;
using entity::position;
inline constexpr Field<Pointer> buildings{0x148};   // array proxy
inline constexpr Field<Pointer> connectors{0x150};  // array proxy
inline constexpr Field<Pointer> drones{0x158};
inline constexpr Field<String> name{0x160};
inline constexpr Field<double> abandoned_time{0x168};
inline constexpr Field<std::int32_t> xp_claimed{0x170};
inline constexpr Field<std::int32_t> xp_total{0x174};
inline constexpr Field<double> cumulated_craft_time{0x178};
inline constexpr Field<Pointer> foundations{0x1C0};  // ArrayObj
}  // namespace base

namespace base_drones {
inline constexpr Field<Pointer> routes{0x70};  // array proxy
}

namespace building {
inline constexpr std::string_view class_prefix{"ent.b."};
inline constexpr std::array<ClassName, 2> cistern_classes{"ent.b.Cistern", "ent.b.FTOilCistern"};
inline constexpr Field<String> state{0x80};
using entity::position;
inline constexpr Field<Pointer> storage{0x160};  // a storage, or an array proxy of item amounts

// Each kind of building keeps its tank or its further storages somewhere in this many slots.
inline constexpr std::size_t searched_slots = 128;
}  // namespace building

namespace building_storage {
inline constexpr std::array<ClassName, 3> classes{"st.Storage", "ent.b.IngredientsStorage",
                                                  "ent.b.SupplementsStorage"};
inline constexpr std::size_t proxy_slots = 48;
}  // namespace building_storage

namespace fluid_tank {
inline constexpr ClassName class_name{"st.FluidTank"};
inline constexpr Field<std::uint64_t> content{0x30};  // a GUID, or 0
inline constexpr Field<std::int32_t> capacity{0x38};
inline constexpr Field<std::int32_t> quantity{0x3C};
}  // namespace fluid_tank

namespace foundation {
inline constexpr ClassName class_name{"ent.b.Foundation"};
using entity::position;
}  // namespace foundation

namespace connector {
inline constexpr ClassName class_name{"ent.b.Connector"};
inline constexpr Field<Pointer> item{0x138};
inline constexpr Field<Pointer> from{0x140};
inline constexpr Field<Pointer> to{0x148};
inline constexpr Field<Pointer> from_position{0x150};  // vector object
inline constexpr Field<Pointer> to_position{0x158};    // vector object
}  // namespace connector

namespace drone_route {
inline constexpr Field<double> deploy_time{0x18};
inline constexpr Field<Pointer> from{0x20};
inline constexpr Field<Pointer> item{0x28};
inline constexpr Field<Pointer> to{0x30};
inline constexpr Field<std::int32_t> transfer_index{0x38};
}  // namespace drone_route

}  // namespace voidharbor::layout
