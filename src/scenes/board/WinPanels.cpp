// What follows a win: Skip, the overlay with its confetti, and the level-complete screen.
#include "board/LoadLevelData.h"
#include "scenes/board/BoardPanels.h"
#include "scenes/board/PanelParts.h"
#include "scenes/shared/ChapterArt.h"
#include "screens/Chapters.h"
#include "screens/DotweenEffects.h"
#include "screens/LevelCompleteItemUI.h"
#include "screens/LevelCompleteStar.h"
#include "screens/LevelCompleted.h"
#include "state/Globals.h"

namespace vomple {
namespace {

Node Confetti() {
  // The pieces fall from a wide, flat strip set just above the top edge, so they are not seen to
  // appear.
  const Emitter shower{.sprite = "effects/confetti",
                       .count = 14,
                       .life = 3.2f,
                       .loop = true,
                       .size = 44,
                       .endScale = 0.9f,
                       .speed = 420,
                       .direction = -90,
                       .spread = 70,
                       .area = {1440, 40},
                       .gravity = 300,
                       .spin = 240};
  Node confetti = Node("Confetti").Anchor(kTop, 0, 40);
  // One emitter for each colour, each with a count of 14, which makes 84 in all. Every word here
  // has to be a colour name that Color knows.
  for (const char* colour : {"red", "blue", "purple", "yellow", "orange", "green"})
    confetti.Add<Particles>(shower, *Color::Named(colour));
  return confetti;
}

Node GoalItem() {
  Node item = Space(150, 150);
  return item.Holding({
      Art({}, 116).Into(item.Add<LevelCompleteItemUI>().imageComponent),
      Art("ui/round-green", 60).At(44, -44).Holding({Art("icons/check", 42)}),
  });
}

Node Stars(LevelCompleted& screen, DotweenEffects& effects) {
  // The resting places are stored in the effects and read back below, so the empty sockets mark
  // exactly the spots the effects know.
  effects.starsPosition = {Vec2(-220, -24), Vec2(0, 16), Vec2(220, -24)};
  constexpr std::array kSizes = {200.0f, 250.0f, 200.0f};
  const std::array fields = {&screen.star1, &screen.star2, &screen.star3};
  Nodes sockets, stars;
  for (int i = 0; i < 3; ++i) {
    const Vec2 place = effects.starsPosition[i];
    sockets.push_back(Art("items/star-empty", kSizes[i]).At(place.x, place.y));
    // A star starts hidden, high up and twice as far out as its socket: the first waits at -440,
    // 700 and belongs at -220, -24.
    stars.push_back(Art("items/star", kSizes[i])
                        .Named("Star" + std::to_string(i + 1))
                        .At(place.x * 2, 700)
                        .With<LevelCompleteStar>()
                        .Hidden()
                        .Into(*fields[i]));
  }
  // The sockets are added first, so that the stars cover them.
  return Space(720, 270).Holding(sockets).Holding(stars);
}

}  // namespace

// Centred on the bar, it reaches from -170 to 170, over the middle power-ups. These must be gone
// by the time it shows, which HiddenOnceWon sees to.
Node SkipButton(const BoardManagers& managers) {
  return IconTextButton("Skip", "icons/skip", "Skip",
                        Bind(managers.level, &LoadLevelData::SkipLevelCompletion), Hue::Purple)
      .Size(340, 128)
      .Anchor(kBottom, 0, 125)
      .Hidden()
      .Into(managers.level.skipButton);
}

Node WinOverlay(const BoardManagers& managers) {
  // The rays turn on their own inside "Cheer", which pops in as a whole, so the two animations do
  // not disturb each other.
  Node rays = Art("effects/rays", 1100).With<Animator>(Spin(12));
  rays.Get<Image>().color = kGold;
  Node cheer = Node("Cheer", {rays, Label("Well done!", Fancy(170)).Size(1000, 230).At(0, 480)})
                   .With<Animator>(PopIn());
  // Unlike Portrait, this has no substitute: a level outside all chapters is cheered without a
  // character.
  if (const Chapter* chapter = ChapterOf(Globals::userDetails.LevelsUnlocked))
    cheer.Holding({ChapterCharacter(*chapter, 700, "smile").At(0, -20)});

  // "Replay" comes last, so it lies over everything else and takes a press anywhere.
  return Modal("WinOverlay",
               {
                   cheer,
                   Confetti(),
                   Label("Tap to continue", Bright(56)).At(0, -520).With<Animator>(Breathe()),
                   Overlay("Replay", Bind(managers.level, &LoadLevelData::LevelCompleted)),
               })
      .Hidden()
      .Into(managers.level.replay);
}

// The score bar is built elsewhere and passed in; the screen only gets a reference to it.
Node LevelCompletePanel(const BoardManagers& managers, Node scoreBar) {
  Node panel = Modal("Popup_Level Cleared").Hidden().Into(managers.effects.levelCleared);
  auto& screen = panel.Add<LevelCompleted>();
  screen.itemPrefab = GoalItem;
  screen.progressBar = *scoreBar;
  managers.level.levelCompleted = screen;

  // The panel is told to slide down before the screen's own continue step runs.
  const Action goOn = All({Bind(managers.effects, &DotweenEffects::SlideDown, Ref(*panel)),
                           Bind(screen, &LevelCompleted::ConitnueBtn)});
  Node sheet = Sheet(
      "Level", Column(
                   {
                       Stars(screen, managers.effects),
                       Label("Complete!", Fancy(92)).Size(700, 116),
                       Box(Skin::Plate, 520, 104,
                           {Label("Score", Bright(44)).Size(180, 70).At(-130, 0),
                            Label("", Bright(56)).Size(260, 80).At(90, 0).Into(screen.Score)}),
                       Box(Skin::Inset, 720, 190, {Row({}, 12).Into(screen.parent)}),
                       TextButton("Continue", "Continue", goOn),
                   },
                   22));
  // Sheet makes its title itself, so the text can be fetched only from the finished sheet. This
  // relies on the child being called "Title" and having a Text within it.
  screen.LevelUp = sheet->Child("Title")->GetInChildren<Text>();
  return Sliding(panel.Holding({sheet}));
}

}  // namespace vomple
