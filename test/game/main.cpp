// The stand-in game: a process whose heap is made by the world builder.
//
//   stand_in_game [--low-heap] [--large] [--empty] [--filler <MiB>]
//
// It prints one line of JSON with the addresses of its objects. Then it reads the names of events,
// one on each line, answers each with "ok", and exits at the end of its input.
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "text/lines.h"
#include "text/strings.h"
#include "world/corruption.h"
#include "world/scene.h"

namespace voidharbor::test {
namespace {

class OwnHeap final : public Heap {
 public:
  std::span<std::byte> map(Address base, std::size_t size) override {
    void* const wanted = reinterpret_cast<void*>(base.value);
#ifdef _WIN32
    void* const mapped = VirtualAlloc(wanted, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    void* const mapped = mmap(wanted, size, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
#endif
    if (mapped != wanted) throw std::runtime_error(format("cannot map memory at {}", base));
    return {static_cast<std::byte*>(mapped), size};
  }
};

// Damages a few words at a time and restores them, for ever, as a running game's writes look to a
// reader that catches them halfway.
[[noreturn]] void rewrite_objects(World& world) {
  Corruptor corruptor(world, 1, [](Address) { return false; });
  while (true) {
    std::map<Address, Address> originals;
    while (originals.size() < 16) {
      const Address word = corruptor.pick_word();
      originals.try_emplace(word, world.word(word));
      corruptor.corrupt(word);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const auto& [word, original] : originals) world.put(word, original);
  }
}

void print_addresses(const Scene& scene) {
  Lines members;
  for (const auto& [name, address] : scene.addresses) {
    add_line(members, R"("{}": "{}")", name, address);
  }
  std::cout << '{' << join(members) << '}' << std::endl;
}

void play(const std::vector<std::string>& arguments) {
  const auto find = [&](std::string_view flag) { return std::ranges::find(arguments, flag); };
  const auto given = [&](std::string_view flag) { return find(flag) != arguments.end(); };

  OwnHeap heap;
  World world(heap, given("--low-heap") ? low_heap : high_heap);
  const SceneSize size = given("--large") ? SceneSize::large : SceneSize::small;
  Scene scene = given("--empty") ? Scene{} : build_scene(world, size);
  if (given("--filler")) add_filler(world, std::stoul(*std::next(find("--filler"))));
  scene.events["rewrite-objects"] = [&] { std::thread(rewrite_objects, std::ref(world)).detach(); };
  print_addresses(scene);

  for (std::string event; std::getline(std::cin, event);) {
    scene.events.at(event)();
    std::cout << "ok" << std::endl;
  }
}

}  // namespace
}  // namespace voidharbor::test

int main(int argc, char** argv) {
#ifndef _WIN32
  // Some kernels let only a parent read a process. The tests' workers and children must too.
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
#endif
  voidharbor::test::play({argv + 1, argv + argc});
}
