/*
 * Recognises the list of realms among the arrays of the game by its contents alone. Each element's
 * texts are tried in turn, and the first that fits becomes its id or its load; the counts of both
 * decide whether the array passes. The tests run from cheap to costly: the length, a sample of the
 * elements, then all of them. An array that passes gets a score, and the comparison at the end
 * ranks candidates by it.
 */
#include "diagnostics/menu/realm_list.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "diagnostics/menu/dynamic_fields.h"
#include "layout/hashlink.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::size_t entry_slots = 24;
constexpr std::size_t min_id_length = 3;
constexpr std::size_t max_id_length = 48;
constexpr std::int32_t min_list_length = 5;
constexpr std::int32_t max_list_length = 2000;
constexpr std::size_t sample_size = 32;

// Each of these is also a stop word below, so a colour can fill only the load and never the id.
constexpr std::string_view REALM_LOAD_WORDS[] = {"red", "yellow", "green", "black"};

// Other texts of the menu that have the form of an id.
constexpr std::string_view REALM_ID_STOP_WORDS[] = {
    "red",    "asia",   "green",   "black",   "china",    "yellow",    "realms",
    "server", "online", "servers", "offline", "quadrant", "quadrants",
};

bool is_realm_id(std::string_view text) {
  const auto is_letter = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto is_allowed = [&](char c) {
    return is_letter(c) || is_ascii_digit(c) || c == '_' || c == '-';
  };
  // At least one letter is needed, so "eu-2" passes while "12-34" does not. Capitals are not
  // allowed, which refuses "Asia" before the stop words are even consulted.
  return text.size() >= min_id_length && text.size() <= max_id_length &&
         std::ranges::all_of(text, is_allowed) && std::ranges::any_of(text, is_letter) &&
         !contains(REALM_ID_STOP_WORDS, text);
}

void consider_text(const Object& string, RealmEntry& entry) {
  // A text that cannot be read counts as empty, which is no load word and too short for an id.
  const std::string text(trim(read_printable_string(string).value_or("")));
  if (!entry.load && contains(REALM_LOAD_WORDS, text)) entry.load = text;
  if (!entry.id && is_realm_id(text)) entry.id = text;
}

void add_entries(std::span<const Object> elements, RealmListCandidate& list) {
  for (const Object& element : elements) {
    // A null element adds no entry, so it does not weigh against the share of ids in
    // `is_mostly_realms`.
    if (!element) continue;
    const RealmEntry& entry = list.entries.emplace_back(read_realm_entry(element));
    list.ids += entry.id.has_value();
    list.loads += entry.load.has_value();
  }
}

bool begins_like_realms(const RealmListCandidate& sample) {
  return sample.ids >= 3 && sample.loads >= 1;
}

// At least half as many loads as ids are needed: 12 ids pass with 6 loads but not with 5. Those 12
// ids must also come from at most 24 entries, a limit that falls away from 20 ids on.
bool is_mostly_realms(const RealmListCandidate& list) {
  return list.ids >= 5 && list.loads >= 3 && 2 * list.loads >= list.ids &&
         (list.ids >= 20 || 2 * list.ids >= list.entries.size());
}

}  // namespace

std::optional<std::string> read_printable_string(const Object& string) {
  auto text = read_hl_string(string);
  if (text && !is_printable_ascii(*text)) text.reset();
  return text;
}

RealmEntry read_realm_entry(const Object& element) {
  RealmEntry entry{.object = element.address()};
  // The dynamic fields go first because `consider_text` keeps the first match, so their texts win
  // over those in the slots.
  for (const VirtualField& field : read_dynamic_fields(element)) consider_text(field.value, entry);
  for (std::size_t slot = 0; slot < entry_slots; ++slot) consider_text(element.slot(slot), entry);
  return entry;
}

std::optional<RealmListCandidate> score_realm_array(const Object& array, const std::string& path) {
  const auto length =
      within(array.get(layout::array_obj::length), min_list_length, max_list_length);
  if (!length) return std::nullopt;
  const Objects elements = read_array_obj_pointers(array, max_list_length);
  if (std::cmp_less(elements.size(), min_list_length)) return std::nullopt;

  // The fallback scores every array of the game, and nearly all of them end with the sample.
  RealmListCandidate list{.path = path, .array = array.address(), .length = *length};
  const std::size_t sampled = std::min(elements.size(), sample_size);
  add_entries(std::span(elements).first(sampled), list);
  if (!begins_like_realms(list)) return std::nullopt;
  // When the sample took every element this span is empty, and the counts stay as they are.
  add_entries(std::span(elements).subspan(sampled), list);
  if (!is_mostly_realms(list)) return std::nullopt;

  // For 40 entries with 40 ids and 38 loads this gives 400 + 152 + 40 = 592. The cap keeps sheer
  // length from deciding: even 2000 entries add only 200, as much as 20 ids.
  list.score = 10 * list.ids + 4 * list.loads + std::min<std::size_t>(list.entries.size(), 200);
  return list;
}

bool is_better_candidate(const RealmListCandidate& left, const RealmListCandidate& right) {
  // The addresses are swapped between the two tuples, so that on a tie the lower address compares
  // as the better one.
  return std::tuple(left.score, left.entries.size(), right.array) >
         std::tuple(right.score, right.entries.size(), left.array);
}

}  // namespace voidharbor
