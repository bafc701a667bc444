// The picture at the head of a panel.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

namespace vomple {

// A picture that breathes in a golden sunburst, `size` square.
Node Emblem(Node picture, float size = 380);
// The same for a white glyph, which is put on a round ground such as "ui/round-red".
Node GlyphEmblem(Sprite glyph, Sprite ground);

}  // namespace vomple
