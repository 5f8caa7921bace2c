// The C++ runtime links the whole of its thread library in, with code to cancel threads and to set
// the clock that the add-on never runs. Some of the functions which that code imports can change
// another process, and a reader should be seen to import none. Defining their import slots here
// keeps them out of the import table.
#include <cstdlib>

extern "C" {
auto* __imp_ResumeThread = &std::abort;
auto* __imp_SetProcessAffinityMask = &std::abort;
auto* __imp_SetSystemTime = &std::abort;
auto* __imp_SetThreadContext = &std::abort;
auto* __imp_SetThreadPriority = &std::abort;
auto* __imp_SuspendThread = &std::abort;
}
