/*
 * Looks for several byte patterns in one walk over memory. The first words of the patterns form
 * one NeedleSet, which picks candidate offsets in a chunk, and whole patterns are compared only
 * there. Matches that began in the preceding bytes come from the carry and are recorded before
 * those inside the chunk.
 */
#include "memory/multi_pattern_scan.h"

#include <algorithm>
#include <cstring>

#include "layout/field.h"
#include "memory/needle_set.h"
#include "memory/pattern_scan.h"

namespace voidharbor {
namespace {

using layout::word_size;

// Each pattern must hold at least `word_size` bytes, because the copy takes that many without
// looking at the size.
NeedleSet first_words_of(const std::vector<ByteView>& patterns) {
  std::vector<Address> words(patterns.size());
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::memcpy(&words[i].value, patterns[i].data(), word_size);
  }
  return NeedleSet(words);
}

// Where one of the words begins, at any alignment; ascending.
std::vector<std::size_t> find_words(const NeedleSet& words, ByteView bytes) {
  std::vector<std::size_t> offsets;
  // `find_next` moves in steps of 8, so the starts 0 to 7 together cover each alignment: offset 19
  // turns up in the pass from 3.
  for (std::size_t alignment = 0; alignment < word_size; ++alignment) {
    for (std::size_t offset = words.find_next(bytes, alignment); offset < bytes.size();
         offset = words.find_next(bytes, offset + word_size)) {
      offsets.push_back(offset);
    }
  }
  // The passes interleave, so their offsets must be sorted to be ascending.
  std::ranges::sort(offsets);
  return offsets;
}

bool starts_with(ByteView bytes, ByteView pattern) {
  // A candidate near the chunk's end may have room for its first word but not for the whole
  // pattern.
  return bytes.size() >= pattern.size() &&
         std::memcmp(bytes.data(), pattern.data(), pattern.size()) == 0;
}

}  // namespace

std::vector<PatternMatches> scan_for_patterns(const Process& process,
                                              const std::vector<ByteView>& patterns,
                                              const Regions& regions, std::size_t max_samples) {
  if (patterns.empty()) return {};
  const NeedleSet first_words = first_words_of(patterns);
  const std::size_t longest = std::ranges::max(patterns, {}, &ByteView::size).size();

  std::vector<PatternMatches> matches(patterns.size());
  walk_chunks(process, {regions, longest - 1}, [&](const Chunk& chunk, std::uint64_t& /*hits*/) {
    const std::vector<std::size_t> candidates = find_words(first_words, chunk.bytes);
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      const auto record = [&found = matches[i], max_samples](Address address) {
        // The count goes on when the samples are full: 5 matches with `max_samples` 2 give count 5
        // and 2 samples.
        if (found.count++ < max_samples) found.samples.push_back(address);
      };
      std::ranges::for_each(find_straddling_matches(chunk, patterns[i]), record);
      for (const std::size_t offset : candidates) {
        if (starts_with(chunk.bytes.subspan(offset), patterns[i])) record(chunk.address + offset);
      }
    }
    return Verdict::go_on;
  });
  return matches;
}

}  // namespace voidharbor
