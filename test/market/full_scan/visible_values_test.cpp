#include "market/full_scan/visible_values.h"

#include "support/fixtures.h"
#include "world/market.h"

namespace voidharbor::test {
namespace {

class VisibleValues : public WorldTest {
 protected:
  Lines scan() {
    return visible_value_pattern_scan(session(),
                                      list_readable_regions(process(), RegionScope::all));
  }

  Lines hit_lines() { return lines_starting_with("    hit=", scan()); }

  // Keeps the objects so far out of the search for the owners of the next.
  void leave_gap() { world.allocate(0x300); }
};

TEST_F(VisibleValues, FindsEachKnownRowAsAnItemAnOrderAndAMarketItem) {
  const struct {
    std::string name;
    std::uint64_t guid;
    std::int32_t quantity, cents;
    std::string price;
  } rows[] = {
      {"Fair Gemstone", 0x79A54A61D144198, 4, 2000, "20.00"},
      {"Aquamarine", 0x79A54A61C68414D, 55, 2154, "21.54"},
      {"Cinnabar", 0x9A818370AEDA3B1, 3, 66900, "669.00"},
      {"Quartz Powder", 0x79A54A61BA8D976, 126, 149, "1.49"},
      {"Silicone Gel", 0x79A54A61FA7BC4C, 60, 500, "5.00"},
      {"Microchip", 0x8F8AAD9498F84BA, 330, 500, "5.00"},
      {"Carbonic Fertilizer", 0x9AFFFC2444A436A, 60, 2000, "20.00"},
      {"Small Fuel Generator", 0x80F9F2A4CA73382, 1, 280000, "2800.00"},
      {"Concrete", 0x8D3B3AA11ED2A7F, 151, 106, "1.06"},
      {"\"Grasshopper\" Thruster", 0x79A54A6246C2C23, 2, 300000, "3000.00"},
  };

  Lines expected{"visibleValuePatternScan patterns=30 regions=1 bytes=262144"};
  for (const auto& row : rows) {
    const auto expect_pattern = [&](std::string_view kind, const std::string& numbers) {
      add_line(expected, "  pattern label={0}:{1}{2} kind={0} target={1} hits=1 sampleLimit=64",
               kind, row.name, numbers);
      leave_gap();
    };

    expect_pattern("guid64", "");
    const Address traded = item(world, row.guid);
    add_line(expected,
             "    hit={0} itemCandidate={1} itemClass=st.Item guid64=0x{2:X} "
             "ownerBackscan=[+0x8 st.Item@{1}]",
             traded + 0x08, traded, row.guid);

    // This hit is not aligned, and so neither are the places where its owner is sought.
    expect_pattern("orderPair", format(":{}:{}", row.quantity, row.cents));
    const Address order = market_order(world, {-7, row.quantity, row.cents});
    add_line(expected,
             "    hit={} orderCandidate={} class=st.MarketOrder uid=-7 qty={} unitPriceCents={} "
             "ownerBackscan=[]",
             order + 0x0C, order, row.quantity, row.cents);

    expect_pattern("marketItemPair", format(":{}:{}", row.cents, row.quantity));
    const Address listing = market_item(world, {traded, 9, 1.0 * row.cents, 1.0 * row.quantity});
    add_line(expected,
             "    hit={0} marketItemCandidate={1} class=st.MarketItem item={2} itemClass=st.Item "
             "guid64=0x{3:X} index=9 price={4} volume={5}.0000 "
             "ownerBackscan=[+0x18 st.MarketItem@{1}]",
             listing + 0x18, listing, traded, row.guid, row.price, row.quantity);
  }
  EXPECT_EQ(scan(), expected);
}

TEST_F(VisibleValues, CountsEveryHitButDescribesOnlyTheFirstTwelve) {
  const Address first = world.word(world.guid_array({0, fair_gemstone}) + 0x10);
  for (int i = 0; i < 99; ++i) item(world, fair_gemstone);

  EXPECT_EQ(scan().at(1),
            "  pattern label=guid64:Fair Gemstone kind=guid64 target=Fair Gemstone hits=100 "
            "sampleLimit=64");
  EXPECT_THAT(hit_lines(), SizeIs(12));
  EXPECT_EQ(hit_lines().at(0),
            format("    hit={} itemCandidate={} itemClass=- guid64=- ownerBackscan=[]", first + 8,
                   first));
}

TEST_F(VisibleValues, AHitTooLowToLieInAnObjectHasNoCandidate) {
  World lowest(memory, null);
  lowest.record(0x20,
                {{0x00, fair_gemstone}, {0x08, 4}, {0x0C, 2000}, {0x10, 2000.0}, {0x18, 4.0}});

  EXPECT_THAT(
      hit_lines(),
      ElementsAre(
          "    hit=0x0 itemCandidate=- itemClass=- guid64=- ownerBackscan=[]",
          "    hit=0x8 orderCandidate=- class=- uid=- qty=- unitPriceCents=- ownerBackscan=[]",
          "    hit=0x10 marketItemCandidate=- class=- item=- itemClass=- guid64=- index=- price=- "
          "volume=- ownerBackscan=[]"));
}

}  // namespace
}  // namespace voidharbor::test
