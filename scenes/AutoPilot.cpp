// How the autopilot judges a lane: every interactable ahead is seen through its trigger box (what
// the plane would meet), given a worth (positive for what is good to take, strongly negative for
// what hurts), and counted for a lane when the plane, steered towards that lane from where it is
// now, would pass inside the object's box. The drag closes `1 - smooth` of the gap per frame
// (DragMovementCtrl), so after t seconds the plane has covered 1 - 0.9^(60 t) of the way; the
// lane's x at an object is the plane's x moved that share of the way. Nearer objects weigh more.
// The choice is only ever a target x: the finger is then placed where the drag maps that x.
#include "scenes/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "gameplay/DragMovementCtrl.h"
#include "gameplay/EventDefine.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/RunStateTracker.h"
#include "gameplay/interactables/ATableCollectable.h"
#include "gameplay/interactables/Battery.h"
#include "gameplay/interactables/BatteryBreak.h"
#include "gameplay/interactables/BatteryTable.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/CoverObject.h"
#include "gameplay/interactables/DamageTable.h"
#include "gameplay/interactables/DoubleModelTable.h"
#include "gameplay/interactables/DroneTable.h"
#include "gameplay/interactables/FireRangeTable.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/Guard.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/GuardGunMoveable.h"
#include "gameplay/interactables/PunchingBag.h"
#include "gameplay/interactables/Saw.h"
#include "gameplay/interactables/Saw_Axix.h"
#include "gameplay/interactables/Trap.h"
#include "gameplay/interactables/WoodBroke.h"
#include "gameplay/interactables/YearTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ClassMemo.h"
#include "scenes/GameScenes.h"

