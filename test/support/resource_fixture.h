// The fixture of the tests of the resource reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "resources/reports/reports.h"
#include "support/fixtures.h"
#include "world/galaxy.h"
#include "world/resources.h"

namespace voidharbor::test {

// The lines, with each field dump as one: its first offset and word, and its last offset.
inline Lines abridged(const Lines& lines) {
  constexpr std::string_view word = " raw=0x0123456789ABCDEF";
  Lines kept;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    const std::size_t word_at = line->find(" raw=0x");
    if (word_at == std::string::npos) {
      kept.push_back(*line);
      continue;
    }
    const std::string opening = line->substr(0, word_at + word.size());
    const std::string prefix = opening.substr(0, word_at - 3);
    int offset = std::stoi(opening.substr(prefix.size()));
    for (; line + 1 != lines.end(); ++line, offset += 8) {
      if (!line[1].starts_with(format("{}{:03} raw=", prefix, offset + 8))) break;
    }
    add_line(kept, "{} to +{}", opening, offset);
  }
  return kept;
}

// A galaxy with one planet, of which nothing is loaded.
class ResourceReportTest : public GameTest {
 protected:
  ResourceReportTest() { set_planets(world, game.systems[0], {home}); }

  // What `abridged` makes of a field dump.
  std::string dump(std::string_view prefix, Address object, int first, int last) {
    return format("{}+{:03} raw=0x{:016X} to +{}", prefix, first, world.word(object + first).value,
                  last);
  }

  // What a report by name says of the planet, after its match line.
  Lines block_of(Lines (*report)(Session&, const PlanetQuery&)) {
    const Lines lines = abridged(report(session(), PlanetQuery("Verdance")));
    EXPECT_THAT(lines.at(0), StartsWith("match[1] "));
    return {lines.begin() + 1, lines.end()};
  }

  const Address home = planet(world, "Verdance");
};

}  // namespace voidharbor::test
