// Networker: whether a network is reachable, as the device reports it (mobile data or a local
// network; --network online/offline forces it). A reachability report, not a connection test.
// Safe from any thread.
#pragma once

namespace Zelk {

class Networker {
 public:
  static bool IsInternetAvaiable();
};

}  // namespace Zelk
