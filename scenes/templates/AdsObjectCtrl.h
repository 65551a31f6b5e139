// AdsObjectCtrl: a level object carrying an ad (the roadside native-ad board) that can be told to
// start running forward. Nothing in the game calls StartMove; level content binds it.
// (It lives with the templates because it drives the gameplay's forward runner, which the ad layer
// below the gameplay cannot see.)
#pragma once

#include "gameplay/RunFowardCtrl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class AdsObjectCtrl : public platform::Component {
 public:
  platform::Handle<RunFowardCtrl> runFowardCtrl;  // the object's forward runner

  void StartMove() {
    if (runFowardCtrl) runFowardCtrl->autoRun = true;
  }

 protected:
  void RemapReferences(const platform::CloneMap& map) override { runFowardCtrl = map.Remap(runFowardCtrl); }
};

}  // namespace Brinehold::Skyvolt
