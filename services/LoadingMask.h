// LoadingMask: the full-screen blocker with a spinning icon and one line of text, one per process,
// kept across scenes. The ads show it ("ADS") while a full-screen ad runs; the network watch shows
// it ("NO INTERNET..") while the device is offline.
//
// What callers may rely on:
// - Instance(): the registered mask, else a copy of the template "LoadingMask/LoadingMask" (the
//   scenes are not searched). With no template: the error line "Find not found at
//   Resources/LoadingMask/LoadingMask" and nullptr; the next call tries again.
// - The first LoadingMask created registers itself and survives scene loads; a later one switches
//   its object off and destroys it at once.
// - While shown, mainUI covers the whole screen and takes every touch; the icon turns -8 degrees
//   about the depth axis each frame.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Zelk {

class LoadingMask : public platform::Component {
 public:
  static constexpr const char* kResourcePath = "LoadingMask/LoadingMask";
  static constexpr int kSortingOrder = 950;          // above every screen and the scene cover
  static constexpr float kDegreesPerFrame = -8;

  platform::Handle<platform::GameObject> mainUI;      // the blocking panel
  platform::Handle<platform::GameObject> loadingIcon; // turns while shown
  platform::Handle<platform::Text> contentText;       // the line of text, optional

  static LoadingMask* Instance();
  static bool Initialized();
  // Fills a template root with the mask's look: a canvas above the screens, a dark panel that
  // takes every touch ("LoadingMask/Main"), the icon and the text. The scenes register it under
  // kResourcePath (tests too).
  static void BuildTemplate(platform::GameObject& root);

  void SetContent(std::string_view message);
  void Show();
  void Show(std::string_view content);
  void Hide();
  bool IsShowing() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Zelk
