/*
 * Tests three text reports on the bases near the player, which differ in where they look. The
 * first searches the words of the player's own objects and the lists of the planet, the second
 * tries the words of the current planet as lists, and the third goes through the planets of each
 * system in the GameState. All three start from the anchored player and its two companies. The
 * fixture builds these objects with known gaps and limits, so that an expected line shows which
 * word or list it came from.
 */
#include "diagnostics/bases/reports.h"

#include "support/fixtures.h"
#include "world/bases.h"
#include "world/inventory.h"

namespace voidharbor::test {
namespace {

// A player with two companies, on a planet.
class BaseReports : public WorldTest {
 protected:
  BaseReports() {
    // One company hangs directly on the player, the other on the profile record at 0x78. The
    // planet and the location are reached through the persona, so losing the persona loses both.
    world.set(ada, {{0x78, world.record(0x80, {{0x78, guild}})}, {0x90, persona}, {0x98, company}});
    world.set(persona, {{0x130, here}, {0x200, location}});
    session().anchors.player = ada;
  }

  // So large that no search of its words runs on into the next object.
  Address roomy(std::string_view class_name) { return world.object(class_name, 0x4008); }

  Address base_of(Address owner, const std::string& name = "") {
    return space_base(world, {.name = name, .owner = owner});
  }

  // A base that the game frees as soon as its class has been read.
  Address fleeting_base() {
    const Address base = base_of(company, "Gone");
    // The first read still returns the class and the hook clears it afterwards, so a report that
    // reads the class again finds none. The other fields of the base stay readable.
    memory.after_read(base, [this, base] { world.put(base, null); });
    return base;
  }

  const Address ada = roomy("st.Player");
  const Address persona = roomy("ent.Persona");
  const Address location = roomy("PersonaLocation");
  const Address here = roomy("ent.Planet");
  const Address company = roomy("st.Corpo");
  const Address guild = roomy("st.Corpo");
  const Address rival = corpo(world, "Rival");
};

TEST_F(BaseReports, NeedThePlayer) {
  session().anchors.player.reset();
  for (const auto report : {find_bases_report, base_owners_report, all_planet_bases_report}) {
    EXPECT_THAT(report(session()), ElementsAre("player not anchored"));
  }
}

class FindBases : public BaseReports {
 protected:
  // What follows the two lines on the player, and the two on each company's empty list.
  Lines findings() {
    const Lines lines = find_bases_report(session());
    // Skips two lines on the player and two for each of the two companies, so it fits only while
    // both companies are present.
    return {lines.begin() + 6, lines.end()};
  }

