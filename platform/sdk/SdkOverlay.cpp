/*
 * Draws full-screen panels with a countdown and buttons, and banner strips, on one canvas that is
 * kept across scene loads. Other threads hand work over through RunOnMain; Update runs those jobs
 * first, then advances the countdowns and closes panels by itself when nothing is rendered. Open
 * builds a panel and returns its id, and a closing button and the headless path both end in
 * Finish, which reports to onClose. Banners live apart from panels, keyed by ad unit.
 */
#include "platform/sdk/SdkOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

RectTransform& RectOf(GameObject& o) {
  auto* rect = o.GetComponent<RectTransform>();
  return rect ? *rect : o.AddComponent<RectTransform>();
}

GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  RectOf(*o);
  return *o;
}

Text& Line(GameObject& parent, const std::string& name, const std::string& text, float y, float size) {
  GameObject& o = Child(parent, name);
  RectTransform& rect = RectOf(o);
  rect.SetAnchor({0.5f, 0.5f});
  rect.anchoredPosition = {0, y};
  // The box is 1.6 times the type size high: size 48 gets 76.8 units.
  rect.sizeDelta = {1000, size * 1.6f};
  auto& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  // Text takes no touches, so a press on a button's label reaches the button beneath it.
  t.raycastTarget = false;
  t.wrap = true;
  return t;
}

std::string Format(const std::string& pattern, int seconds) {
  std::string out = pattern;
  // Only the first "{0}" is replaced: "Wait {0}s" with 5 gives "Wait 5s". A pattern without it is
  // returned unchanged.
  auto at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(seconds));
  return out;
}

}  // namespace

std::shared_ptr<SdkOverlay::MainQueue> SdkOverlay::Queue() {
  static std::shared_ptr<MainQueue> queue = std::make_shared<MainQueue>();
  return queue;
}

SdkOverlay* SdkOverlay::Existing() { return instance_.get(); }

SdkOverlay* SdkOverlay::Ensure() {
  // instance_ is set in Awake, not here; while it holds, the same overlay is handed out again.
  if (instance_) return instance_.get();
  if (!Engine::HasCurrent()) return nullptr;
  GameObject* root = GameObject::Create("SdkOverlay");
  auto& canvas = root->AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  Object::DontDestroyOnLoad(*root);
  return &root->AddComponent<SdkOverlay>();
}

void SdkOverlay::RunOnMain(std::function<void()> job) {
  if (!job) return;
  // The job only waits here until an overlay's Update drains the queue; this call does not create
  // an overlay.
  auto queue = Queue();
  std::lock_guard<std::mutex> lock(queue->mutex);
  queue->jobs.push_back(std::move(job));
}

bool SdkOverlay::Headless() {
  // No engine, no renderer and a null render backend all count as headless: nobody can press a
  // button, so Update has to close the panels.
  if (!Engine::HasCurrent()) return true;
  Renderer* renderer = Engine::Current().GetSystem<Renderer>();
  return !renderer || dynamic_cast<NullRenderBackend*>(&renderer->backend()) != nullptr;
}

void SdkOverlay::Awake() { instance_ = this; }

void SdkOverlay::OnDestroy() {
  // An overlay that is no longer the current one must not clear the handle to its successor.
  if (instance_.get() == this) instance_.reset();
  // Jobs of a world that ends must not reach the next one.
  auto queue = Queue();
  std::lock_guard<std::mutex> lock(queue->mutex);
  queue->jobs.clear();
}

void SdkOverlay::Drain() {
  std::vector<std::function<void()>> jobs;
  {
    auto queue = Queue();
    std::lock_guard<std::mutex> lock(queue->mutex);
    // Jobs are taken out under the lock but run after it is released, so a job may call RunOnMain
    // itself without deadlock; what it adds waits for the next drain.
    jobs.swap(queue->jobs);
  }
  for (auto& job : jobs) Engine::SafeCall("SdkOverlay job", this, job);
}

int SdkOverlay::Open(PanelSpec spec) {
  Panel panel;
  panel.id = ++lastId_;
  panel.left = spec.countdown;
  // Without a countdown the panel is done from the start, and onClose reports it so even when it
  // is closed at once.
  panel.done = spec.countdown <= 0;
  panel.spec = std::move(spec);
  Build(panel);
  panels_.push_back(std::move(panel));
  return lastId_;
}

