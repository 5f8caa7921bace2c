// A planet's resources, and what the player has discovered of them.
#pragma once

#include <array>
#include <cstddef>

#include "layout/field.h"

namespace voidharbor::layout {

namespace resource_manager {
inline constexpr Field<Pointer> entrances{0x80};  // array proxy of the loaded instance entrances
inline constexpr Field<Pointer> summary{0x88};
inline constexpr Field<Pointer> node_set{0x90};
inline constexpr Field<Pointer> resource_types{0xD0};  // ArrayObj or array proxy
inline constexpr Field<Pointer> summary_cache{0xE0};   // ArrayObj of resource ids
}  // namespace resource_manager

// Wraps an Int64Map from resource GUIDs to boxed summary words.
namespace resource_summary {
inline constexpr ClassName class_name{"hxbit.MapData"};
inline constexpr Window map_fields{0x28, 0x30};
}  // namespace resource_summary

namespace summary_word {
inline constexpr std::int32_t count_mask = 0xFFFF;
inline constexpr int high_half_shift = 16;
inline constexpr int in_night_bit = 16;
inline constexpr int in_day_bit = 17;
inline constexpr int outside_poi_bit = 23;
inline constexpr int first_poi_bit = 24;
inline constexpr int poi_bits = 8;
}  // namespace summary_word

namespace node_set {
inline constexpr Field<Pointer> static_chunks{0x50};   // ArrayObj or array proxy
inline constexpr Field<Pointer> dynamic_chunks{0x58};  // ArrayObj or array proxy
inline constexpr Field<std::int32_t> node_count{0x60};
}  // namespace node_set

namespace node_chunk {
inline constexpr std::size_t node_count = 128;
inline constexpr Field<Pointer> data_holder{0x50};
inline constexpr Field<Pointer> data{0x58};
}  // namespace node_chunk

namespace node_data_holder {
inline constexpr Window data_fields{0x08, 0x20};
}

namespace resource_node {
inline constexpr std::size_t size = 24;
inline constexpr Field<float> x{0x00};
inline constexpr Field<float> y{0x04};
inline constexpr Field<float> z{0x08};
inline constexpr Field<std::int32_t> type_index{0x0C};

// Every word that may hold the type's index, the likeliest first.
inline constexpr std::array<Field<std::int32_t>, 6> type_index_candidates{
    {type_index, {0x10}, {0x14}, {0x00}, {0x04}, {0x08}}};
}  // namespace resource_node

// It has no type of its own, and nothing that we know of points to it.
namespace discovery_record {
inline constexpr Field<Pointer> common_resources{0x00};  // array of GUIDs
inline constexpr Field<Pointer> planet{0x08};
inline constexpr Field<Pointer> unique_resources{0x10};  // array of node indexes
}  // namespace discovery_record

}  // namespace voidharbor::layout
