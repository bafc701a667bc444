/*
 * Makes a clip from its name and works out its length from the bytes of its Ogg file. Lengths are
 * kept by name for the rest of the run, failures included, so each file is read once.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <map>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

template <class Number>
Number NumberAt(const std::string& bytes, std::size_t at) {
  // The bytes are copied because the offset need not be aligned for the number. One that would run
  // past the end gives 0.
  Number number = 0;
  if (at + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + at, sizeof number);
  return number;
}

// An Ogg Vorbis file states its rate in its first packet, and its count of samples on its last
// page.
std::optional<Seconds> LengthOf(const std::string& file) {
  const std::string bytes = Files::Read(file).value_or("");
  const std::size_t header = bytes.find("\x01vorbis"), lastPage = bytes.rfind("OggS");
  if (header == std::string::npos || lastPage == std::string::npos) return std::nullopt;
  // The sample count lies 6 bytes into the page, and the rate 12 bytes after the packet's start.
  // 88200 samples at 44100 a second make 2 seconds.
  return static_cast<Seconds>(NumberAt<std::int64_t>(bytes, lastPage + 6)) /
         static_cast<Seconds>(NumberAt<std::uint32_t>(bytes, header + 12));
}

}  // namespace

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
  static std::map<std::string, std::optional<Seconds>> lengths;
  const auto [known, isNew] = lengths.try_emplace(name_);
  if (isNew) known->second = LengthOf(File());
  length_ = known->second.value_or(0);
  if (!known->second) Log::Fault("no sound named " + name_);
}

std::string AudioClip::File() const { return Files::Packaged("sound/" + name_ + ".ogg"); }

}  // namespace vomple
