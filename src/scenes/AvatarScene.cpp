/*
 * Builds the avatar scene, in which a spinner and a result popup both start hidden.
 * `Render2dAvatar` is added before the nodes that it controls, because `Into` stores the picture,
 * the spinner's modal and the popup in its fields as they are made.
 */
#include "scenes/AvatarScene.h"

#include "online/UpdateSingleData.h"
#include "scenes/shared/Emblem.h"
#include "scenes/shared/RewardParts.h"
#include "screens/Render2dAvatar.h"

namespace vomple {

void BuildAvatarScene(Node root) {
  const Node managers = Node("Managers").With<UpdateSingleData>();
  Render2dAvatar& avatar = managers.Add<Render2dAvatar>();

  const Node portrait = Space(432, 432).Holding(
      {Art("avatars/default", 360).Into(avatar.rendered2DImage), Art("ui/avatar-frame", 432)});
  // The portrait and its caption form a column, whose size in turn sets the size of the popup's
  // sheet.
  const Node result = Column({Emblem(portrait, 560), Label("Looking splendid!", Ink(52))});

  root.Holding({
      managers,
      CanvasLayer("Background", kBackgroundOrder, {Scenery("backgrounds/title")}),
      CanvasLayer("Panels", kPanelOrder,
                  {Modal("Rendering", {Art("ui/spinner").With<Animator>(Spin(1))})
                       .Hidden()
                       .Into(avatar.loadingObj),
                   Popup("Rendered", "Your Avatar", result)
                       .Holding({Confetti()})
                       .Hidden()
                       .Into(avatar.renderedPanel)}),
  });
}

}  // namespace vomple