  static std::string summary_of_empty(Address base) {
    // The position is present and all zero, which is not the same as a position that could not be
    // read.
    return format(
        "base {} name=None declared=0 resolved=0 buildings=0 planet=None "
        "pos=Some(LocationPositionSnapshot {{ x: Some(0.0), y: Some(0.0), z: Some(0.0) }})",
        base);
  }
};

TEST_F(FindBases, ShowsTheCompaniesListsButCountsOnlyWhatItsSearchesFind) {
  const Address listed = base_of(company);
  // Covers the three 8-byte coordinates, so this base is listed with no position.
  memory.fail_reads(listed + 0xB0, 24);
  const Address camp = space_base(world, {.name = "\"Camp\"\n",
                                          .planet = here,
                                          .position = {1, -2.5, 5e-5},
                                          .buildings = {building(world, {}), null}});
  // Four entries are reported as materialized, including the null and the company, but only the
  // two bases get a line.
  const Address list = world.proxy({listed, null, rival, camp});
  world.put(list + 0x30, world.guid_array({0xAB, 0xCD}));
  world.put(company + 0xD8, list);
  // A pointer that leads nowhere is still printed as found, with an empty list behind it.
  world.put(guild + 0xD8, Address{0x2A});
  // This word is what makes the search find the camp. The other base is known only from the
  // company's list and is therefore missing from the count.
  world.put(persona + 0x300, camp);

  // Quotes and line breaks in a name are printed escaped. Two buildings are declared, but one
  // entry is null, so one is resolved.
  const std::string identity = format(R"({} name=Some("\"Camp\"\n") declared=2 resolved=1)", camp);
  const std::string place =
      format(R"(planet=Some("{}") )"
             "pos=Some(LocationPositionSnapshot {{ x: Some(1.0), y: Some(-2.5), z: Some(5e-5) }})",
             here);
  EXPECT_EQ(find_bases_report(session()),
            (Lines{
                format("player={}", ada),
                format("persona={} corpo={} profileCorpo={} location={} planet={}", persona,
                       company, guild, location, here),
                format("[corpo] CORPO_OWNED_BASES apd={} materialized=4", list),
                format("    mat {} name=None declared=0 resolved=0 planet=None pos=None", listed),
                format("    mat {} {}", identity, place),
                "[corpo] raw proxy GUIDs (2): 0xAB, 0xCD",
                "[profileCorpo] CORPO_OWNED_BASES apd=0x2A materialized=0",
                "[profileCorpo] raw proxy GUIDs (0): ",
                format("[scan persona] ent.SpaceBase @ {}", camp),
                "--- 1 unique ent.SpaceBase entities found ---",
                format("base {} buildings=1 {}", identity, place),
            }));
}

TEST_F(FindBases, LeavesOutWhatThePlayerDoesNotHave) {
  // Without the profile the second company has no section at all. The bad persona pointer also
  // takes the location and the planet with it.
  world.set(ada, {{0x78, null}, {0x90, Address{0x2A}}});
  memory.fail_reads(company + 0xD8);

  EXPECT_THAT(
      find_bases_report(session()),
      ElementsAre(
          format("player={}", ada),
          format("persona=<none> corpo={} profileCorpo=<none> location=<none> planet=<none>",
                 company),
          "[corpo] CORPO_OWNED_BASES apd=<none> materialized=0",
          "[corpo] raw proxy GUIDs (0): ", "--- 0 unique ent.SpaceBase entities found ---"));
}

TEST_F(FindBases, Searches1024WordsOfEachRootAndNamesABaseOnceForEach) {
  const Address older = base_of(null), common = base_of(null), beyond = base_of(null);
  for (const Address root : {ada, persona, location, here, company, guild}) {
    // Word 1023 lies at 0x1FF8 and is the last one searched; the base at 0x2000 must not appear.
    world.set(root, {{0x1FF8, common}, {0x2000, beyond}});
  }
  // The location holds the common base twice, in its first and last searched words, but names it
  // once. The older base is allocated earlier and still summed up second, as the summaries follow
  // the order of discovery.
  world.set(location, {{0x00, common}, {0x10, older}});
  // An unreadable word is skipped and does not end the search, or the older base behind it would
  // be missed.
  memory.fail_reads(location + 0x08);

  const auto scan = [](std::string_view root, Address base) {
    return format("[scan {}] ent.SpaceBase @ {}", root, base);
  };
  EXPECT_THAT(
      findings(),
      ElementsAre(scan("player", common), scan("persona", common), scan("location", common),
                  scan("location", older), scan("planet", common), scan("corpo", common),
                  scan("profileCorpo", common), "--- 2 unique ent.SpaceBase entities found ---",
                  summary_of_empty(common), summary_of_empty(older)));
}

TEST_F(FindBases, NamesTheFirstOfThePlanetsListsThatHoldsABase) {
  const Address nested = base_of(null), direct = base_of(null), gone = fleeting_base();
  // The direct base is named again here although the search of the planet's words already found
  // it. Within the lists a base is named once: the repeat in this list and the direct base in the
  // second add no line.
  const Address first = world.proxy({nested, direct, nested});
  const Address second = world.proxy({direct, gone});
  world.set(here, {{0x168, first}, {0x170, second}, {0x178, direct}});

  // The vanished base is still among the 3 found, but gets no summary because its class is gone
  // when it is read again.
  EXPECT_THAT(findings(), ElementsAre(format("[scan planet] ent.SpaceBase @ {}", direct),
                                      format("[planet nested] via {} -> base {}", first, nested),
                                      format("[planet nested] via {} -> base {}", first, direct),
                                      format("[planet nested] via {} -> base {}", second, gone),
                                      "--- 3 unique ent.SpaceBase entities found ---",
                                      summary_of_empty(direct), summary_of_empty(nested)));
}

TEST_F(FindBases, RefusesACompanysListOfMoreThan256) {
  // The entries are all null, so the number shown is the length of the list and not a count of
  // bases.
  world.put(company + 0xD8, world.proxy(Addresses(256)));
  world.put(guild + 0xD8, world.proxy(Addresses(257)));

  const Lines lines = find_bases_report(session());
  EXPECT_THAT(lines.at(2), EndsWith(" materialized=256"));
  EXPECT_THAT(lines.at(4), EndsWith(" materialized=0"));
}

class BaseOwners : public BaseReports {
 protected:
  static std::string empty_base_line(Address base, std::string_view ownership) {
    return format("base {} {} name=None buildings=0 invItems=0 readable=0 totalQty=0", base,
                  ownership);
  }

