/*
 * Checks the dump of a menu's memory from +0x260 up to +0x620: raw words first, then an expansion
 * of those that look like pointers. An expansion decodes the target if it is a virtual object,
 * then lists its slots that have a class or a text, with a row preview for arrays. Most tests hang
 * one crafted object at +0x260 and compare what follows the raw part. What cannot be read is
 * expected as a dash or None and does not end the dump.
 */
#include "diagnostics/menu/field_window.h"

#include "support/fixtures.h"
#include "world/menu.h"

namespace voidharbor::test {
namespace {

class FieldWindow : public WorldTest {
 protected:
  // What follows the heading and the 120 raw fields.
  Lines expansions(Fields fields) {
    // (0x620 - 0x260) / 8 gives the 120 raw lines, and the heading makes 121.
    const Lines lines = dump_field_window(at(main_menu(world, fields)));
    return {lines.begin() + 121, lines.end()};
  }

  static std::string expand_line(Address target, std::string_view class_and_kind) {
    return format("expand field +0x260 ptr={} {}", target, class_and_kind);
  }

  // What is said of an array with these rows, from its length on.
  std::string preview(const Addresses& rows) {
    const Address array = world.array(rows);
    // Element 0 is the expand heading, so element 1 is the slot at +0x8 that holds the array.
    const std::string line = expansions({{0x260, world.record(0x80, {{0x08, array}})}}).at(1);
    const std::string start = format("  +0x8={} class=hl.types.ArrayObj ", array);
    EXPECT_THAT(line, StartsWith(start));
    return line.substr(start.size());
  }

