// The records of the HashLink virtual machine, on which the game runs. They change with the
// runtime, not with the game's own code.
#pragma once

#include <array>
#include <cstddef>

#include "layout/field.h"

namespace voidharbor::layout {

namespace object {
inline constexpr Field<Pointer> type{0x00};
}

namespace type {
inline constexpr Field<std::int32_t> kind{0x00};
inline constexpr Field<Pointer> description{0x08};
}  // namespace type

namespace type_kind {
inline constexpr std::int32_t object = 11;
inline constexpr std::int32_t virtual_object = 15;
inline constexpr std::int32_t dynamic_object = 16;
inline constexpr std::int32_t structure = 21;
}  // namespace type_kind

namespace class_description {
inline constexpr Field<Pointer> name{0x10};  // UTF-16, ended by a 0 unit
inline constexpr Field<Pointer> super_class{0x18};
}  // namespace class_description

namespace string {
inline constexpr Field<Pointer> units{0x08};
inline constexpr Field<std::int32_t> length{0x10};
}  // namespace string

namespace box {
inline constexpr Field<double> f64{0x08};
inline constexpr Field<std::int32_t> i32{0x08};
}  // namespace box

namespace array_obj {
inline constexpr ClassName class_name{"hl.types.ArrayObj"};
inline constexpr Field<std::int32_t> length{0x08};
inline constexpr Field<Pointer> backing{0x10};
}  // namespace array_obj

namespace backing_array {
inline constexpr Field<Pointer> first_element{0x18};
}

// The game wraps most lists: a proxy holds an ArrayDyn, which holds the ArrayObj, each in one of
// its first slots.
namespace array_proxy {
inline constexpr ClassName class_name{"hxbit.ArrayProxyData"};
inline constexpr ClassName array_dyn_class{"hl.types.ArrayDyn"};
inline constexpr std::size_t child_slots = 14;
}  // namespace array_proxy

namespace array_bytes {
inline constexpr ClassName int_class{"hl.types.ArrayBytes_Int"};
inline constexpr ClassName i64_class{"hl.types.ArrayBytes_hl_I64"};
inline constexpr ClassName guid_class{"hl.types.ArrayBytes_hl_GUID"};

// Where the two fields lie is not known for certain: the first placement that reads wins.
struct Placement {
  Field<std::int32_t> count;
  Field<Pointer> data;
};
inline constexpr std::array<Placement, 6> placements{{
    {{0x08}, {0x10}},
    {{0x10}, {0x08}},
    {{0x10}, {0x18}},
    {{0x18}, {0x10}},
    {{0x18}, {0x20}},
    {{0x20}, {0x18}},
}};
}  // namespace array_bytes

namespace int64_map {
inline constexpr ClassName class_name{"haxe.ds.Int64Map"};
inline constexpr Field<Pointer> table{0x08};
}  // namespace int64_map

namespace map_table {
inline constexpr Field<Pointer> keys{0x10};
inline constexpr Field<Pointer> values{0x18};
inline constexpr Field<std::int32_t> entry_count{0x34};
inline constexpr Field<std::int32_t> slot_count{0x38};
}  // namespace map_table

namespace virtual_object {
inline constexpr Field<Pointer> cached_value{0x08};
inline constexpr Field<Pointer> next{0x10};        // the next view of the same dynamic object
inline constexpr Field<Pointer> first_slot{0x18};  // each slot points at its field's value
}  // namespace virtual_object

namespace virtual_description {
inline constexpr Field<Pointer> fields{0x00};
inline constexpr Field<std::int32_t> field_count{0x08};
inline constexpr Field<std::int32_t> data_size{0x0C};
inline constexpr Field<Pointer> indexes{0x10};  // one i32 for each field
}  // namespace virtual_description

namespace field_record {
inline constexpr std::uint64_t size = 24;
inline constexpr Field<Pointer> name{0x00};  // UTF-16, ended by a 0 unit
inline constexpr Field<Pointer> type{0x08};
}  // namespace field_record

namespace dynamic_object {
inline constexpr Field<Pointer> lookup{0x08};
inline constexpr Field<Pointer> values{0x18};
inline constexpr Field<std::int32_t> field_count{0x20};
inline constexpr Field<Pointer> first_virtual{0x30};
}  // namespace dynamic_object

namespace lookup_entry {
inline constexpr std::uint64_t size = 16;
inline constexpr Field<Pointer> type{0x00};
inline constexpr Field<std::int32_t> hashed_name{0x08};
inline constexpr Field<std::int32_t> field_index{0x0C};
inline constexpr std::int32_t value_slot_mask = 0x1FFFF;
}  // namespace lookup_entry

// A vector that is an object of its own. Its class is not known, so its components are looked for
// at these places, in this order.
namespace vector_object {
inline constexpr std::array<Field<Vec3>, 6> placements{
    {{0x30}, {0x08}, {0x10}, {0x00}, {0x18}, {0x20}}};
}

}  // namespace voidharbor::layout
