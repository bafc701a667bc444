/*
 * Runs a level from its start through its turns: it clears the globals that the last board used,
 * settles late hits, starts reshuffles, and takes up play again after a menu or bought moves. The
 * tiles themselves live in ArrangeTiles, which other code reaches through Board(). The flags for a
 * win and for a run-out decide whether play may resume, and scores pass through here to the score
 * manager and its progress bar.
 */
#include "board/LoadLevelData.h"

#include "board/Effects.h"
#include "board/LevelScoreManager.h"
#include "board/RemoveMatchedTile.h"
#include "board/ResetGameMatrix.h"
#include "online/FirebaseDataController.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/ui/Input.h"
#include "screens/BackgroundSoundHandler.h"
#include "screens/CharacterSpineAnimation.h"
#include "screens/DotweenEffects.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/GameplaySoundHandler.h"
#include "specials/BigBlocker.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {
namespace {

constexpr int kBoughtMoves = 5;
constexpr Seconds kStartDelay = 0.5f, kLockAfterMove = 0.5f, kJewelRest = 0.2f;

// A board that was left in mid-turn must not carry its flags into this one.
void ForgetLastBoard() {
  // pauseGameMenu raises this count at each run-out and opens the failed panel instead of an offer
  // once it passes three.
  Globals::outOfMovesCount = 0;
  Globals::AutomaticCalled = Globals::SpecailBombAutomaticallyTrig = false;
  Globals::BoosterInUse = Globals::automaticBombDestruction = false;
  Globals::pauseGameOverScreen = false;
  Globals::pauseGameOverScreenTime = 0;
  Globals::tornadoList.clear();
  // While true, the next win runs its once-only part, which sets this to false.
  Globals::alreadyCameforAutomaticBombInstantiation = true;
}

template <class Element>
std::vector<Ref<Element>> AllOnBoard() {
  // The list follows the board's cell order and leaves out cells without such an element.
  std::vector<Ref<Element>> elements;
  for (Cell cell : Board().Cells())
    if (Element* element = Board().ElementAt<Element>(cell)) elements.emplace_back(element);
  return elements;
}

std::string_view NameOrNull(const Ref<GameObject>& object) {
  return object ? std::string_view(object->name) : "null";
}

}  // namespace

// The hub's reference to the board is dereferenced unchecked, so it must be set before the first
// call.
ArrangeTiles& Board() { return *Hub().arrangeTiles; }

// The instances of both sound handlers must exist by now, since the calls below go through them.
void LoadLevelData::Awake() {
  instance = this;
  ForgetLastBoard();
  PlaySound(GameplaySounds::GAMESTART);
  GameplaySoundHandler::instance->SetAudio();
  BackgroundSoundHandler::Instance->SetAudio();
}

void LoadLevelData::Start() { Log::Debug("starting load level start"); }

void LoadLevelData::Update() {
  // A tornado's late hits can land after its turn has settled.
  if (unsettled && !EffectRunning()) removeMatchedTiles->Settle();
  // The count is also 0 while groups are suspended, not only when a search finds none.
  if (arrangeTiles->matchedCount == 0) StartRoutine(ReshuffleCoroutine());
  if (Input::SecondaryPressed() && Settings::Flag("developer")) DumpBoard();
}

// A developer's aid, but not a pure printout: it also changes the bonus play and the marks on some
// tiles.
void LoadLevelData::DumpBoard() {
  ArrangeTiles& board = *arrangeTiles;
  for (const Ref<Tile>& tile : board.tileGrid)
    Log::Debug("this is the tile {} andddd {}", NameOf(tile->Type), tile->gameObject().name);
  // With this false, CannonPlay still makes its cannons but skips the loop that fires them.
  Globals::notSkipExplosion = false;
  Log::Debug("c{}", Globals::tornadoList.size());
  for (const Ref<Tile>& tile : resetGameMatrix->specialTilesList)
    Log::Debug(" name ================={} type is {}", tile->gameObject().name,
               NameOf(tile->subSpecialTile));
  // A trial fill from one fixed cell, which marks the tiles that it reaches as added.
  if (constexpr Cell kProbe{2, 1}; board.Contains(kProbe)) board.Predicting(kProbe);
  // FindingMatches expects an empty list; left-over tiles would be counted into the first group
  // that it previews.
  board.listOfMatches.clear();
  for (const Ref<GiantGoldenElephant>& part : AllOnBoard<GiantGoldenElephant>())
    Log::Debug("{} {} {}", part->cooridnate.row, part->cooridnate.column, part->count);
}

void LoadLevelData::SendFirebaseUpdate() { FirebaseDataController::PostData(); }

void LoadLevelData::MenuState() { StartRoutine(MenuStateTimerOff()); }

Routine LoadLevelData::MenuStateTimerOff() {
  co_await Wait(kStartDelay);
  // The state is decided after the wait, so a win or run-out during that half second is not
  // overwritten.
  ResumePlay();
  Log::Debug("GameState -- {}", NameOf(Globals::gameState));
}

