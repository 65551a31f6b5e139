/*
 * Keeps a fixed table of the known configuration keys and looks names up in it, so that a caller
 * can walk the whole list or learn a key's kind from its name.
 */
#include "services/RemoteKeys.h"

#include <array>

namespace Zelk {
namespace {

using K = RemoteKeys::Kind;

// The size must equal the number of rows: too many rows do not compile, and too few leave entries
// with an empty name.
constexpr std::array<RemoteKeys::Key, 12> kKeys{{
    {RemoteKeys::LevelShowInter, K::Long, "game screen controller"},
    {RemoteKeys::AdLogEnable, K::Bool, "consent screen"},
    {RemoteKeys::AdTestEnable, K::Bool, "consent screen"},
    {RemoteKeys::BannerFirstDelay, K::Long, "ad settings"},
    {RemoteKeys::AdInterCapping, K::Long, "ad settings"},
    {RemoteKeys::AdInterAfterRewardCapping, K::Long, "ad settings"},
    {RemoteKeys::AdInterResume, K::Bool, "ad settings"},
    {RemoteKeys::AdAoaCapping, K::Long, "first ad network"},
    {RemoteKeys::AdAoaResume, K::Bool, "first ad network"},
    {RemoteKeys::BannerCollapsible, K::Bool, "first ad network's banner"},
    {RemoteKeys::RatingPopup, K::Bool, "rating popup"},
    {RemoteKeys::RatingLocation, K::Long, "rating popup"},
}};

}  // namespace

std::span<const RemoteKeys::Key> RemoteKeys::All() { return kKeys; }

// Scans the table for an exact, case-sensitive match. The pointer leads into the constant table,
// so it never dangles; an unknown name gives null.
const RemoteKeys::Key* RemoteKeys::Find(std::string_view name) {
  for (const Key& k : kKeys)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace Zelk
