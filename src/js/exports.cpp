/*
 * Puts the exported functions on the module's object, and hands the process-wide session slot to
 * the handlers that ask for it.
 */
#include "js/exports.h"

#include <cstring>
#include <optional>

#include "platform/host.h"

namespace voidharbor::js {
namespace {

void register_export(napi_env env, napi_value target, const Export& entry) {
  napi_value function;
  check(host().napi_create_function(env, entry.name, std::strlen(entry.name), entry.callback,
                                    nullptr, &function),
        "Failed to register function `{}`", entry.handler_name);
  check(host().napi_set_named_property(env, target, entry.name, function),
        "Failed to register export `{}`", entry.name);
}

}  // namespace

napi_value register_exports(napi_env env, napi_value target, std::span<const Export> exports) {
  // Without the full set of host functions the target goes back as it came, with no exports and no
  // error.
  if (!host().complete) return target;
  stay_loaded();

  guarded(env, [&] {
    // The host refuses all further work while an exception is pending, so the throw must wait.
    std::optional<CallError> first_failure;
    for (const Export& entry : exports) {
      try {
        register_export(env, target, entry);
      } catch (const CallError& error) {
        // Later failures are dropped. If the second and third of four exports fail, the first and
        // fourth are set and the error of the second is thrown.
        if (!first_failure) first_failure = error;
      }
    }
    if (first_failure) throw *first_failure;
    return target;
  });
  // The target is returned even when an error was thrown, so the result of `guarded` is not
  // needed.
  return target;
}

SessionSlot& detail::context(As<SessionSlot>) {
  SessionSlot& slot = process_wide_session();
  // This is tested before the handler runs, so the error comes before the handler can try to take
  // the lock.
  if (slot.held_by_this_thread()) {
    throw CallError{napi_generic_failure,
                    "a scan is in progress; call again when scanSnapshot has returned"};
  }
  return slot;
}

}  // namespace voidharbor::js