void LoadLevelData::ResumePlay() {
  // A finished level keeps its state. ReplayGame clears ranOut_, which lets play resume, but a win
  // stays taken.
  if (!winTaken_ && !ranOut_) Globals::gameState = GameState::InGame;
}

void LoadLevelData::ReplayGame() {
  // This also lets RunOutOfMoves act again when the bought moves are gone.
  ranOut_ = false;
  AvtarIdleMood();
  DotweenEffects::instance->CloseLeftToRight(outOFMoves);
  GamePlayUISetUp::instance->MenuStateOff();
  arrangeTiles->ShowBoard(true);
  // The count is set, not added to, so play goes on with five moves whatever was left.
  arrangeTiles->TouchC = kBoughtMoves;
  arrangeTiles->ShowMoves();
  Log::Debug("inside replay the currentlevel data moves is{}",
             arrangeTiles->currentLevelData.moves);
}

// Clicks are allowed after the wait but not blocked before it, so the lock must already be on when
// this starts.
Routine LoadLevelData::SettingClickable() {
  Log::Debug("settingClickable! ");
  co_await Wait(kLockAfterMove);
  clickable = true;
}

Routine LoadLevelData::SettingSpecialFalse() {
  Log::Debug("came 3");
  co_await Wait(kJewelRest);
  // The grid is read after the wait, so it is the tiles present then that lose the flag.
  for (const Ref<Tile>& tile : arrangeTiles->tileGrid) tile->jewelScoreCalculations = false;
  Log::Debug("came 4");
}

// Prepares the plain tiles for a fresh search and runs it. The marks must go because Predicting
// passes over tiles that are already added, and the pictures because a preview from an earlier,
// larger group would otherwise remain.
void LoadLevelData::FindingMatchesAgain() {
  ArrangeTiles& board = *arrangeTiles;
  for (const Ref<Tile>& tile : board.tileGrid) {
    if (!IsPlainColour(tile->Type)) continue;
    tile->tileState = Tile::AlreadyAdded::NOTADDED;
    tile->tileIterated = Tile::Iterated::NOTITERATED;
    // Where the board's state no longer agrees with the tile's kind, the picture is left alone.
    if (board.StateAt(tile->cooridnate) == tile->Type) tile->SetTileImage(PictureOf(tile->Type));
  }
  board.SetMatchingTilesCorespondingEveryTile();
}

int LoadLevelData::CheckNumberOfGlassTiles() const {
  return std::ranges::count_if(arrangeTiles->glassTileMatrix, [](const Ref<GameObject>& glass) {
    // Empty entries and inactive glass both count as gone.
    return glass && glass->ActiveSelf();
  });
}

void LoadLevelData::UpdateScore(ColorType kind) {
  // Nothing is scored for a kind outside the goals, after a run-out even if moves were bought, or
  // once the achievable score is reached. The limit is tested before adding, so the last step can
  // pass it: at 990 of 1000, a tile worth 20 gives 1010.
  if (!scoreManager->PartOfObjective(kind) || arrangeTiles->currentLevelData.OutOfMovesUsed ||
      Globals::levelGoalScore >= scoreManager->achievableScoreFromTiles)
    return;
  Globals::levelGoalScore += TileSpriteLibrary::Get()[kind].tileScore;
  Log::Debug("{} raised the score to {}", NameOf(kind), Globals::levelGoalScore);
  scoreManager->UpdateProgressBar(arrangeTiles->TouchC);
}

void LoadLevelData::createOysterList() { oysterTiles = AllOnBoard<OysterTile>(); }

void LoadLevelData::createDoorWithDiamondList() {
  doorWithDiamondTiles = AllOnBoard<DoorWithDiamond>();
}

void LoadLevelData::DestructionSound() { PlaySound(GameplaySounds::DESTROY); }

// Looks up the character and calls the given mood on it. The parent's first child is fetched anew
// each time, so a character that has been exchanged is found. If the parent is missing or has no
// children, the one found earlier is used again, and with none at all the call only logs. The
// character must carry a CharacterSpineAnimation, as the component is dereferenced unchecked.
void LoadLevelData::SetMood(void (CharacterSpineAnimation::*mood)()) {
  if (!characterSpineAnimParent) {
    Log::Debug("characterspineaNimparent is null");
    Log::Debug("charspine anim parent is null");
  } else if (!characterSpineAnimParent->Children().empty()) {
    characterSpineAnim = characterSpineAnimParent->Children().front();
  }
  if (characterSpineAnim)
    std::invoke(mood, *characterSpineAnim->Get<CharacterSpineAnimation>());
  else
    Log::Debug("char spine anim is null");
  Log::Debug("characterSpine Parent == {} characterSpineAnimation== {}",
             NameOrNull(characterSpineAnimParent), NameOrNull(characterSpineAnim));
}

void LoadLevelData::AvtarIdleMood() { SetMood(&CharacterSpineAnimation::IdleMood); }

void LoadLevelData::AvtarAngryMood() { SetMood(&CharacterSpineAnimation::AngryMood); }

void LoadLevelData::AvtarSmileMood() { SetMood(&CharacterSpineAnimation::SmileMood); }

}  // namespace vomple