void SdkOverlay::Build(Panel& panel) {
  const PanelSpec& spec = panel.spec;
  GameObject& root = Child(gameObject(), spec.name);
  RectOf(root).Stretch();
  // The cover: opaque enough to hide the game, and the topmost target for every touch.
  auto& cover = root.AddComponent<Image>();
  cover.color = Color(0.05f, 0.06f, 0.09f, 1);
  cover.raycastTarget = true;
  Line(root, "Title", spec.title, 420, 72);
  float y = 260;
  // Lines step down by 90 from 260: three lines sit at 260, 170 and 80, which leaves y at -10 and
  // puts the countdown at -50.
  for (size_t i = 0; i < spec.lines.size(); ++i, y -= 90)
    Line(root, "Line" + std::to_string(i), spec.lines[i], y, 48);
  if (spec.countdown > 0)
    panel.countdown = &Line(root, "Countdown", Format(spec.countdownText, static_cast<int>(std::ceil(spec.countdown))),
                            y - 40, 56);
  // Centres the row of buttons, 420 apart: two stand at -210 and 210, three at -420, 0 and 420.
  // The count becomes a float before the subtraction, so an empty list cannot wrap around.
  float x = -(static_cast<float>(spec.buttons.size()) - 1) * 210;
  const int id = panel.id;
  for (const Button& b : spec.buttons) {
    GameObject& o = Child(root, b.name);
    RectTransform& rect = RectOf(o);
    rect.SetAnchor({0.5f, 0.5f});
    rect.anchoredPosition = {x, -520};
    rect.sizeDelta = {380, 150};
    auto& image = o.AddComponent<Image>();
    image.color = Color(0.2f, 0.55f, 0.95f, 1);
    auto& button = o.AddComponent<platform::Button>();
    // The listener keeps copies and the panel's id, not references, because Open moves the panel
    // into panels_ after Build returns.
    const std::string name = b.name;
    const bool closes = b.closes;
    button.onClick.AddListener([this, id, name, closes] {
      if (closes) {
        Close(id, name);
        return;
      }
      for (Panel& p : panels_)
        if (p.id == id && p.spec.onButton) p.spec.onButton(name);
    });
    // A long label gets a smaller type so that it stays inside its button.
    const float labelSize = std::min(52.f, 560.f / static_cast<float>(std::max<size_t>(1, b.label.size())));
    // Labels of up to 10 bytes keep size 52 (560 / 10 = 56, capped); 14 bytes get 40. The minimum
    // length of 1 avoids dividing by zero for an empty label.
    Line(o, "Label", b.label, 0, labelSize);
    x += 420;
  }
  panel.root = &root;
}

bool SdkOverlay::IsOpen(int id) const {
  for (const Panel& p : panels_)
    if (p.id == id) return true;
  return false;
}

void SdkOverlay::Close(int id, const std::string& button) { Finish(id, button); }

void SdkOverlay::Finish(int id, const std::string& button) {
  for (size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].id != id) continue;
    // The panel leaves the list before onClose runs, so the callback already sees it as closed and
    // may open another. A second Finish for the same id finds nothing, which keeps onClose to one
    // call per panel.
    Panel panel = std::move(panels_[i]);
    panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(i));
    if (panel.root) {
      panel.root->SetActive(false);
      Object::Destroy(panel.root.get());
    }
    if (panel.spec.onClose) panel.spec.onClose(button, panel.done);
    return;
  }
}

void SdkOverlay::Update() {
  Drain();
  // Unscaled time keeps the countdown running while the game is frozen at time scale 0.
  const float dt = Time::unscaledDeltaTime();
  const bool headless = Headless();
  // Ids are collected first and finished after the loop, because Finish erases from panels_ and
  // its callback may add to it.
  std::vector<std::pair<int, std::string>> closing;
  for (Panel& p : panels_) {
    if (!p.done) {
      p.left -= dt;
      if (p.left <= 0) {
        p.left = 0;
        p.done = true;
      }
      // Rounding up shows 1 while 0.2 seconds remain; 0 appears only at the end, and only if there
      // is no doneText.
      if (p.countdown)
        p.countdown->text = p.done && !p.spec.doneText.empty()
                                ? p.spec.doneText
                                : Format(p.spec.countdownText, static_cast<int>(std::ceil(p.left)));
    }
    // A close-at-once panel waits until an earlier pass has cleared firstFrame, countdown or not.
    // Others close in the pass that finds them done.
    if (headless && ((p.spec.headlessCloseAtOnce && !p.firstFrame) || (!p.spec.headlessCloseAtOnce && p.done)))
      closing.emplace_back(p.id, p.spec.headlessButton);
    p.firstFrame = false;
  }
  for (auto& [id, button] : closing) Finish(id, button);
}

void SdkOverlay::SetBanner(const std::string& key, float heightPx, bool bottom, const std::string& label) {
  // Setting a key again replaces its strip, so there is at most one per key.
  RemoveBanner(key);
  // Ad-unit ids hold slashes, which would read as a path in a widget name.
  std::string name = "Banner_" + key;
  std::replace(name.begin(), name.end(), '/', '.');
  GameObject& root = Child(gameObject(), name);
  root.transform().SetAsFirstSibling();  // under every full-screen panel, as a phone's ad covers its banner
  RectTransform& rect = RectOf(root);
  const Canvas* canvas = GetComponent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  // Turns pixels into canvas units: 150 pixels at scale factor 1.5 give 100. A scale of 0 or less
  // is treated as 1.
  const float height = heightPx / (scale > 0 ? scale : 1);
  // Both anchors lie on the same screen edge and span its full width, so sizeDelta needs only a
  // height; the pivot on that edge makes the strip grow inwards.
  rect.anchorMin = {0, bottom ? 0.f : 1.f};
  rect.anchorMax = {1, bottom ? 0.f : 1.f};
  rect.pivot = {0.5f, bottom ? 0.f : 1.f};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, height};
  auto& image = root.AddComponent<Image>();
  image.color = Color(0.98f, 0.86f, 0.25f, 1);
  Text& text = Line(root, "Label", label, 0, std::min(40.f, height * 0.5f));
  text.color = Color(0.1f, 0.1f, 0.1f, 1);
  strips_[key].root = &root;
}

void SdkOverlay::RemoveBanner(const std::string& key) {
  auto it = strips_.find(key);
  if (it == strips_.end()) return;
  // The strip's object may already be gone; the entry is erased either way.
  if (it->second.root) {
    it->second.root->SetActive(false);
    Object::Destroy(it->second.root.get());
  }
  strips_.erase(it);
}

std::vector<std::string> SdkOverlay::bannerKeys() const {
  std::vector<std::string> keys;
  // These are the keys as given to SetBanner, slashes included, not the widget names.
  for (const auto& [key, strip] : strips_) keys.push_back(key);
  return keys;
}

}  // namespace platform
