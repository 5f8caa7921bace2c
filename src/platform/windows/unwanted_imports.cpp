// The C++ runtime links the whole of its thread library in, with code to cancel threads and to set
// the clock that the add-on never runs. Some of the functions which that code imports can change
// another process, and a reader should be seen to import none. Defining their import slots here
// keeps them out of the import table: those that are never called abort, and the one that is
// called does only what the library needs of it.
#include <windows.h>

#include <cstdlib>

namespace {

// The thread library duplicates the pseudo-handle of the calling thread, to learn a handle that
// other threads can use too. Opening that thread gives the same handle, and that is all that the
// library may do here.
BOOL WINAPI duplicate_own_thread_handle(HANDLE source_process, HANDLE source, HANDLE target_process,
                                        HANDLE* target, DWORD access, BOOL inherit, DWORD options) {
  const bool own_thread = source_process == GetCurrentProcess() && source == GetCurrentThread() &&
                          target_process == GetCurrentProcess() && target != nullptr;
  if (!own_thread || (options & DUPLICATE_CLOSE_SOURCE) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  *target = OpenThread((options & DUPLICATE_SAME_ACCESS) != 0 ? THREAD_ALL_ACCESS : access, inherit,
                       GetCurrentThreadId());
  return *target != nullptr;
}

}  // namespace

extern "C" {
auto* __imp_DuplicateHandle = &duplicate_own_thread_handle;
auto* __imp_ResumeThread = &std::abort;
auto* __imp_SetProcessAffinityMask = &std::abort;
auto* __imp_SetSystemTime = &std::abort;
auto* __imp_SetThreadContext = &std::abort;
auto* __imp_SetThreadPriority = &std::abort;
auto* __imp_SuspendThread = &std::abort;
}