namespace Brinehold::Skyvolt {

namespace {

constexpr float kHurt = -100;       // flying into a guard, saw, blade, bag, cover or barrier
constexpr float kGunLane = -6;      // riding in a shooting guard's line of fire
constexpr float kEaseKeep = 0.9f;   // share of the drag's gap left after one frame (1 - smooth)

using Seen = AutoPilot::Seen;  // gunLane: costs kGunLane anywhere in its x extent widened to a lane

// What an object is to the plane. Decided once per class (an object's class never changes), so
// judging an object is one table lookup and one read of its value.
enum class Kind : uint8_t {
  Ignored,  // shots, groups' markers, the goal, pillars, the end trigger
  FireRate, Damage, FireRange, Year, Day, Month, Money,
  DoubleModel, Drone, BatteryTable, Battery, BatteryBreak, Cash,
  ShootingGuard,  // hurts, and so does its line of fire, while it stands
  Defender,       // guards, covers, bags, barriers: hurt while they stand
  Hazard,         // traps, saws and blades: always hurt
};

Kind KindOf(AInteractable& o) {
  if (dynamic_cast<FireRateTable*>(&o)) return Kind::FireRate;
  if (dynamic_cast<DamageTable*>(&o)) return Kind::Damage;
  if (dynamic_cast<FireRangeTable*>(&o)) return Kind::FireRange;
  if (dynamic_cast<YearTable*>(&o)) return Kind::Year;
  if (dynamic_cast<DayTable*>(&o)) return Kind::Day;
  if (dynamic_cast<MonthTable*>(&o)) return Kind::Month;
  if (dynamic_cast<MoneyTable*>(&o)) return Kind::Money;
  if (dynamic_cast<DoubleModelTable*>(&o)) return Kind::DoubleModel;
  if (dynamic_cast<DroneTable*>(&o)) return Kind::Drone;
  if (dynamic_cast<BatteryTable*>(&o)) return Kind::BatteryTable;
  if (dynamic_cast<Battery*>(&o)) return Kind::Battery;
  if (dynamic_cast<BatteryBreak*>(&o)) return Kind::BatteryBreak;
  if (dynamic_cast<Cash*>(&o)) return Kind::Cash;
  if (dynamic_cast<GuardGun*>(&o) || dynamic_cast<GuardGunMoveable*>(&o)) return Kind::ShootingGuard;
  if (dynamic_cast<Guard*>(&o) || dynamic_cast<CoverObject*>(&o) || dynamic_cast<PunchingBag*>(&o) ||
      dynamic_cast<WoodBroke*>(&o))
    return Kind::Defender;
  if (dynamic_cast<Trap*>(&o) || dynamic_cast<Saw*>(&o) || dynamic_cast<Saw_Axix*>(&o)) return Kind::Hazard;
  return Kind::Ignored;
}

// The kind of `o`'s class, worked out the first time the class is met.
Kind CachedKind(AInteractable& o) {
  static ClassMemo<Kind> kinds;
  return kinds.Get(o, KindOf);
}

// The defender part of `o` (known to be one by its kind).
ADefender& AsDefender(AInteractable& o) { return *static_cast<ADefender*>(&o); }
float TableValue(AInteractable& o) { return AsDefender(o).Health(); }

// The worth of taking `o`, or nothing when it does not matter to the plane.
// `kind`: CachedKind(o).
std::optional<Seen> Judge(AInteractable& o, Kind kind) {
  Seen s;
  switch (kind) {
    case Kind::Ignored: return std::nullopt;
    case Kind::FireRate: s.worth = TableValue(o) * 4; break;
    case Kind::Damage: s.worth = TableValue(o) * 1.5f; break;
    case Kind::FireRange: s.worth = TableValue(o) * 0.3f; break;
    case Kind::Year: s.worth = TableValue(o) * 2; break;
    case Kind::Day: s.worth = TableValue(o) / 365 * 2; break;
    case Kind::Month: s.worth = TableValue(o) / 12 * 2; break;
    case Kind::Money: s.worth = TableValue(o) * 0.05f; break;
    case Kind::DoubleModel: s.worth = 15; break;
    case Kind::Drone: s.worth = 12; break;
    case Kind::BatteryTable: s.worth = static_cast<BatteryTable&>(o).MaskValue() <= 0 ? 10 : 0; break;
    case Kind::Battery:
    case Kind::BatteryBreak: s.worth = 1; break;
    case Kind::Cash: s.worth = 0.5f; break;
    case Kind::ShootingGuard:
      if (AsDefender(o).Health() <= 0) return std::nullopt;
      s.worth = kHurt;
      s.gunLane = true;
      break;
    case Kind::Defender:
      if (AsDefender(o).Health() <= 0) return std::nullopt;
      s.worth = kHurt;
      break;
    case Kind::Hazard: s.worth = kHurt; break;
  }
  return s;
}

}  // namespace

void AutoPilot::Awake() {
  using Zelk::EventDispatcherExtension;
  EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(
      this,
      [this](EventDefine::OnEndGame e) {
        if (record_.ended) return;
        record_.ended = true;
        record_.win = e.isWin;
        record_.endTime = platform::Time::timeAsDouble();
        if (auto* group = platform::Engine::Current().FindObjectOfType<MachineCollector>()) {
          record_.yearEnd = group->TotalYear();
          if (PlaneCtrl* plane = group->planes[0].get()) record_.modelEnd = plane->data.level;
        }
      },
      false);
  EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(
      this,
      [this] {
        if (record_.started) return;
        record_.started = true;
        if (auto* group = platform::Engine::Current().FindObjectOfType<MachineCollector>()) {
          record_.yearStart = group->TotalYear();
          if (PlaneCtrl* plane = group->planes[0].get()) record_.modelStart = plane->data.level;
        }
        record_.startTime = platform::Time::timeAsDouble();
      },
      false);
  EventDispatcherExtension::AddListener<EventDefine::OnGetHighScore>(
      this, [this](EventDefine::OnGetHighScore e) {
        if (!record_.pillarRow) record_.pillarRow = e.highScore;
      }, false);
  EventDispatcherExtension::AddListener<EventDefine::OnInitRewardModelUI>(
      this, [this] { record_.endTrigger = true; }, false);
}

void AutoPilot::Update() {
  ++frames_;
  auto* tracker = RunStateTracker::Instance();
  if (!tracker) return;
  const eRunState state = tracker->runState();
  if (startsRun && !record_.started && state == eRunState::Home && frames_ > startDelayFrames) {
    // As the play button does: the run starts from Home with whatever the plane group was built with.
    Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame{});
    return;
  }
  if (state == eRunState::Running) {
    if (platform::Time::timeAsDouble() >= nextDecision_) {
      nextDecision_ = platform::Time::timeAsDouble() + decisionInterval;
      ChooseLane();
    }
  } else if (state == eRunState::GoalStretch) {
    targetX_ = 0;
  }
  if (state == eRunState::Running || state == eRunState::GoalStretch) {
    Steer();
  } else if (state == eRunState::Ended && fingerDown_) {
    if (auto* input = platform::Engine::Current().GetSystem<platform::InputSystem>()) input->PointerUp(0, finger_);
    fingerDown_ = false;
  }
}

