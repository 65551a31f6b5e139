// Cash pickups: a spinning green note with a gold coin; flying through it bursts it into sparks.
#include "gameplay/Rotator.h"
#include "gameplay/interactables/Cash.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/resources/Templates.h"
#include "platform/render/BlobShadow.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

void RegisterRoadPickupTemplates() {
  using glm::vec3;
  using platform::Color;
  using platform::GameObject;
  using platform::ModelBuilder;
  using platform::PrimitiveShape;
  platform::Templates::Register(kCashPath, [](GameObject& root) {
    root.SetLayer(kLayerRoad);
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.center = vec3(0, 0.5f, 0);
    // The box is larger than the 0.7 by 0.35 note, so a near miss still collects it. It sits on
    // the root, which keeps it still while the note spins.
    box.size = vec3(1.2f, 1.2f, 1.2f);
    auto& cash = root.AddComponent<Cash>();
    // The note and its coin form an object of their own, so the rotator turns only them and they
    // can be hidden together.
    GameObject* note = GameObject::Create("CashObj", &root.transform());
    // On the note, so it goes with the note when the note is taken.
    note->AddComponent<platform::BlobShadow>().size = glm::vec2(1.0f, 0.8f);
    note->AddComponent<Rotator>();
    ModelBuilder b(note->transform());
    b.Part("Note", PrimitiveShape::Box, vec3(0, 0.5f, 0), vec3(0.7f, 0.35f, 0.06f), Color::Hex(0x27ae60));
    // The coin is 0.04 thick and centred at z -0.05, so its back touches the note's face at -0.03
    // on the side the player approaches from.
    b.Part("Coin", PrimitiveShape::Cylinder, vec3(0, 0.5f, -0.05f), vec3(0.22f, 0.04f, 0.22f), Color::Yellow(),
           vec3(90, 0, 0));
    cash.cashObj = note;
    // The sparks hang on the root beside the note; as its children they would vanish together with
    // it.
    GameObject* blast = GameObject::Create("BlastEff", &root.transform());
    ModelBuilder sparks(blast->transform());
    for (int i = 0; i < 5; ++i)
      sparks.Part("Spark", PrimitiveShape::Sphere, vec3(-0.4f + 0.2f * i, 0.5f + 0.15f * (i % 2), 0), vec3(0.15f),
                  Color::Yellow());
    // Inactive from the start, or the sparks would already show around an untaken note.
    blast->SetActive(false);
    cash.blastEff = blast;
  });
}

}  // namespace Brinehold::Skyvolt
