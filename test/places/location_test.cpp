/*
 * Builds an imitation game world in test memory and checks the location snapshot that
 * read_persona_location draws from the player object. A test sets up a place, changes single words
 * at raw offsets or makes reads of them fail, and calls locate() again to see what changed. The
 * expectations cover the fallbacks between sources (location value, persona, ship, system) and the
 * validation lines, whose order is part of the result.
 */
#include "places/location.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

// Eden has the default class of planet() and counts as a planet; the asteroid has a class that
// does not, so it serves wherever a planet pointer must be refused.
class Location : public GameTest {
 protected:
  // value() throws when there is no snapshot, so a missing location fails the test before anything
  // is compared.
  LocationSnapshot locate() { return read_persona_location(at(game.player)).value(); }

  // What follows the lines about the persona and its system.
  static Lines place_lines(const LocationSnapshot& location) {
    // Skips three lines: the persona, its back reference and its system. The snapshot must hold at
    // least those, so this is not for a foreign persona, which yields two lines.
    return {location.validation.begin() + 3, location.validation.end()};
  }

  const Address eden = planet(world, "Eden");
  const Address asteroid = planet(world, "Rock", "ent.Asteroid");
};

TEST_F(Location, AForeignPersonaGivesOnlyItsAddressAndPosition) {
  land_on(world, game, eden);
  // The first word of a record names its class. Replacing it turns the persona into another type,
  // yet its address and position are still reported.
  world.put(game.persona, world.type("ent.Ghost"));

  const LocationSnapshot location = locate();
  EXPECT_EQ(location.mode, "unknown");
  EXPECT_EQ(location.validation,
            (Lines{format("Persona={}", game.persona), "Player+144 is not ent.Persona"}));
  EXPECT_EQ(location.persona_address, game.persona);
  EXPECT_EQ(location.position, (Position{1, 2, 3}));
  EXPECT_FALSE(location.label || location.system_address || location.planet_address ||
               location.location_address);
}

TEST_F(Location, ABadBackReferenceCostsNothingButItsLine) {
  land_on(world, game, eden);
  const auto lines_with = [&](const std::string& back_reference) {
    return Lines{format("Persona={}", game.persona), back_reference, "System=System 0",
                 "Planet=Eden", "PersonaLocation.constructorIndex=2"};
  };

  // 0x1F8 is the 504 of the message. 0x2A is readable but is not the player, so this is a
  // mismatch; the failing read below gives the other wording. Neither keeps the system or planet
  // from being accepted.
  world.put(game.persona + 0x1F8, Address{0x2A});
  EXPECT_EQ(locate().validation, lines_with("Persona+504 backref mismatch: 0x2A"));
  memory.fail_reads(game.persona + 0x1F8);
  EXPECT_EQ(locate().validation, lines_with("Persona+504 backref unreadable"));
}

