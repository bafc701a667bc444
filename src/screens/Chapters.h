// The thirteen fairy tales into which the levels are grouped.
#pragma once

#include <array>
#include <string>

#include "screens/GameplaySounds.h"

namespace vomple {

// One row of the chapter table. Both level bounds belong to the chapter, so 1 to 20 is twenty
// levels.
struct Chapter {
  // Of its pictures in "backgrounds/", "characters/" and "portraits/".
  const char* name;
  // The text shown to the player, while `name` only builds picture paths.
  const char* title;
  int firstLevel, lastLevel;
  BackgoundMusicTypes music;
  GameplaySounds ambience;

  // Such as `Picture("portraits")`.
  std::string Picture(const std::string& folder) const { return folder + "/" + name; }
};

// The ranges follow one another without gaps or overlaps from 1 to 360. The order of the rows
// matters as well: `IndexOf` hands out positions in this table, and lists kept by chapter, such as
// the character templates, must follow the same order.
inline constexpr auto kChapters = [] {
  using Music = BackgoundMusicTypes;
  using Sound = GameplaySounds;
  return std::to_array<Chapter>({
      {"snow-white", "Snow White", 1, 20, Music::SNOWWHITEBG, Sound::SNOWWHITE},
      {"cinderella", "Cinderella", 21, 40, Music::CINDRELLABG, Sound::CINDRELLA},
      {"beauty-beast", "Beauty and the Beast", 41, 60, Music::BEAUTYANDBEASTBG,
       Sound::BEAUTYANDBEAST},
      {"sleeping-beauty", "Sleeping Beauty", 61, 80, Music::SLEEPINGBEAUTYBG,
       Sound::SLEEPINGBEAUTY},
      {"aladdin", "Aladdin", 81, 100, Music::ALLADINBG, Sound::ALLADIN},
      {"wonderland", "Alice in Wonderland", 101, 120, Music::WONDERLANDBG, Sound::WONDERLAND},
      {"beanstalk", "Jack and the Beanstalk", 121, 140, Music::JACKBEANSTALKBG,
       Sound::JACKBEANSTALK},
      {"robin-hood", "Robin Hood", 141, 160, Music::ROBINHOOD, Sound::ROBINHOOD},
      {"mermaid", "The Little Mermaid", 161, 200, Music::MERMAID, Sound::MERMAID},
      {"red-riding", "Red Riding Hood", 201, 240, Music::REDRIDING, Sound::REDRIDING},
      {"rumpelstiltskin", "Rumpelstiltskin", 241, 280, Music::RUMPLESTITLSKINBG,
       Sound::RUMPLESTITLSKIN},
      {"peter-pan", "Peter Pan", 281, 320, Music::PETERPANG, Sound::PETERPAN},
      {"oz", "The Wizard of Oz", 321, 360, Music::WIZARDOFOZBG, Sound::WIZARDOFOZ},
  });
}();

// Null for a level that belongs to no chapter.
constexpr const Chapter* ChapterOf(int level) {
  // Level 150 passes over seven rows and stops at "robin-hood", which covers 141 to 160.
  for (const Chapter& chapter : kChapters)
    if (level >= chapter.firstLevel && level <= chapter.lastLevel) return &chapter;
  // Reached by level 0 or 361, for example, so callers must check before they use the result.
  return nullptr;
}

// Works by the distance between addresses, so the argument must be the element inside `kChapters`
// itself, as `ChapterOf` returns it, and not a copy. Level 150 gives 7.
constexpr int IndexOf(const Chapter& chapter) {
  return static_cast<int>(&chapter - kChapters.data());
}

}  // namespace vomple
