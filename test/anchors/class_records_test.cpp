/*
 * Checks how the hits of a memory scan for a class name or a class description are turned into
 * description and type records, also when memory changed after the scan.
 */
#include "anchors/class_records.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using enum UnreadableSuperClass;

class ClassRecords : public WorldTest {
 protected:
  const Address name = world.name("ent.Ship");
  const Address description = world.record(0x20, {{0x10, name}});
  // A hit pairs the place of a word with the value the scan saw there; the description starts 0x10
  // before that place.
  const ScanHit name_ref{description + 0x10, name};
};

TEST_F(ClassRecords, ADescriptionHasNoSuperClassOrAPlausibleOne) {
  // The super class is judged by its value: unmapped passes although nothing can be read there,
  // while 7 does not.
  for (const auto& [super_class, sound] : {std::pair{null, true}, {unmapped, true}, {{7}, false}}) {
    world.put(description + 0x18, super_class);
    for (const UnreadableSuperClass rule : {refuse, accept}) {
      EXPECT_EQ(accept_name_ref(session(), name_ref, rule) == description, sound);
    }
  }

  // Only a failed read of the field makes the two rules differ.
  memory.fail_reads(description + 0x18);
  EXPECT_EQ(accept_name_ref(session(), name_ref, refuse), std::nullopt);
  EXPECT_EQ(accept_name_ref(session(), name_ref, accept), description);
}

TEST_F(ClassRecords, OnlyTypesOfClassInstancesCountEachOnce) {
  // The first word of a type is its kind: 11 is a class instance, 21 a struct.
  const Address instance_type = world.new_type(11, description);
  const Address struct_type = world.new_type(21, description);
  const ScanHit type_ref{instance_type + 0x08, description};

  EXPECT_THAT(
      type_records_among(session(), {type_ref, {struct_type + 0x08, description}, type_ref}),
      ElementsAre(instance_type));
}

TEST_F(ClassRecords, AWordThatChangedSinceTheScanIsRejected) {
  const Address type = world.new_type(11, description);
  world.put(description + 0x10, unmapped);
  world.put(type + 0x08, unmapped);

  EXPECT_EQ(accept_name_ref(session(), name_ref, accept), std::nullopt);
  EXPECT_EQ(accept_type_ref(session(), {type + 0x08, description}), std::nullopt);
}

}  // namespace
}  // namespace voidharbor::test
