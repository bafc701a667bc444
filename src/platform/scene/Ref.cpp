#include "platform/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace vomple {
namespace {

// Cells are reused and never freed, so a stale handle can always read its own.
std::deque<Object::Life> lives;
std::vector<Object::Life*> spare;

}  // namespace

Object::Object() {
  if (spare.empty()) spare.push_back(&lives.emplace_back(0));
  life_ = spare.back();
  spare.pop_back();
}

Object::~Object() {
  ++*life_;
  spare.push_back(life_);
}

void ThrowNullHandle() { throw std::logic_error("reached through a null handle"); }

}  // namespace vomple
