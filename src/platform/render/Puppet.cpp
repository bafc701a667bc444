/*
 * Reads a rig file into joints and clips, and draws a figure by posing each joint's picture for
 * the current moment. Rigs are loaded by name and shared by all puppets that use them, while each
 * puppet keeps its own pictures, clip and starting time. Play picks the clip, and Draw turns the
 * time since then into a share of the clip, from which Place works out each joint through its
 * parents.
 */
#include "platform/render/Puppet.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Keys.h"
#include "platform/scene/Time.h"

namespace vomple {

// Rig files use a drawing's coordinates (y down, turns clockwise); these are the scene's.
struct Puppet::Rig {
  struct Joint {
    std::string name, picture;
    // -1 marks a joint without a parent, where Place ends its climb.
    int parent = -1;
    Vec2 pivot;
  };
  struct Track {
    std::vector<float> x, y, turn, scale;
    std::string picture;
  };
  struct Motion {
    Seconds length;
    std::vector<Track> tracks;  // one for each joint
    // A slow motion is drawn in this many poses a second, and not in every step: a software
    // renderer turns each piece in several passes over it, and the eye sees no difference.
    int posesPerSecond = 0;
  };

  explicit Rig(const Json& file);
  Motion ReadMotion(const Json& clip) const;
  Transform Place(const Motion& motion, int joint, float progress) const;

  Vec2 size;
  std::vector<Joint> joints;
  std::map<std::string, Motion> clips;
};

Puppet::Rig::Rig(const Json& file) {
  const auto point = [](const Json& pair) { return Vec2(float(pair.at(0)), float(pair.at(1))); };
  size = point(file.at("size"));
  // Pivots are kept from the middle of the drawing with y up: in a drawing of 200 by 100, the
  // file's (50, 20) becomes (-50, 30).
  for (const Json& joint : file.at("joints"))
    joints.push_back({joint.at("name"), joint.value("picture", ""), -1,
                      (point(joint.at("pivot")) - size * 0.5f) * Vec2(1, -1)});
  // Parents are looked up only once all joints are known, so a file may list a child before its
  // parent.
  for (int child = 0; child < std::ssize(joints); ++child)
    for (int parent = 0; parent < std::ssize(joints); ++parent)
      if (file["joints"][child].value("parent", "") == joints[parent].name)
        joints[child].parent = parent;
  // Comes last, since ReadMotion makes one track for each joint already read.
  for (const auto& [name, clip] : file.at("clips").items()) clips.emplace(name, ReadMotion(clip));
}

Puppet::Rig::Motion Puppet::Rig::ReadMotion(const Json& clip) const {
  Motion motion{clip.at("length"), {}, clip.value("posesPerSecond", 0)};
  for (const Joint& joint : joints) {
    const Json keys = clip.at("tracks").value(joint.name, Json::object());
    const std::vector<float> zero{0}, one{1};
    motion.tracks.push_back(
        {keys.value("x", zero), keys.value("y", zero), keys.value("turn", zero),
         keys.value("scale", one),
         clip.value("pictures", Json::object()).value(joint.name, joint.picture)});
  }
  return motion;
}

// A joint turns and scales about its own pivot, on top of all that its parents do. With its keys
// at rest the two pivots cancel out and the picture stays where it was drawn. Parents must not
// form a ring, since only -1 ends the recursion.
Transform Puppet::Rig::Place(const Motion& motion, int joint, float progress) const {
  if (joint < 0) return {};
  const Track& track = motion.tracks[joint];
  const auto at = [&](const auto& keys) { return SampleKeys(keys, progress, true, true); };
  const Vec2 pivot = joints[joint].pivot;
  const Transform aboutPivot{pivot + Vec2(at(track.x), -at(track.y)), Vec2(at(track.scale)),
                             -at(track.turn)};
  return Place(motion, joints[joint].parent, progress) * aboutPivot * Transform{-pivot};
}

const Puppet::Rig& Puppet::LoadRig(const std::string& name) {
  // A map's entries stay in place as others are added, so the pointers that puppets hold remain
  // good.
  static std::map<std::string, Rig> rigs;
  return rigs.try_emplace(name, Files::Table("rigs/" + name)).first->second;
}

Puppet::Puppet(const std::string& rig, std::string skin, int order) : rig_(&LoadRig(rig)) {
  sortingOrder = order;
  watchesCover = true;
  // Gathers the pictures of all clips, so that Draw finds any that a track names, whichever clip
  // runs.
  for (const auto& [name, motion] : rig_->clips)
    for (const Rig::Track& track : motion.tracks)
      if (!track.picture.empty()) pictures_.try_emplace(track.picture, skin + "/" + track.picture);
}

void Puppet::Play(const std::string& clip) {
  if (!rig_->clips.contains(clip)) throw std::logic_error("no clip named " + clip);
  clip_ = clip;
  // Playing the clip that already runs starts it over.
  began_ = Time::Now();
}

void Puppet::Draw(Painter& painter) const {
  if (clip_.empty()) return;
  const Rig::Motion& motion = rig_->clips.at(clip_);
  double played = Time::Now() - began_;
  const double poses = motion.posesPerSecond;
  if (poses > 0) {
    // At 10 poses a second and 0.37 seconds played, the pose of 0.3 is shown and the next step is
    // asked for in 0.03.
    const double shown = std::floor(played * poses) / poses;
    // A figure wholly under a panel sways unseen, and wakes nothing for it.
    if (!covered) Time::ChangesIn(static_cast<Seconds>(shown + 1 / poses - played));
    played = shown;
  } else {
    Time::ChangesIn(0);
  }
  const auto progress = static_cast<float>(std::fmod(played / motion.length, 1));
  const float scale = gameObject().Size().y / rig_->size.y;
  for (int joint = 0; joint < std::ssize(rig_->joints); ++joint) {
    const std::string& picture = motion.tracks[joint].picture;
    // A joint without a picture still moves its children, since Place goes through it.
    if (picture.empty()) continue;
    Transform place = rig_->Place(motion, joint, progress);
    // Place works in the drawing's units. Only the position needs scaling here, as the size below,
    // that of the whole drawing for each piece, is scaled already.
    place.position *= scale;
    painter.Draw(pictures_.at(picture), {.place = place, .size = rig_->size * scale});
  }
}

}  // namespace vomple
