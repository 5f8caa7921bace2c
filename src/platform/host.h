// The program that loaded the add-on.
#pragma once

namespace voidharbor {

using HostFunction = void (*)();

// A function that the host's executable exports, whatever that executable is called; or null.
HostFunction find_host_function(const char* name);

// Node.js unloads an add-on with the last worker thread that uses it. The attachment to the game
// belongs to the whole process, and would be lost with its handle still open.
void stay_loaded();

}  // namespace voidharbor
