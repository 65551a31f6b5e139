// TableRules: the steps every upgrade table shares when the collector takes it (group check,
// fold-away and removal), kept in one place so that each table class holds only its own effect.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/render/TextMesh.h"

namespace Brinehold::Skyvolt {

class ADefenderGate;

namespace TableRules {

// The group check before a table's effect. False: the table gives nothing (it was taken already,
// or its group is spent). True: the table may give its value; its group (if any) is now spent and
// the other members are folding away.
bool ClaimFromGroup(ADefenderGate& table);
// After the effect: the step text hidden (when given), interaction off, the look folds, and the
// table removes itself 1 s later.
void FinishTaken(ADefenderGate& table, const platform::Handle<platform::TextMesh>& stepText);
// The step as designers write it: 5, -2, 0.5.
std::string StepText(float step);
// Width of the red outline of a negative step, in lines of its text.
constexpr float kStepOutlineWidth = 0.07f;
// Writes the step into `text` (when set); with `outlineNegative`, a negative step gets a red outline.
void ShowStep(const platform::Handle<platform::TextMesh>& text, float step, bool outlineNegative);
// A hit that changes nothing: impact sound, plain vibration, punch.
void ShakeOnly(ADefenderGate& table);
// Gate-up sound for a value of 0 or more, gate-down below 0.
void PlayGateSound(float value);

}  // namespace TableRules
}  // namespace Brinehold::Skyvolt
