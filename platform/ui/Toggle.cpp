/*
 * Switches toggles and, within a group, turns the others off when one goes on. Toggles are
 * registered while enabled; the group calls SetIsOn(false) on the others, which comes back into
 * Toggle::Set for each of them.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (auto& t : toggles_)
    if (t.get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // A copy, as value-changed listeners may register or unregister toggles during the loop.
  auto copy = toggles_;
  for (auto& t : copy)
    if (Toggle* other = t.get(); other && other != &toggle && other->isOn()) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  for (auto& t : toggles_)
    if (Toggle* x = t.get(); x && x != &toggle && x->isOn() && x->isActiveAndEnabled()) return true;
  return false;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& t : toggles_)
    if (Toggle* x = t.get(); x && x->isOn() && x->isActiveAndEnabled()) return x;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Lifted for the loop, else Toggle::Set would refuse to turn off the last one.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& t : copy)
    if (Toggle* x = t.get()) x->SetIsOn(false);
  allowSwitchOff = keep;
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    // Registered first: without allowSwitchOff, the others only go off if AnyOtherOn finds this
    // toggle in the list.
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
// Quiet for this toggle only: the toggles its group turns off still run their events.
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  // The last toggle on in a group that does not allow switching off stays on.
  if (!on && g && !g->allowSwitchOff && isActiveAndEnabled() && !g->AnyOtherOn(*this)) return;
  // Set before the group is told: the others ask AnyOtherOn, which must already see this one on.
  // Their events run before this toggle's own.
  isOn_ = on;
  ShowGraphic();
  if (on && g) g->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::Click() {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace platform
