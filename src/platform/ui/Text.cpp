/*
 * Hands the text, its style and the box's size to the painter.
 */
#include "platform/ui/Text.h"

#include "platform/scene/GameObject.h"

namespace vomple {

void Text::Draw(Painter& painter) const { painter.Write(text, style, gameObject().Size()); }

}  // namespace vomple
