/*
 * Runs the render components through real engine steps and checks what reaches a back-end that
 * keeps each frame's data, so no window is needed. The usual path is to build a RenderWorld, place
 * objects, step the engine, then read either the draw items of the last frame or the component's
 * own state. Objects are made by static calls that take no engine, so a test builds its world
 * before it makes any. One step is 1/60 s of game time, which is why many checks count frames just
 * short of a limit and then just past it. The default font path and the random seed are shared
 * beyond one world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/render/BeamEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Font.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

// The order of the members is the order of construction: the engine must exist before systems are
// added and objects created, and the back-end before the renderer that takes it.
struct RenderWorld {
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
  NullRenderBackend* backend = new NullRenderBackend();
  // The unique_ptr takes ownership of the back-end here. The raw pointer stays only for reading
  // frames and must not be deleted.
  Renderer& renderer = engine.AddSystem<Renderer>(std::unique_ptr<RenderBackend>(backend));
  GameObject* cameraObject = GameObject::Create("Main Camera");
  Camera& camera = cameraObject->AddComponent<Camera>();

  RenderWorld() {
    input.SetScreenSize(540, 960);
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});   // looking along +z at the origin
  }
  // Steps exactly one frame, so calling it also moves animations, particles and trails on by 1/60
  // s. The result refers to the back-end's record, so take what you need from it before stepping
  // again.
  const FrameData& Frame() {
    engine.StepFrames(1);
    return backend->lastFrame();
  }
  // Items of the 3D pass drawn by `object`.
  std::vector<DrawItem> ItemsOf(GameObject* object) {
    // Returns copies, which stay valid after later frames. It does not step the engine: it reads
    // whatever frame came last, and gives an empty list when that frame has no pass.
    std::vector<DrawItem> out;
    const FrameData& f = backend->lastFrame();
    if (f.passes.empty()) return out;
    for (const auto& i : f.passes[0].items)
      if (i.objectId == object->GetInstanceID()) out.push_back(i);
    return out;
  }
};

TEST(Renderer, DrawsWhatTheMainCameraSeesOnly) {
  RenderWorld w;
  auto& seen = ModelBuilder::CreatePrimitive("Seen", PrimitiveShape::Box, Color::Red());
  auto& hiddenLayer = ModelBuilder::CreatePrimitive("OtherLayer", PrimitiveShape::Box, Color::Red());
  hiddenLayer.SetLayer(5);
  auto& inactive = ModelBuilder::CreatePrimitive("Inactive", PrimitiveShape::Box, Color::Red());
  inactive.SetActive(false);
  auto& disabled = ModelBuilder::CreatePrimitive("Disabled", PrimitiveShape::Sphere, Color::Red());
  disabled.GetComponent<MeshRenderer>()->SetEnabled(false);
  auto& behind = ModelBuilder::CreatePrimitive("Behind", PrimitiveShape::Box, Color::Red());
  behind.transform().SetPosition({0, 0, -30});
  // Clears bit 5 and leaves the other 31 set, so only objects on layer 5 drop out of this camera's
  // view.
  w.camera.cullingMask = ~(1u << 5);
  w.Frame();
  EXPECT_EQ(w.ItemsOf(&seen).size(), 1u);
  EXPECT_TRUE(w.ItemsOf(&hiddenLayer).empty());
  EXPECT_TRUE(w.ItemsOf(&inactive).empty());
  EXPECT_TRUE(w.ItemsOf(&disabled).empty());
  EXPECT_TRUE(w.ItemsOf(&behind).empty());
  // Four objects are missing from the frame, yet the count is 1: being left out does not by itself
  // make an object count as culled.
  EXPECT_EQ(w.renderer.stats().culled, 1u);
  EXPECT_EQ(w.backend->lastFrame().clearColor, w.camera.backgroundColor.vec4());
  // Without a camera nothing of the world is drawn.
  w.cameraObject->SetActive(false);
  w.Frame();
  EXPECT_TRUE(w.backend->lastFrame().passes.empty());
}

TEST(Renderer, BlendedItemsFollowOpaqueOnesFarToNearAndTextsComeLast) {
  RenderWorld w;
  auto& text = GameObject::Create("Label")->AddComponent<TextMesh>();
  text.text = "+5";
  auto& nearGlass = ModelBuilder::CreatePrimitive("Near", PrimitiveShape::Box, Color(1, 1, 1, 0.5f));
  nearGlass.transform().SetPosition({0, 0, 0});
  auto& farGlass = ModelBuilder::CreatePrimitive("Far", PrimitiveShape::Box, Color(1, 1, 1, 0.5f));
  farGlass.transform().SetPosition({0, 0, 20});
  // The solid box is made last and the text first, so an order that merely followed creation could
  // not pass. From the camera at z = -10 the far glass is 30 away and the near one 10.
  auto& solid = ModelBuilder::CreatePrimitive("Solid", PrimitiveShape::Box, Color::Blue());
  const FrameData& f = w.Frame();
  ASSERT_EQ(f.passes.size(), 1u);
  std::vector<uint64_t> order;
  for (const auto& i : f.passes[0].items) order.push_back(i.objectId);
  std::vector<uint64_t> expected = {solid.GetInstanceID(), farGlass.GetInstanceID(), nearGlass.GetInstanceID(),
                                    text.gameObject().GetInstanceID()};
  EXPECT_EQ(order, expected);
  const DrawItem& t = f.passes[0].items.back();
  EXPECT_EQ(t.kind, DrawKind::Text);
  EXPECT_FALSE(t.depthTest);   // always readable
  // Two characters, each a quad of two triangles: 2 * 6 = 12 vertices.
  EXPECT_EQ(t.vertexCount, 12u);
}

TEST(MeshRenderer, CopiesOwnTheirMaterialsAndPassTheFillAmount) {
  RenderWorld w;
  GameObject& tpl = w.engine.CreateTemplate("Gauge");
  auto& mr = tpl.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveShape::Cylinder), Color::Green());
  // Set on the template before it is copied, so the copies must bring the value along. The draw
  // item of `a` shows it later as its fill amount.
  mr.material().SetFloat("_FillAmount", 0.25f);
  GameObject* a = Object::Instantiate(tpl);
  GameObject* b = Object::Instantiate(tpl);
  // Asking for material() in order to write must give this copy a material of its own, or the
  // change would show up in `b` and in the template as well.
  a->GetComponent<MeshRenderer>()->material().color = Color::Red();
  a->GetComponent<MeshRenderer>()->material().mainTextureOffset = {0, -2.5f};
  EXPECT_EQ(b->GetComponent<MeshRenderer>()->material().color, Color::Green());
  EXPECT_EQ(mr.material().color, Color::Green());
  w.Frame();
  auto items = w.ItemsOf(a);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
  EXPECT_EQ(items[0].offset, glm::vec2(0, -2.5f));
  EXPECT_EQ(items[0].color, Color::Red().vec4());
}

// Copies draw from their original's material until one side changes its own; every write must
// still reach only the renderer written, whichever side of a copy it is on and however deep.
TEST(MeshRenderer, AWriteOnEitherSideOfACopyReachesOnlyTheRendererWritten) {
  RenderWorld w;
  GameObject& tpl = w.engine.CreateTemplate("Post");
  tpl.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveShape::Box), Color::Green());
  auto mr = [](GameObject* o) { return o->GetComponent<MeshRenderer>(); };
  GameObject* a = Object::Instantiate(tpl);
  GameObject* b = Object::Instantiate(tpl);
  GameObject* aa = Object::Instantiate(*a);   // a copy of a copy, made before anyone wrote
  w.Frame();
  EXPECT_EQ(w.ItemsOf(aa).at(0).color, Color::Green().vec4()) << "an unwritten copy draws the original's look";

  struct Case {
    const char* what;
    GameObject* written;
  };
  // The template is written first, while all three copies are still unwritten. That is the case
  // where a change to the original could leak into objects that draw from it.
  const Case cases[] = {{"the template after its copies were made", &tpl},
                        {"a copy", a},
                        {"a copy of a copy", aa},
                        {"a second copy", b}};
  // What each renderer should look like at this point. A write changes one entry, and the loop
  // below then checks all four objects against the map.
  std::map<GameObject*, Color> expected = {{&tpl, Color::Green()}, {a, Color::Green()}, {b, Color::Green()},
                                           {aa, Color::Green()}};
  float shade = 0.1f;
  for (const Case& c : cases) {
    // The four rounds give red 0.1, 0.3, 0.5 and 0.7 with blue 0.9, 0.7, 0.5 and 0.3. No two are
    // alike and none is green, so a leaked write is visible and can be traced to its round.
    const Color colour(shade, 0.5f, 1 - shade);
    shade += 0.2f;
    mr(c.written)->material().color = colour;
    mr(c.written)->material().SetFloat("_FillAmount", shade);
    expected[c.written] = colour;
    for (const auto& [object, want] : expected) {
      ASSERT_NE(mr(object)->sharedMaterial(), nullptr);
      EXPECT_EQ(mr(object)->sharedMaterial()->color, want) << "after writing " << c.what << ", " << object->name();
      // The template starts without this property, so having it marks a renderer as written. A
      // wanted colour other than green means that an earlier round, or this one, wrote to that
      // object.
      EXPECT_EQ(mr(object)->sharedMaterial()->HasProperty("_FillAmount"), object == c.written || want != Color::Green())
          << "after writing " << c.what << ", " << object->name();
    }
  }
  // The checks above looked at the materials. This frame shows that the three copies are also
  // drawn with them.
  w.Frame();
  for (GameObject* o : {a, b, aa}) EXPECT_EQ(w.ItemsOf(o).at(0).color, expected[o].vec4()) << o->name();
}

// Renderers that share their materials on purpose keep sharing them, also when the one copied was
// itself a copy still drawing from its own original, and when a private copy is taken from them.
TEST(MeshRenderer, SharedMaterialsStayShared) {
  RenderWorld w;
  GameObject& tpl = w.engine.CreateTemplate("Lamp");
  tpl.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveShape::Box), Color::Blue());
  auto mr = [](GameObject* o) { return o->GetComponent<MeshRenderer>(); };
  GameObject* a = Object::Instantiate(tpl);   // still draws from the template's material
  // Must be set before the next Instantiate, since it decides whether the copy made there shares
  // this renderer's material or gets its own.
  mr(a)->sharedMaterials = true;
  GameObject* twin = Object::Instantiate(*a);
  mr(twin)->material().color = Color::Red();
  EXPECT_EQ(mr(a)->sharedMaterial()->color, Color::Red()) << "a twin's change reaches its sharer";
  EXPECT_EQ(mr(&tpl)->sharedMaterial()->color, Color::Blue()) << "but not the template the sharer was copied from";
  mr(a)->material().color = Color::Green();
  EXPECT_EQ(mr(twin)->sharedMaterial()->color, Color::Green());

  // Changes only how later copies are made. `a` and `twin` already share one material and go on
  // doing so.
  mr(a)->sharedMaterials = false;
  GameObject* own = Object::Instantiate(*a);
  // Written after `own` was copied: `twin` must turn white along with `a`, while `own` stays
  // green.
  mr(a)->material().color = Color::White();
  EXPECT_EQ(mr(twin)->sharedMaterial()->color, Color::White()) << "the sharers still share after a private copy";
  EXPECT_EQ(mr(own)->sharedMaterial()->color, Color::Green()) << "the private copy keeps the look it was copied with";
  // The other direction: a write to the private copy must not reach back to the sharers.
  mr(own)->material().color = Color::Red();
  EXPECT_EQ(mr(a)->sharedMaterial()->color, Color::White());
}

TEST(Camera, MapsBetweenWorldAndViewport) {
  RenderWorld w;
  // Viewport x and y run from 0 to 1 across the screen, so a point straight ahead lands on 0.5,
  // 0.5. The z is the distance in front of the camera: from -10 to 0 is 10.
  glm::vec3 centre = w.camera.WorldToViewportPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  glm::vec3 right = w.camera.WorldToViewportPoint({1, 2, 0});
  EXPECT_GT(right.x, 0.5f);   // +x is right on screen, +y is up
  EXPECT_GT(right.y, 0.5f);
  // Goes back with the same depth of 10, the distance of the plane z = 0, and must give the point
  // (1, 2, 0) that it started from.
  glm::vec3 back = w.camera.ViewportToWorldPoint({right.x, right.y, 10});
  EXPECT_NEAR(back.x, 1, 1e-3);
  EXPECT_NEAR(back.y, 2, 1e-3);
  EXPECT_NEAR(back.z, 0, 1e-3);
  // The middle of the 540 x 960 screen, so the ray must run straight along the camera's view.
  Ray ray = w.camera.ScreenPointToRay({270, 480});
  EXPECT_NEAR(ray.direction.z, 1, 1e-4);
  EXPECT_EQ(Camera::main(), &w.camera);
}

// Adds a rig and two virtual cameras to the plain world. The base is constructed first, so the
// camera object is already there when the rig is attached to it.
struct RigWorld : RenderWorld {
  CameraRig& rig = cameraObject->AddComponent<CameraRig>();
  VirtualCamera* running;
  VirtualCamera* goal;
  RigWorld() {
    rig.blendTime = 1.0f;
    running = &Make("CamRunning", {0, 5, -10}, 60);
    goal = &Make("CamGoal", {10, 8, 50}, 40);
    // Leaves `running` as the only live camera at the start. Tests that need a switch or a contest
    // turn this one on themselves.
    goal->gameObject().SetActive(false);
  }
  // The object is created active, so the camera can be picked from the next step on. Its priority
  // stays at the default, which the priority test relies on.
  VirtualCamera& Make(const std::string& name, glm::vec3 at, float fov) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto& v = o->AddComponent<VirtualCamera>();
    v.fieldOfView = fov;
    return v;
  }
};

TEST(CameraRig, TakesTheFirstLiveCameraAtOnceAndBlendsOnASwitch) {
  RigWorld w;
  w.engine.StepFrames(1);
  EXPECT_EQ(w.rig.liveCamera(), w.running);
  EXPECT_EQ(w.cameraObject->transform().position(), glm::vec3(0, 5, -10));
  EXPECT_FALSE(w.rig.isBlending());

  // The goal trigger: running camera off, goal camera on.
  w.running->gameObject().SetActive(false);
  w.goal->gameObject().SetActive(true);
  w.engine.StepFrames(30);   // half-way
  EXPECT_TRUE(w.rig.isBlending());
  glm::vec3 mid = w.cameraObject->transform().position();
  EXPECT_NEAR(mid.x, 5, 0.3);
  EXPECT_GT(w.camera.fieldOfView, 40);
  EXPECT_LT(w.camera.fieldOfView, 60);
  // 30 + 29 = 59 frames are about 0.983 s of the 1 s blend, and the two steps that follow make 61
  // frames, about 1.017 s. Staying a frame clear of the limit on both sides keeps rounding in the
  // summed time from deciding the result.
  w.engine.StepFrames(29);   // just short of 1 second
  EXPECT_TRUE(w.rig.isBlending());
  EXPECT_NE(w.cameraObject->transform().position(), glm::vec3(10, 8, 50));
  w.engine.StepFrames(2);    // past it
  EXPECT_FALSE(w.rig.isBlending());
  // An exact comparison: the finished blend must set the goal's pose itself and not stop at a
  // value close to it.
  EXPECT_EQ(w.cameraObject->transform().position(), glm::vec3(10, 8, 50));
  EXPECT_FLOAT_EQ(w.camera.fieldOfView, 40);
}

TEST(CameraRig, HigherPriorityWinsAndSwitchToOverridesIt) {
  RigWorld w;
  w.goal->gameObject().SetActive(true);
  w.goal->priority = 5;
  w.engine.StepFrames(1);
  EXPECT_EQ(w.rig.liveCamera(), w.running);   // 10 beats 5
  // The second argument is the blend time for this switch and takes the place of the rig's own 1
  // s. With 0 the camera must be at the goal after a single step, although the goal still has the
  // lower priority.
  w.rig.SwitchTo(*w.goal, 0);
  w.engine.StepFrames(1);
  EXPECT_EQ(w.rig.liveCamera(), w.goal);
  EXPECT_EQ(w.cameraObject->transform().position(), glm::vec3(10, 8, 50));   // no blend asked
}

TEST(VirtualCamera, FollowsItsTargetAtItsOffsetAndLooksAtIt) {
  RigWorld w;
  auto* player = GameObject::Create("Player");
  w.running->follow = player;
  w.running->lookAt = player;
  w.running->followOffset = {0, 6, -10};
  // The offset is added to the target's position: (1, 0, 100) + (0, 6, -10) = (1, 6, 90). It
  // replaces the place the camera was created at. One step is enough because the first live camera
  // is taken without a blend.
  player->transform().SetPosition({1, 0, 100});
  w.engine.StepFrames(1);
  EXPECT_EQ(w.cameraObject->transform().position(), glm::vec3(1, 6, 90));
  // From (1, 6, 90) to the player is (0, -6, 10). A dot product of 1 between unit vectors means
  // that both point the same way.
  glm::vec3 f = w.cameraObject->transform().forward();
  EXPECT_NEAR(glm::dot(f, glm::normalize(glm::vec3(0, -6, 10))), 1, 1e-4);
}

TEST(Animator, BoolsAndTriggersSwitchStatesAndTimedMotionsReturn) {
  RenderWorld w;
  auto* guard = GameObject::Create("Guard");
  auto* body = GameObject::Create("Body", &guard->transform());
  auto& anim = guard->AddComponent<Animator>();
  // The state added first is the one the animator starts in, and the one a timed state returns to.
  anim.AddState("Idle", {MotionKind::None});
  anim.AddState("Run", {MotionKind::Run, 0.2f, 2});
  anim.AddState("MoveLeft", {MotionKind::Lean, 15, 1, 0.5f, {0, 0, 1}});
  // The second name is the state to enter and the third the parameter that is watched. The next
  // two lines use one bool both ways: true enters Run, false leads from Run back to Idle.
  anim.AddTransition({"", "Run", "Run", false, true});
  anim.AddTransition({"Run", "Idle", "Run", false, false});
  anim.AddTransition({"", "MoveLeft", "MoveLeft", true});
  w.engine.StepFrames(2);
  EXPECT_EQ(anim.currentState(), "Idle");
  // Set through the hash here and through the name below. Both must reach the same parameter, or
  // the guard would never leave Run.
  anim.SetBool(Animator::StringToHash("Run"), true);
  w.engine.StepFrames(10);
  EXPECT_EQ(anim.currentState(), "Run");
  EXPECT_NE(body->transform().localPosition(), glm::vec3(0));   // the child bobs
  anim.SetBool("Run", false);
  w.engine.StepFrames(1);
  EXPECT_EQ(anim.currentState(), "Idle");
  // Leaving a state must take its offset off the child again, otherwise each run would leave the
  // body a little further from its place.
  EXPECT_NEAR(glm::length(body->transform().localPosition()), 0, 1e-5);   // back where it was

  // Counted in frames from here, the lean has lasted 1 + 27 = 28 frames (0.467 s) at the first
  // check and 31 frames (0.517 s) at the last, on either side of its 0.5 s.
  anim.SetTrigger("MoveLeft");
  w.engine.StepFrames(1);
  EXPECT_EQ(anim.currentState(), "MoveLeft");
  EXPECT_FALSE(anim.IsTriggerSet("MoveLeft"));   // used up
  w.engine.StepFrames(27);                       // 0.47 s: still leaning
  EXPECT_EQ(anim.currentState(), "MoveLeft");
  w.engine.StepFrames(3);                        // past 0.5 s: back to the first state
  EXPECT_EQ(anim.currentState(), "Idle");
}

TEST(Animator, MotionsAddToWhatTheGameDoesWithTheSameTransform) {
  RenderWorld w;
  auto* drone = GameObject::Create("Drone");
  auto& anim = drone->AddComponent<Animator>();
  anim.AddState("Hover", {MotionKind::Bob, 0.5f, 1});
  w.engine.StepFrames(5);
  // The position read here already contains the current bob, and the sum is written back with it.
  // The animator must therefore take away only the offset it added itself, which leaves exactly
  // (3, 0, 7) once it is switched off.
  drone->transform().SetLocalPosition(drone->transform().localPosition() + glm::vec3(3, 0, 7));   // the game moves it
  w.engine.StepFrames(7);
  anim.SetEnabled(false);
  EXPECT_NEAR(drone->transform().localPosition().x, 3, 1e-5);
  EXPECT_NEAR(drone->transform().localPosition().y, 0, 1e-5);
  EXPECT_NEAR(drone->transform().localPosition().z, 7, 1e-5);
}

TEST(ParticleSystem, ABurstFadesOutAfterItsLifetimeWithoutTouchingTheGameRandom) {
  RenderWorld w;
  auto* o = GameObject::Create("Sparks");
  // The object is off while the component is added, so playOnAwake can be cleared before the
  // object is switched on. Otherwise a burst could start before the test has set its values.
  o->SetActive(false);
  auto& ps = o->AddComponent<ParticleSystem>();
  ps.playOnAwake = false;
  o->SetActive(true);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.burstCount = 12;
  ps.startLifetime = 0.5f;
  Random::InitState(42);
  float expected = [] {
    RandomSource s(42);
    return s.value();
  }();
  // Seeds the shared generator again just before Play. If the burst drew even one number from it,
  // the next value would no longer be the first one of seed 42.
  Random::InitState(42);
  ps.Play();
  EXPECT_FLOAT_EQ(Random::value(), expected);
  EXPECT_EQ(ps.particleCount(), 12);
  w.Frame();
  auto items = w.ItemsOf(o);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, DrawKind::Particles);
  // Twelve particles of two triangles each, 72 vertices, gathered in a single item.
  EXPECT_EQ(items[0].vertexCount, 12u * 6);
  w.engine.StepFrames(27);   // 0.47 s
  EXPECT_EQ(ps.particleCount(), 12);
  w.engine.StepFrames(3);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  // Looping bursts again every `duration` until stopped.
  ps.loop = true;
  ps.duration = 0.25f;
  // 20 frames are 0.333 s: one burst at the start and one at 0.25 s. Particles live 0.5 s, so both
  // bursts are still there and 2 * 12 = 24 are counted.
  ps.Play();
  w.engine.StepFrames(20);
  EXPECT_EQ(ps.particleCount(), 24);
  ps.Stop();
  // 40 frames are 0.667 s, longer than any particle lives. A burst made after Stop, say at 0.75 s,
  // would still be visible now.
  w.engine.StepFrames(40);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST(TrailRenderer, KeepsTheRecentPathAndForgetsItOnClear) {
  RenderWorld w;
  auto* shot = GameObject::Create("Shot");
  auto& trail = shot->AddComponent<TrailRenderer>();
  trail.time = 0.2f;
  // Six frames take 0.1 s, half of the 0.2 s a point lives, so none has expired and every frame
  // has added one.
  for (int i = 0; i < 6; ++i) {
    shot->transform().SetPosition({0, 0, float(i)});
    w.engine.StepFrames(1);
  }
  EXPECT_EQ(trail.positionCount(), 6);
  EXPECT_EQ(w.ItemsOf(shot).size(), 1u);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
  // Standing still, the old points expire and no new ones are added.
  shot->transform().SetPosition({0, 0, 10});
  w.engine.StepFrames(30);
  // 30 frames are 0.5 s, well over a point's 0.2 s, yet one point remains: a trail at rest does
  // not run empty.
  EXPECT_EQ(trail.positionCount(), 1);
  auto& line = shot->AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {0, 0, 0});
  line.SetPosition(1, {0, 0, 5});
  w.Frame();
  // Trail and line sit on the same object and so carry the same object id, which is why ItemsOf
  // returns the items of both.
  EXPECT_EQ(w.ItemsOf(shot).size(), 2u);
}

// A point lives `time` seconds of game time from when it was added, in whatever order the clock
// went: after the clock is set back, a newer point may expire before an older one.
TEST(TrailRenderer, EachPointExpiresOnItsOwnTimeEvenWhenTheClockWentBack) {
  struct Case {
    const char* what;
    std::vector<double> times;  // game time of each frame (the shot moves a metre every frame)
    int count;                  // points after the last frame
  };
  // In the second case the clock ends at 10.2: the point from 5.0 is 5.2 s old and goes, while the
  // one from 10.0, though added earlier, is only 0.2 s old and stays. The ages nearest to the 0.3
  // s limit are 0.25 and 0.35, so rounding cannot change a count.
  const Case cases[] = {
      {"steady clock", {10.0, 10.1, 10.25, 10.35, 10.5}, 3},  // 10.25, 10.35, 10.5
      {"clock set back", {10.0, 5.0, 10.2}, 2},               // 5.0 goes first: 10.0, 10.2
      {"back, then on", {10.0, 5.0, 5.1, 10.25, 10.35}, 2},   // 10.25, 10.35
  };
  for (const Case& c : cases) {
    // A new world for each case, so that no points or clock time carry over from the one before.
    RenderWorld w;
    auto* shot = GameObject::Create("Shot");
    auto& trail = shot->AddComponent<TrailRenderer>();
    trail.time = 0.3f;
    for (size_t i = 0; i < c.times.size(); ++i) {
      shot->transform().SetPosition({0, 0, float(i)});
      // The step itself adds 1/60 s, so the clock is set that much early: for 10.0 it is put at
      // about 9.983.
      w.engine.clock().time = c.times[i] - double(1.0f / 60.0f);  // the frame lands on times[i]
      w.engine.StepFrames(1);
    }
    EXPECT_EQ(trail.positionCount(), c.count) << c.what;
  }
}

// No frame is stepped between the copy and the count, so the burst must happen within Instantiate,
// as the new object becomes active.
TEST(ParticleSystem, SwitchingItsObjectOnPlaysIt) {
  RenderWorld w;
  GameObject& tpl = w.engine.CreateTemplate("DeathVfx");
  tpl.AddComponent<ParticleSystem>().burstCount = 30;
  GameObject* vfx = Object::Instantiate(tpl);
  EXPECT_EQ(vfx->GetComponent<ParticleSystem>()->particleCount(), 30);
}

TEST(BeamEffect, ReachesItsTargetAndShowsOnlyWhilePlaying) {
  RenderWorld w;
  auto* gun = GameObject::Create("Gun");
  auto& beam = gun->AddComponent<BeamEffect>();
  EXPECT_TRUE(beam.isPlaying());
  // With no target the beam ends 10 units ahead of the gun, which stands at the origin. Once a
  // target is set, its position is used instead.
  EXPECT_EQ(beam.endPoint(), glm::vec3(0, 0, 10));
  auto* target = GameObject::Create("Target");
  target->transform().SetPosition({2, 0, 5});
  beam.target = target;
  EXPECT_EQ(beam.endPoint(), glm::vec3(2, 0, 5));
  w.Frame();
  auto items = w.ItemsOf(gun);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].vertexCount, 12u);   // glow and core
  beam.Stop();
  w.Frame();
  EXPECT_TRUE(w.ItemsOf(gun).empty());
}

TEST(PictureRegistry, HasEveryPictureTheDesignerDataNames) {
  std::ifstream in(std::string(SKYVOLT_SOURCE_DIR) + "/resources/GameData/GameData.json");
  ASSERT_TRUE(in) << "GameData.json not found";
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  std::set<std::string> names;
  // Searches the file as plain text, so a picture is found wherever it stands in the data. Names
  // with characters outside this set, such as a hyphen or a second slash, are not matched and
  // would go unchecked.
  std::regex icon("\"(Icons/[A-Za-z0-9_]+)\"");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), icon); it != std::sregex_iterator(); ++it) names.insert((*it)[1]);
  // Without this, a pattern that matched nothing would let the loop below pass with no picture
  // checked.
  ASSERT_FALSE(names.empty());
  for (const auto& n : names) {
    EXPECT_TRUE(HasPicture(n)) << n;
    auto sprite = PictureRegistry::Get(n);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->texture->GetPixel(64, 64).a, 0.0f) << n << " is blank in the middle";
  }
  EXPECT_FALSE(HasPicture("Icons/Nothing"));
  // Nothing here takes the name out again, so do not count on it being unknown in a test that runs
  // later in the same process.
  PictureRegistry::Register("Icons/Custom", Sprite::FromTexture(Texture::White()));
  EXPECT_TRUE(HasPicture("Icons/Custom"));
  auto all = PictureNames();
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST(Font, AMissingFontFileIsOneClearErrorAndTextsDrawNothing) {
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(Font::Load("/no/such/font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
  // Not a font, and a font cut short: refused before the TrueType reader can run off the end.
  EXPECT_EQ(Font::Load(std::string(SKYVOLT_SOURCE_DIR) + "/CMakeLists.txt"), nullptr);
  // A folder opens but reads nothing: not a font either.
  EXPECT_EQ(Font::Load(SKYVOLT_SOURCE_DIR), nullptr);
  // The macro is joined to the text by the compiler, so the build must define it as a string
  // literal.
  EXPECT_TRUE(log.Contains("not a TrueType font: " SKYVOLT_SOURCE_DIR));
  {
    std::ifstream full(Font::kDefaultPath, std::ios::binary);
    std::string head(4000, '\0');
    full.read(head.data(), head.size());
    std::string cut = std::string(SKYVOLT_BINARY_DIR) + "/cut-font.ttf";
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before Font::Load opens it. gcount() writes only the bytes that were really read.
    std::ofstream(cut, std::ios::binary).write(head.data(), full.gcount());
    EXPECT_EQ(Font::Load(cut), nullptr);
  }
  // The default path outlives this test. It is put back further down, and loading the font again
  // there shows that later tests can still draw text.
  std::string previous = Font::DefaultPath();
  Font::SetDefaultPath("/no/such/default.ttf");
  {
    RenderWorld w;
    auto& text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text.text = "42";
    w.Frame();
    EXPECT_TRUE(w.ItemsOf(&text.gameObject()).empty());
  }
  Font::SetDefaultPath(previous);
  ASSERT_NE(Font::Default(), nullptr);
  // Unknown and malformed characters draw as '?', new lines start new lines.
  TextLayout a, b;
  // These three bytes are one UTF-8 character, so they must give one quad and not three, and it
  // must use the same part of the font texture as '?'.
  Font::Default()->Layout("\xE2\x98\x83", TextAlignment::Left, a);
  Font::Default()->Layout("?", TextAlignment::Left, b);
  ASSERT_EQ(a.quads.size(), 1u);
  EXPECT_EQ(a.quads[0].uvMin, b.quads[0].uvMin);
  // Reuses `a`, which still holds the last layout: the line count has to start afresh, or it would
  // come to more than 2.
  Font::Default()->Layout("A\nBB", TextAlignment::Left, a);
  EXPECT_EQ(a.lines, 2);
}

TEST(Renderer, NullBackendScreenshotsAndPicturesFailWithAClearLine) {
  RenderWorld w;
  w.Frame();
  // Starts after the frame, so the lines found below come from the two refused calls and not from
  // drawing.
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(w.renderer.SaveScreenshot("/tmp/skyvolt-null.png"));
  EXPECT_TRUE(log.Contains("null renderer"));
  // Pictures of models need the GL renderer too; the vector icons stay in place.
  auto& box = ModelBuilder::CreatePrimitive("Box", PrimitiveShape::Box, Color::Red());
  EXPECT_EQ(w.renderer.RenderToTexture(box, 64), nullptr);
  EXPECT_TRUE(log.Contains("cannot draw a picture of Box"));
}

}  // namespace