  const Address text = world.type("String");
  const Address number = world.new_type(3, null);
};

TEST_F(FieldWindow, ExpandsThePointersAmongItsFields) {
  const Address panel = world.object("ui.Panel", 0x80);

  // 0x258 and 0x620 lie just outside the window. 0x2A is not taken for a pointer, but the unmapped
  // address is, and its expansion shows dashes.
  EXPECT_THAT(expansions({{0x258, panel},
                          {0x260, panel},
                          {0x268, Address{0x2A}},
                          {0x618, unmapped},
                          {0x620, panel}}),
              ElementsAre(expand_line(panel, "class=ui.Panel pointedTypeKind=11"),
                          "expand field +0x618 ptr=0x3FF00000000 class=- pointedTypeKind=-"));
}

TEST_F(FieldWindow, ShowsThoseOf16SlotsThatHaveAClassOrAPrintableText) {
  const Address title = world.string(" Play "), accented = world.string("Café");
  const Address classless = world.string("bare");
  // Clearing the type takes the class away but leaves the text, which is enough for a line.
  world.put(classless, null);
  // The sixteen slots end at 0x78, so the title at 0x80 is one too far. The record at 0x08 has
  // neither class nor text.
  const Address panel = world.record(0x88, {{0x00, title},
                                            {0x08, world.record(0x18)},
                                            {0x10, accented},
                                            {0x78, classless},
                                            {0x80, title}});

  // The panel's first word is a string object and not a type, so the kind that ends this heading
  // is left unchecked.
  EXPECT_THAT(expansions({{0x260, panel}}),
              ElementsAre(StartsWith(expand_line(panel, "class=-")),
                          format("  +0x0={} class=String string= Play ", title),
                          format("  +0x10={} class=String", accented),
                          format("  +0x78={} class=- string=bare", classless)));
}

TEST_F(FieldWindow, DecodesAVirtualObject) {
  const Address title = world.string("Orion"), rows = world.array({Address{0x2A}, null});
  const Address object = world.virtual_object({{"title", text, title},
                                               {"rows", number, rows},
                                               {"count", number, 7},
                                               {"lost", unmapped, 0}});
  const Address type = world.word(object), description = world.word(type + 0x08);
  // Field slots start at 0x18, so 0x30 belongs to "lost", which thereby has no storage and no raw
  // value. The words at 0x08 and 0x10 are printed as cachedValue and next.
  world.set(object, {{0x08, title}, {0x10, Address{0xB}}, {0x30, null}});
  world.put(description + 0x0C, 32);
  const auto place = [&](std::uint64_t offset) {
    return format("slot={} storage={}", object + offset, world.word(object + offset));
  };

  // The raw class and the array preview follow the stored value, not the declared type: rows is
  // declared with kind 3 and is still previewed. The last line comes from the ordinary slot
  // listing, which runs after the virtual part.
  EXPECT_EQ(
      expansions({{0x260, object}}),
      (Lines{
          expand_line(object, "class=- pointedTypeKind=15"),
          format("  virtual type={} kind=Some(15) virt={} cachedValue={} next=0xB", type,
                 description, title),
          format("  virtual meta fields={} nfields=Some(4) dataSize=Some(32) indexes={}",
                 world.word(description), world.word(description + 0x10)),
          format("    field[0] title type={} kind=Some(11) class=String {} raw={} rawClass=String "
                 "indexOff=Some(0) string=Orion",
                 text, place(0x18), title),
          format("    field[1] rows type={} kind=Some(3) class=- {} raw={} "
                 "rawClass=hl.types.ArrayObj indexOff=Some(8) arrayLen=2 rowPreview=0x2A; 0x0",
                 number, place(0x20), rows),
          format("    field[2] count type={} kind=Some(3) class=- {} raw=0x7 rawClass=- "
                 "indexOff=Some(16)",
                 number, place(0x28)),
          format("    field[3] lost type=0x3FF00000000 kind=None class=- slot={} storage=- raw=- "
                 "rawClass=- indexOff=Some(24)",
                 object + 0x30),
          format("  +0x8={} class=String string=Orion", title),
      }));
}

TEST_F(FieldWindow, SaysHowFarABrokenVirtualObjectCanBeRead) {
  const Address type = world.new_type(15, unmapped);
  const Address object = world.record(0x80, {{0x00, type}});
  const std::string heading = expand_line(object, "class=- pointedTypeKind=15");
  const std::string type_line = format("  virtual type={} kind=Some(15) ", type);

  EXPECT_THAT(expansions({{0x260, object}}),
              ElementsAre(heading, type_line + "virt=0x3FF00000000 cachedValue=0x0 next=0x0",
                          "  virtual meta fields=- nfields=None dataSize=None indexes=-",
                          "  virtual fields=<none decoded>"));

  // A null word prints as 0x0, an unreadable one as a dash. Without the address of the description
  // the meta line is left out.
  memory.fail_reads(type + 0x08);
  memory.fail_reads(object + 0x08, 16);
  EXPECT_THAT(expansions({{0x260, object}}),
              ElementsAre(heading, type_line + "virt=- cachedValue=- next=-",
                          "  virtual fields=<none decoded>"));

  // Low memory that is younger than the region table can be read, but is not plausible.
  world.put(object, World(memory, low_heap).new_type(15, null));
  // The heading still gets kind 15 through this address, while the virtual decoder refuses it.
  EXPECT_THAT(expansions({{0x260, object}}), ElementsAre(heading, "  virtual.type=<missing>"));
}

TEST_F(FieldWindow, PreviewsWhatEachRowWouldGiveAsARealm) {
  const Address plain = plain_realm(world, " eu-1 ", "Café");
  // 0x38 is the last of the eight slots listed under strings; 0x40 lies past them, yet the search
  // for a load reaches it.
  world.set(plain, {{0x38, "Last"}, {0x40, "red"}});
  const Address accented = world.string("Café");
  const Address dynamic = dynamic_object(world, {{load_hash, text, "green"},
                                                 {zone_hash, text, accented},
                                                 {meta_hash, number, plain},
                                                 {layout_hash, number, 7}});

  // The id is trimmed, but strings keep their spaces. A field prints as its text if that is
  // printable, else as address and class; the plain 7 counts as no value.
  EXPECT_EQ(
      preview({plain, dynamic, unmapped}),
      format("arrayLen=3 rowPreview="
             R"({0}:kind=11:id=Some("eu-1"):load=Some("red"):strings=[ eu-1 |Last]:vfields=[]; )"
             R"({1}:kind=16:id=None:load=Some("green"):strings=[])"
             ":vfields=[load=green|zone={2}:String|meta={0}:-|layout=<none>]; "
             "0x3FF00000000:kind=-:id=None:load=None:strings=[]:vfields=[]",
             plain, dynamic, accented));
}

TEST_F(FieldWindow, Previews13RowsOfAnArrayOfAtMost2000) {
  // A null row prints as 0x0, which makes the thirteen easy to count. One element more than 2000
  // turns the length into 0.
  EXPECT_EQ(preview(Addresses(2000)), "arrayLen=2000 rowPreview=" + join(Lines(13, "0x0"), "; "));
  EXPECT_EQ(preview(Addresses(2001)), "arrayLen=0 rowPreview=");
}

}  // namespace
}  // namespace voidharbor::test
