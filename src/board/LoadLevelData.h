// The level controller: the hub through which the board's parts reach one another, and the owner of
// what happens to the whole board between two taps.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Template.h"
#include "specials/MyPowerUps.h"
#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

class ArrangeTiles;
class Borders;
class Button;
class CharacterSpineAnimation;
class CreateTiles;
class Destructions;
class DoorWithDiamond;
class IceGenerator;
class LevelCompleted;
class LevelScoreManager;
class OysterTile;
class PowerUps;
class RemoveMatchedTile;
class ResetGameMatrix;
class ScoreCalculatorScript;
class SetCanvasScaling;
class Tile;

struct ExplosionLists {
  std::vector<Ref<Tile>> explosionList;  // plain tiles that are to become cannons
  std::vector<Ref<Tile>> bombList;       // the specials already on the board
};

class LoadLevelData : public Component {
 public:
  static inline Ref<LoadLevelData> instance;

  static constexpr int kLastLevel = 360;

  // The hub (LoadLevelData.cpp).

  void SendFirebaseUpdate();
  // Starts play 0.5 s from now.
  void MenuState();
  // Goes on with five moves after they had run out.
  void ReplayGame();
  Routine SettingClickable();
  Routine SettingSpecialFalse();
  // Looks for groups afresh, previews included.
  void FindingMatchesAgain();
  // Glass still to break; broken glass that waits to be destroyed is not counted.
  int CheckNumberOfGlassTiles() const;
  void UpdateScore(ColorType kind);
  void createOysterList();
  void createDoorWithDiamondList();
  void DestructionSound();
  void AvtarIdleMood();
  void AvtarAngryMood();
  void AvtarSmileMood();

  // A timed effect keeps one of these for as long as the pieces must stay where they are.
  using Hold = std::shared_ptr<const void>;
  [[nodiscard]] Hold HoldBoard() const { return holds_; }
  bool EffectRunning() const { return holds_.use_count() > 1; }
  // An effect is running or the level is ending. Whatever the game state, the player can then
  // neither tap nor arm a power-up.
  bool Busy() const { return EffectRunning() || unsettled || winTaken_ || ranOut_; }
  bool WinTaken() const { return winTaken_; }
  // Hands the board back to the player after an effect, unless the level has ended meanwhile.
  void ResumePlay();

  // Gravity and refill (Gravity.cpp, Refill.cpp).

  // Pulls the pieces above an empty cell down, as far up as the first that stops a fall.
  void DropDownTiles(Cell cell);
  // Moves the two pieces above `cell` and its right neighbour down into them.
  void SwapDownToTop(Cell cell);
  // Fills every empty cell that is open to the top.
  void SpawningNewTiles();

  // The shuffle (Reshuffle.cpp).

  // Shuffles the plain tiles; at the start of a level they snap into place.
  void REshuffleNow(bool onstart);

  // The level's end (LevelEnd.cpp).

  // Decides between win, loss and playing on.
  void GameSituationController();
  void SkipLevelCompletion();
  void LevelCompleted();

  // The power-ups (specials/).

  void ReshuffleGame();
  void StartAnimation();
  Routine PowerUp();
  void DestroyPowerUp();
  void REshuffleNowForSlippers();
  void REshuffleForSlippers();
  void DeactiveBoosters();

  // Set by the scene.
  Ref<CreateTiles> createTiles;
  Ref<ArrangeTiles> arrangeTiles;
  Ref<RemoveMatchedTile> removeMatchedTiles;
  Ref<ResetGameMatrix> resetGameMatrix;
  Ref<Destructions> destruction;
  Ref<ScoreCalculatorScript> scoreCalculator;
  Ref<LevelScoreManager> scoreManager;
  Ref<IceGenerator> iceGenerator;
  Ref<Borders> borders;
  Ref<SetCanvasScaling> canvasScaling;
  Template particleEffect;
  Ref<GameObject> SandalPowerUp;  // where the slippers dance
  Ref<PowerUps> powerUpObj;
  Ref<GameObject> replay, outOFMoves, levelFailed, skipButton;
  Ref<vomple::LevelCompleted> levelCompleted;
  Ref<Button> PauseButton;
  Ref<GameObject> characterSpineAnimParent;

  // The turn.
  bool clickable = true;        // false for 0.5 s after a group
  bool stopToDropDown = false;  // a fired special must finish before anything falls
  bool crystalCreated = false;  // a crystal ball or tornado fired, so removals are delayed
  // A cell was emptied, a cage broken or a goal counted since the board last settled.
  bool unsettled = false;
  // A crystal combination: the colour that it converts, and the pair's other piece.
  ColorType replacableType = ColorType::EMPTY;
  Ref<Tile> replacableTileToRemove;
  std::vector<Ref<OysterTile>> oysterTiles;
  std::vector<Ref<DoorWithDiamond>> doorWithDiamondTiles;
  // Those opened in this move.
  std::vector<Ref<OysterTile>> DestroyOysterTiles;
  std::vector<Ref<DoorWithDiamond>> DestroyDoorWithDiamondTiles;
  // Stand-ins for the pieces that a power-up has taken.
  std::vector<Ref<GameObject>> dummyTiles;

  // The armed power-up.
  MyPowerUps PowerUpClicked = MyPowerUps::None;
  bool boostersClicked = false;
  bool UseBooster = false;
  bool rBomb = false, rB = false;  // the beanstalk: armed, and about to hit
  bool animationCalled = false;
  Ref<GameObject> TileClicked;
  Ref<GameObject> P_UP;  // its running animation

  // The level's end.
  int checkedAlready = 0;  // finished win sequences
  bool gameOver = false;
  bool skip = false;
  int reshuffleCount = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  Routine MenuStateTimerOff();
  void DumpBoard();
  void SetMood(void (CharacterSpineAnimation::*mood)());

  void AnimateFall(Tile& tile);
  Routine animator(Ref<Tile> tile);
  void Refill(Cell cell);

  Routine ReshuffleCoroutine();
  Routine SettingScale();

  void Win();
  void MovesBonus();
  void StarsEarned();
  void CoinsEarned();
  void ActivateSkipButton();
  ExplosionLists GetExplodingTiles(int count) const;
  Routine CannonPlay();
  Routine DelayGameOver();
  void SetGameCOmpleteUI();
  void RunOutOfMoves();
  Routine pauseGameMenu();

  Ref<GameObject> characterSpineAnim;
  Hold holds_ = std::make_shared<char>();
  bool winTaken_ = false;
  bool ranOut_ = false;  // from a run-out until more moves are bought
};

// The running level's controller and board. Both throw outside the board scene.
inline LoadLevelData& Hub() { return *LoadLevelData::instance; }
ArrangeTiles& Board();

}  // namespace vomple
