// ProgressionScreens: the screens that give a player reasons to come back, added to the game
// scene's interface once the screens of the run loop are built: the inventory and the plane
// information panel (screens' node), the mystery box (inside the won run's end-of-run screen), the
// item badge (inside the run summary), the item offer and unlock popups and the start-of-level
// offers (popups' node), and, with the development aids, the testers' level picker. Wires the screen
// controller's and the end-of-run screens' references to them.
#pragma once

namespace Brinehold::Skyvolt {

class UICtrl;

void BuildProgressionScreens(UICtrl& ctrl);

}  // namespace Brinehold::Skyvolt
