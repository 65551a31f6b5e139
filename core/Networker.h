// Networker: whether a network is reachable, as the device reports it (mobile data or a local
// network). A reachability report, not a connection test. Main thread.
#pragma once

namespace Zelk {

class Networker {
 public:
  static bool IsInternetAvaiable();
};

}  // namespace Zelk
