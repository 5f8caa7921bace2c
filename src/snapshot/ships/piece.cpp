/*
 * Reads one hull piece into a ShipPieceInfo. read_ship_piece first checks the class, then reads
 * the plain fields itself and leaves placement to read_transform, which in turn calls
 * read_options. The guid decides whether the piece counts as readable, but the other fields are
 * reported without it.
 */
#include "snapshot/ships/piece.h"

#include "layout/ship.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/number_arrays.h"

namespace voidharbor {
namespace {

namespace fields = layout::piece;

constexpr std::size_t max_links = 512;
constexpr std::size_t max_patches = 512;
// Positions and rotations get separate bounds, because a believable rotation is far smaller than a
// believable distance.
constexpr double translation_bound = 1e4;
constexpr double rotation_bound = 100;

// Unreadable flags give no options at all, so that they cannot be mistaken for a piece with every
// flag off. `raw` keeps the whole word, including bits that have no member here.
std::optional<PieceOptions> read_options(const Object& piece) {
  const auto flags = piece.get(fields::options);
  if (!flags) return std::nullopt;
  return PieceOptions{
      .raw = *flags,
      .flip_x = (*flags & fields::flip_x) != 0,
      .flip_y = (*flags & fields::flip_y) != 0,
      .flip_z = (*flags & fields::flip_z) != 0,
      .horizontal = (*flags & fields::horizontal) != 0,
  };
}

// The four vectors are read apart from one another, so one that is absent leaves the rest in
// place.
PieceTransform read_transform(const Object& piece) {
  return {
      .position = read_vec3_via_pointer(piece, fields::position, translation_bound),
      .rotation = read_vec3_via_pointer(piece, fields::rotation, rotation_bound),
      .sub_translation = read_vec3_via_pointer(piece, fields::sub_translation, translation_bound),
      .sub_rotation = read_vec3_via_pointer(piece, fields::sub_rotation, rotation_bound),
      .options = read_options(piece),
  };
}

// Reads the list just to count it; the patches themselves are not kept.
std::uint32_t count_patches(const Object& list) {
  return count_of(read_array_proxy_pointers(list, max_patches));
}

}  // namespace

// The class test guards all the offsets used below.
std::optional<ShipPieceInfo> read_ship_piece(const Object& piece, std::uint32_t slot) {
  if (!piece.is(fields::class_name)) return std::nullopt;
  const auto guid = piece.get(fields::guid);
  // class_name can be the layout's constant, since the test above has just established the class.
  // `readable` and `diagnostic` both follow from the guid and so never contradict each other.
  return ShipPieceInfo{
      .slot = slot,
      .address = piece.address(),
      .links = read_array_bytes_int(piece.get(fields::links), max_links),
      .patch_count = count_patches(piece.get(fields::patches)),
      .module_patch_count = count_patches(piece.get(fields::module_patches)),
      .transform = read_transform(piece),
      .readable = guid.has_value(),
      .class_name = fields::class_name,
      .id = piece.get(fields::id),
      .guid64 = guid,
      .module_guid64 = piece.get(fields::module_guid),
      .custom_material_guid64 = piece.get(fields::custom_material_guid),
      .variant = piece.get(fields::variant),
      .primary_color = piece.get(fields::primary_color),
      .secondary_color = piece.get(fields::secondary_color),
      .diagnostic = guid ? std::nullopt : std::optional("piece guid unreadable"),
  };
}

}  // namespace voidharbor
