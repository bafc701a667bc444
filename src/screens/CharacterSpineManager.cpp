/*
 * Places the character of the player's highest unlocked chapter when the scene starts.
 */
#include "screens/CharacterSpineManager.h"

#include "screens/Chapters.h"
#include "state/Globals.h"

namespace vomple {

void CharacterSpineManager::Start() { SpawnCharacterSpine(Globals::userDetails.LevelsUnlocked); }

void CharacterSpineManager::SpawnCharacterSpine(int currentLevel) {
  // A level outside the chapters spawns nothing. A template list shorter than the chapter table
  // makes `at` throw.
  if (const Chapter* chapter = ChapterOf(currentLevel))
    Instantiate(charactersSpines.at(IndexOf(*chapter)), &gameObject()).localScale = {1, 0.9f};
}

}  // namespace vomple
