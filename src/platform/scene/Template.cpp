/*
 * Makes objects from registered recipes. Both Instantiate forms go through Make, which runs the
 * recipe, renames the result, and places it under its parent while switched off.
 */
#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>

#include "platform/device/PerRun.h"

namespace vomple {
namespace {

auto& recipes = PerRun<std::map<std::string, Template>>();

GameObject& Make(const Template& recipe, GameObject* parent, std::optional<Vec2> position) {
  GameObject& copy = *recipe();
  copy.name += "(Clone)";
  // Hidden until it is in place, so that its hooks find it there.
  const bool active = copy.ActiveSelf();
  copy.SetActive(false);
  copy.SetParent(parent, false);
  // Needs the parent set, since SetPosition turns a scene point into a local one.
  if (position) copy.SetPosition(*position);
  // Restores the recipe's own state, so a root built with Hidden stays off. Otherwise the hooks
  // can run here, under an active parent.
  copy.SetActive(active);
  return copy;
}

}  // namespace

void Templates::Register(std::string path, Template recipe) {
  recipes[std::move(path)] = std::move(recipe);
}

const Template& Templates::Load(const std::string& path) {
  const auto found = recipes.find(path);
  if (found == recipes.end()) throw std::logic_error("no template named " + path);
  return found->second;
}

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, recipe] : recipes) paths.push_back(path);
  return paths;
}

GameObject& Instantiate(const Template& recipe, GameObject* parent) {
  return Make(recipe, parent, std::nullopt);
}

GameObject& InstantiateAt(const Template& recipe, Vec2 position, GameObject* parent) {
  return Make(recipe, parent, position);
}

}  // namespace vomple