TEST_F(Location, TheConstructorDecidesWhichPlanetCounts) {
  const Address own = planet(world, "Own");
  // Constructor 2 takes the parameter if it is a planet, else the persona's planet, else the label
  // falls back to the system: eden gives "Eden", asteroid with own gives "Own", asteroid twice
  // gives "System 0". Constructor 4 also has mode "planet" but ignores its parameter. Rows without
  // a last value expect no planet.
  const struct {
    std::int32_t constructor;
    Address parameter, persona_planet;
    std::string_view mode, label;
    std::optional<Address> planet;
  } cases[] = {
      {0, eden, own, "ship", "Ship in System 0"},
      {1, eden, own, "station", "Station in System 0"},
      {3, eden, own, "instance", "Instance in System 0"},
      {2, eden, own, "planet", "Eden", eden},
      {2, asteroid, own, "planet", "Own", own},
      {2, asteroid, asteroid, "planet", "System 0"},
      {4, eden, own, "planet", "Own", own},
      {-1, eden, asteroid, "unknown", "System 0"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(format("{}: {}", expected.constructor, expected.label));
    set_location(world, game, expected.constructor, expected.parameter, 9);
    world.put(game.persona + 0x130, expected.persona_planet);

    const LocationSnapshot location = locate();
    EXPECT_EQ(location.mode, expected.mode);
    EXPECT_EQ(location.label, expected.label);
    EXPECT_EQ(location.planet_address, expected.planet);
    EXPECT_EQ(location.constructor_index, expected.constructor);
    // All rows pass the same 9, but a room comes out for constructor 1 alone.
    EXPECT_EQ(location.room.has_value(), expected.constructor == 1);
  }
}

TEST_F(Location, WithoutAConstructorThePersonasPlanetIsTaken) {
  land_on(world, game, eden);
  const Address value = world.word(game.persona + 0x200);
  // With this word unreadable the location value keeps its address but has no constructor, so no
  // constructorIndex line appears and the persona's own planet is used.
  memory.fail_reads(value + 0x08);
  EXPECT_EQ(locate().location_address, value);
  EXPECT_EQ(place_lines(locate()), Lines{"Planet=Eden"});

  world.put(game.persona + 0x200, null);
  const LocationSnapshot location = locate();
  EXPECT_EQ(location.mode, "planet");
  EXPECT_FALSE(location.location_address || location.constructor_index);
}

TEST_F(Location, APlanetIsNumberedOnlyByItsPlaceInTheAcceptedSystem) {
  const Address desert = planet(world, "P_Desert");
  land_on(world, game, desert);
  EXPECT_EQ(locate().planet_name, "P_Desert");
  EXPECT_EQ(locate().planet_index, std::nullopt);

  // The index is the raw slot, counting the null before it, and the first of two equal entries
  // wins: desert is at 2, which is shown as III.
  set_planets(world, game.systems[0], {eden, null, desert, desert});
  EXPECT_EQ(locate().planet_name, "System 0 III");
  EXPECT_EQ(locate().planet_index, 2U);

  // A system of the wrong class is refused, and with it go the number and the system name, so the
  // working name is shown again.
  world.put(game.systems[0], world.type("ent.Nebula"));
  const LocationSnapshot location = locate();
  EXPECT_EQ(location.label, "P_Desert");
  EXPECT_FALSE(location.planet_index || location.system_address || location.system_name);

  dock_at(world, game, null);
  EXPECT_EQ(locate().label, std::nullopt);
}

TEST_F(Location, EachVectorOfTheShipStandsOrFallsAlone) {
  const std::string aboard = "PersonaLocation.constructorIndex=0";
  EXPECT_EQ(place_lines(locate()), (Lines{aboard, "Position=persona fallback"}));
  EXPECT_EQ(locate().ship_address, std::nullopt);

  // Three vectors of doubles, each tested for range by itself: 1e12 passes as a coordinate, while
  // 2.1 spoils the vector at 0x148 and -2 still passes at 0x160.
  const Address ship = world.record(
      0x180, {{0xB0, Vec3{1e12, 5, 6}}, {0x148, Vec3{2.1, 0, 0}}, {0x160, Vec3{0, -2, 0}}});
  // The first ship pointer is unusable here, so the one at 0xE0 is taken.
  world.set(game.player, {{0x88, Address{0x2A}}, {0xE0, ship}});
  LocationSnapshot location = locate();
  EXPECT_EQ(location.ship_address, ship);
  EXPECT_EQ(location.position, (Position{1e12, 5, 6}));
  EXPECT_EQ(location.forward, std::nullopt);
  EXPECT_EQ(place_lines(location), (Lines{aboard, "Position=ship asset", "Up=ship rotateUp"}));

  // Now 0x88 is usable and wins over 0xE0. The limits are crossed the other way round: 1.1e12
  // sends the position back to the persona, 2.0 is accepted, and -2.1 in the y of the vector at
  // 0x160 drops "Up".
  world.set(game.player, {{0x88, ship}, {0xE0, eden}});
  world.set(ship, {{0xB0, 1.1e12}, {0x148, 2.0}, {0x168, -2.1}});
  location = locate();
  EXPECT_EQ(location.position, (Position{1, 2, 3}));
  EXPECT_EQ(location.forward, (Position{2, 0, 0}));
  EXPECT_EQ(place_lines(location),
            (Lines{aboard, "Position=persona fallback", "Forward=ship rotate"}));
}

TEST_F(Location, ThePersonasPositionKeepsWhicheverComponentsCanBeRead) {
  // The ship's limit of 1e12 does not apply to the persona: 1e300 is kept, and the position
  // disappears once all three components are unreadable.
  world.put(game.persona + 0xB8, 1e300);
  memory.fail_reads(game.persona + 0xB0);
  memory.fail_reads(game.persona + 0xC0);
  EXPECT_EQ(locate().position, Position{.y = 1e300});

  memory.fail_reads(game.persona + 0xB8);
  EXPECT_EQ(locate().position, std::nullopt);
}

}  // namespace
}  // namespace voidharbor::test
