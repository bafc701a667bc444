// Ownership of what SDL allocates.
#pragma once

#include <SDL_error.h>

#include <memory>
#include <stdexcept>

namespace vomple {

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(T*)>;

// Throws SDL's own complaint when `made` is null.
template <class T>
SdlOwned<T> Own(T* made, void (*destroy)(T*)) {
  if (!made) throw std::runtime_error(SDL_GetError());
  return {made, destroy};
}

}  // namespace vomple
