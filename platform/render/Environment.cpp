/*
 * OnEnable and OnDisable keep a shared list up to date, and current() answers with its front item.
 */
#include "platform/render/Environment.h"

#include "platform/render/EnabledList.h"

namespace platform {

Environment* Environment::current() {
  auto items = EnabledList<Environment>::Items();
  // The empty check comes first because front() needs an item.
  return items.empty() ? nullptr : items.front();
}
void Environment::OnEnable() { EnabledList<Environment>::Add(this); }
void Environment::OnDisable() { EnabledList<Environment>::Remove(this); }

}  // namespace platform