  const std::string companies_line =
      format(R"(userCorpo={} (Some("st.Corpo")) userProfileCorpo={})", company, guild);
  const std::string planet_line = format(R"(planet={} class=Some("ent.Planet"))", here);
};

TEST_F(BaseOwners, TellsWhoseEachBaseIsAndWhatItHolds) {
  const Address ore = item_amount(world, item(world, 0xA2), 6);
  // The smallest 32-bit amount appears in two storages. The total is 2 * -2147483648 + 6 =
  // -4294967290, which does not fit in 32 bits. All three items are summed, although only the ore
  // counts as readable.
  const Address debt = item_amount(world, item(world, 0xA1), INT32_MIN);
  const Address mine = space_base(
      world, {.name = "Camp",
              .owner = company,
              .buildings = {building(world, {.storage = storage(world, {debt, ore})}), null,
                            building(world, {.storage = storage(world, {debt})})}});
  const Address shared = base_of(guild), foreign = base_of(rival), gone = fleeting_base();
  // Of six entries, four are bases: the repeated one counts twice here, but once among the unique
  // bases. The list of the company alone gives no line.
  const Address list = world.proxy({mine, null, rival, shared, mine, foreign});
  const Address other = world.proxy({gone});
  // The same list at two offsets is reported at both, while its bases are not listed again.
  world.set(here, {{360, list}, {368, world.proxy({rival})}, {376, other}, {384, list}});

  // Bases of either company are the player's. The vanished base keeps its line, since its owner
  // can still be read, which makes three owned.
  EXPECT_EQ(base_owners_report(session()),
            (Lines{
                companies_line,
                planet_line,
                format("  planet+360 (proxy {}, len 6) -> 4 ent.SpaceBase", list),
                format("  planet+376 (proxy {}, len 1) -> 1 ent.SpaceBase", other),
                format("  planet+384 (proxy {}, len 6) -> 4 ent.SpaceBase", list),
                "4 unique loaded bases on this planet",
                format(R"(base {} mine=true owner={} name=Some("Camp") )"
                       "buildings=2 invItems=3 readable=1 totalQty=-4294967290",
                       mine, company),
                empty_base_line(shared, format("mine=true owner={}", guild)),
                empty_base_line(foreign, format("mine=false owner={}", rival)),
                empty_base_line(gone, format("mine=true owner={}", company)),
                "--- 3 owned by current player ---",
            }));
}

TEST_F(BaseOwners, Tries2048WordsOfThePlanetAsListsOfUpTo2048) {
  const Address base = base_of(null);
  // A list may hold one base many times; 2048 entries are accepted and 2049 are not.
  const Address longest = world.proxy(Addresses(2048, base));
  // The last word tried is number 2047, at 0x3FF8 = 16376. The same list at 0x4000 must stay
  // unseen.
  world.set(here,
            {{0x08, world.proxy(Addresses(2049, base))}, {0x3FF8, longest}, {0x4000, longest}});
  // The player has no company now, and a base without an owner is still not the player's in this
  // report.
  world.set(ada, {{0x78, null}, {0x98, null}});

  EXPECT_THAT(
      base_owners_report(session()),
      ElementsAre("userCorpo=<none> (None) userProfileCorpo=<none>", planet_line,
                  format("  planet+16376 (proxy {}, len 2048) -> 2048 ent.SpaceBase", longest),
                  "1 unique loaded bases on this planet",
                  empty_base_line(base, "mine=false owner=<none>"),
                  "--- 0 owned by current player ---"));
}

TEST_F(BaseOwners, TellsAnEmptyPlanetFromNoPlanet) {
  EXPECT_THAT(base_owners_report(session()),
              ElementsAre(companies_line, planet_line, "0 unique loaded bases on this planet",
                          "--- 0 owned by current player ---"));

  // Without a planet the report ends there, with no count of owned bases.
  world.put(persona + 0x130, null);
  EXPECT_THAT(base_owners_report(session()), ElementsAre(companies_line, "no planet anchor"));
}

class AllPlanetBases : public BaseReports {
 protected:
  AllPlanetBases() { session().anchors.game_state = state; }

