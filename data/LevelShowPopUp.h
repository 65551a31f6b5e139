// LevelShowPopUp: the levels at which the between-run pop-ups appear, compared with the player's
// "CurrentLevel" (1-based, already raised for the next run when checked after a run).
#pragma once

namespace Brinehold::Skyvolt {

class JsonFields;

class LevelShowPopUp {
 public:
  int levelShowMysteryBox = 3;          // mystery-box interval: offered at levels m+1, 2m+1, ...; must be > 0
  int levelActiveDroneOffer = 0;        // from this level on, the drone offer buttons show
  int levelActiveDoublePlaneOffer = 0;  // from this level on, the double-plane offer buttons show

  // True when the mystery box is offered after a run that left "CurrentLevel" at `currentLevel`:
  // currentLevel > m and (currentLevel - 1) is a multiple of m. Never with an interval of 0 or less.
  bool IsMysteryBoxLevel(int currentLevel) const;

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