void AutoPilot::ChooseLane() {
  PlayerCtrl* player = Player();
  MachineCollector* group = Group();
  if (!player || !group) return;
  const glm::vec3 at = player->transform().position();
  float halfWidth = 0.5f;
  if (PlaneCtrl* plane = group->planes[0].get())
    if (platform::BoxCollider* box = plane->boxCollider.get()) {
      const platform::Bounds b = box->WorldBounds();
      halfWidth = std::max(0.1f, (b.max.x - b.min.x) * 0.5f);
    }
  const float speed = std::max(1.0f, GameSceneSettings::PlayerSpeed);

  std::vector<Seen>& ahead = ahead_;
  ahead.clear();
  for (AInteractable* o : AInteractable::All()) {
    // What the plane ignores is passed over before its collider is asked whether it is on.
    if (!o->gameObject().activeInHierarchy()) continue;
    const Kind kind = CachedKind(*o);
    if (kind == Kind::Ignored || !o->IsInteractEnable()) continue;
    std::optional<Seen> s = Judge(*o, kind);
    if (!s) continue;
    const platform::Bounds b = o->BoxCollider()->WorldBounds();
    if (b.max.z < at.z || b.min.z > at.z + lookAhead) continue;
    s->minX = b.min.x;
    s->maxX = b.max.x;
    s->z = b.min.z;
    ahead.push_back(*s);
  }
  // Summed in road order, whatever order the objects are listed in.
  std::sort(ahead.begin(), ahead.end(), [](const Seen& a, const Seen& b) {
    return a.z != b.z ? a.z < b.z : a.minX != b.minX ? a.minX < b.minX : a.worth < b.worth;
  });

  // How far the plane gets towards a lane before each object, and what the object adds to a lane
  // that meets it, depend on the object alone: worked out once per object, not once per lane.
  reach_.clear();
  for (const Seen& s : ahead) {
    const float dz = std::max(0.0f, s.z - at.z);
    const float weight = 1 / (1 + dz / 10);
    reach_.push_back({1 - std::pow(kEaseKeep, 60 * dz / speed), s.worth * weight, kGunLane * weight,
                      0.5f * (s.minX + s.maxX)});
  }

  float bestX = targetX_, bestScore = -1e30f;
  for (float lane = -laneLimit; lane <= laneLimit + 1e-3f; lane += laneStep) {
    float score = 0;
    for (std::size_t i = 0; i < ahead.size(); ++i) {
      const Seen& s = ahead[i];
      const Reach& r = reach_[i];
      const float x = at.x + (lane - at.x) * r.share;
      if (x + halfWidth > s.minX && x - halfWidth < s.maxX) score += r.gain;
      if (s.gunLane && std::abs(x - r.centre) < 1.5f) score += r.gunGain;
    }
    score -= 0.05f * std::abs(lane - targetX_);  // keep the lane when nothing better shows
    score -= 0.01f * std::abs(lane);             // and the middle of the road on a tie
    if (score > bestScore) {
      bestScore = score;
      bestX = lane;
    }
  }
  targetX_ = bestX;
}

PlayerCtrl* AutoPilot::Player() {
  if (!player_) player_ = platform::Engine::Current().FindObjectOfType<PlayerCtrl>();
  return player_.get();
}

MachineCollector* AutoPilot::Group() {
  if (!group_) group_ = platform::Engine::Current().FindObjectOfType<MachineCollector>();
  return group_.get();
}

void AutoPilot::Steer() {
  platform::Engine& engine = platform::Engine::Current();
  auto* input = engine.GetSystem<platform::InputSystem>();
  PlayerCtrl* player = Player();
  DragMovementCtrl* drag = player ? player->dragCtrl.get() : nullptr;
  if (!input || !drag) return;
  const float width = static_cast<float>(input->width());
  const float height = static_cast<float>(input->height());
  if (!fingerDown_) {
    finger_ = glm::vec2(width * 0.5f, height * 0.3f);
    input->PointerDown(0, finger_);
    fingerDown_ = true;
    return;
  }
  if (!drag->IsDragging()) return;  // the new drag begins with the next frame's touches
  const float x = drag->startTouch.x + (targetX_ - drag->startPos.x) * DragMovementCtrl::PixelsPerUnit * drag->scaleWidth;
  if (x < 0 || x > width) {
    // Off the screen's edge: lift the finger and put it down again in the middle, as a player would.
    input->PointerUp(0, finger_);
    fingerDown_ = false;
    return;
  }
  if (x != finger_.x) {
    finger_.x = x;
    input->PointerMove(0, finger_);
  }
}

}  // namespace Brinehold::Skyvolt
