/*
 * Adds the later screens to an interface that already exists, reaching each place through the
 * controller's references and storing the new screens back in them. The three blocks are
 * independent: a missing node skips only what would be built under it. Nothing checks for screens
 * built earlier, so a second call would add a second set.
 */
#include "scenes/screens/ProgressionScreens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Toggle.h"
#include "scenes/screens/DebugLevelBuilder.h"
#include "scenes/screens/InventoryUIBuilder.h"
#include "scenes/screens/ItemOfferPopupBuilder.h"
#include "scenes/screens/ItemProgressionUIBuilder.h"
#include "scenes/screens/MysteryBoxUIBuilder.h"
#include "scenes/screens/OnStartPopupCtrlsBuilder.h"
#include "scenes/screens/PlaneInforUIBuilder.h"
#include "scenes/screens/UnlockItemPopupBuilder.h"
#include "screens/EndGameInfoUI.h"
#include "screens/EndGameUI.h"
#include "screens/ToggleController.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

void BuildProgressionScreens(UICtrl& ctrl) {
  if (platform::GameObject* screens = ctrl.UI.get()) {
    // The inventory is built before the plane panel so that the panel, a later sibling, lies above
    // it.
    ctrl.inventoryUI = &BuildInventoryUI(screens->transform()).gameObject();
    ctrl.planeInforUI = &BuildPlaneInforUI(screens->transform()).gameObject();
    // The tab bar's inventory tab waits for the inventory.
    if (platform::GameObject* tabs = ctrl.toggleGroup.get())
      if (ToggleController* bar = tabs->GetComponent<ToggleController>())
        if (platform::Toggle* tab = bar->inventoryToggle.get()) tab->gameObject().SetActive(true);
  }
  if (platform::GameObject* endScreen = ctrl.endGameUI.get()) {
    if (EndGameUI* endGame = endScreen->GetComponent<EndGameUI>()) {
      // Inside the end-of-run screen, so the cash counter above the screens stays in sight.
      endGame->mysteryBoxUI = &BuildMysteryBoxUI(endScreen->transform());
      if (EndGameInfoUI* info = endGame->endGameInfoUI.get()) {
        // The badge goes into the summary's framed body when that path exists, otherwise straight
        // under the summary itself.
        platform::Transform* body = info->transform().Find("MainFrame/Body");
        platform::Transform& at = body ? *body : info->transform();
        info->itemProgressionUI = &BuildItemProgressionUI(at).gameObject();
      }
    }
  }
  if (platform::GameObject* popups = ctrl.Popup.get()) {
    ctrl.itemOfferPopup = &BuildItemOfferPopup(popups->transform()).gameObject();
    ctrl.unlockItemPopup = &BuildUnlockItemPopup(popups->transform()).gameObject();
    // The callback outlives this function, so it keeps a handle and checks it at each call instead
    // of holding a bare reference.
    platform::Handle<OnStartPopupCtrls> offers(&BuildOnStartPopupCtrls(popups->transform()));
    // With the offers present, done is passed on to them and is theirs to call. If they are gone
    // it is called at once, so whoever waits for it is not left hanging; an empty done is skipped.
    ctrl.startOfferPopupCtrl = [offers](UICtrl::Callback done) {
      if (OnStartPopupCtrls* queue = offers.get())
        queue->ShowOfferStartGame(std::move(done));
      else if (done)
        done();
    };
    // Above the popups, outside what the screen controller closes.
    if (platform::Transform* safe = popups->transform().parent()) BuildDebugLevel(*safe);
  }
}

}  // namespace Brinehold::Skyvolt