  Lines report() { return all_planet_bases_report(session()); }

  // The first number counts only planets with at least one base in their list, the second only the
  // player's bases.
  static std::string total(int planets, int bases) {
    return format("--- {} planets have a loaded base array; {} of your bases found across them ---",
                  planets, bases);
  }

  const Address sol = star_system(world, "sol", "Sol");
  const Address nameless = star_system(world, "void", "");
  const Address state = game_state(world, {sol, null, nameless});
};

TEST_F(AllPlanetBases, ListsThePlanetsWithLoadedBasesAndNamesThePlayers) {
  const Address barren = planet(world, "Barren"), taken = planet(world, "Taken");
  const Address rock = planet(world, "");
  // The bad pointer keeps its place in the count, so the unnamed planet after it is called Sol
  // III, not Sol II.
  set_planets(world, sol, {barren, Address{0x2A}, here, taken});
  set_planets(world, nameless, {rock});
  // A loaded list without a single base leaves the planet out.
  set_loaded_bases(world, barren, {rival, null});
  // The company in the list is skipped: three bases remain, two of them the player's, and the one
  // without a name is shown with a placeholder.
  set_loaded_bases(world, here,
                   {base_of(guild, "Hall"), base_of(rival, "Fort"), rival, base_of(company)});
  set_loaded_bases(world, taken, {base_of(rival, "Keep")});
  // Neither this planet nor its system has a name, so the report prints a dash.
  set_loaded_bases(world, rock, {base_of(company, "Mine")});

  EXPECT_THAT(
      report(),
      ElementsAre(
          format("planet Sol III {} [CURRENT] -> 3 bases loaded, 2 yours: Hall, <unnamed>", here),
          format("planet Taken {} -> 1 bases loaded, 0 yours", taken),
          format("planet - {} -> 1 bases loaded, 1 yours: Mine", rock), total(3, 3)));
}

TEST_F(AllPlanetBases, ABaseWithoutAnOwnerIsThePlayersWhenThePlayerHasNoCompany) {
  const Address unreadable = base_of(rival, "Blur");
  // An owner that cannot be read is treated like a missing one, as the second half of the test
  // shows.
  memory.fail_reads(unreadable + 0x50);
  set_planets(world, sol, {here});
  set_loaded_bases(
      world, here,
      {base_of(null, "Ruin"), unreadable, base_of(guild, "Hall"), base_of(rival, "Fort")});
  // Without the persona no planet is the current one, so the line has no mark; the companies are
  // still known.
  world.put(ada + 0x90, null);
  const std::string loaded = format("planet Sol I {} -> 4 bases loaded, ", here);

  EXPECT_THAT(report(), ElementsAre(loaded + "1 yours: Hall", total(1, 1)));

  // The missing company now equals a missing owner, so Ruin and Blur become the player's. Hall
  // stays so through the profile's company, and Fort still belongs to the rival.
  world.put(ada + 0x98, null);
  EXPECT_THAT(report(), ElementsAre(loaded + "3 yours: Ruin, Blur, Hall", total(1, 3)));
}

TEST_F(AllPlanetBases, SaysWhyThereIsNothingToList) {
  // Sound systems without planets are no error and give a total of zero.
  EXPECT_THAT(report(), ElementsAre(total(0, 0)));

  world.put(state + 0x78, null);
  EXPECT_THAT(report(), ElementsAre("systems pointer missing"));

  session().anchors.game_state.reset();
  EXPECT_THAT(report(), ElementsAre("GameState not anchored"));
}

}  // namespace
}  // namespace voidharbor::test
