/*
 * Plays the game step by step without a window, at the word of text commands. Run looks a command
 * up by its first word and turns its result or its exception into a JSON answer. Presses by name
 * go through the display list, which gives the widgets on screen and their areas, and end in Tap,
 * which feeds the engine's input and takes a step. Waiting also goes through Step, so the device's
 * clock and the engine advance together.
 */
#include "driver/Driver.h"

#include <charconv>
#include <cmath>

#include "driver/BoardCommands.h"
#include "driver/CloudCommands.h"
#include "driver/RecordCommands.h"
#include "driver/TemporaryFolder.h"
#include "platform/device/Log.h"
#include "platform/render/DisplayList.h"
#include "platform/render/OffscreenView.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace vomple {
namespace {

// A button, or a text field, which a press gives the keyboard.
struct ShownButton {
  std::string name;  // "NAME#2" for the second of its name
  Widget* button;
  Rect area;

  bool Interactable() const {
    if (const auto* field = dynamic_cast<const InputField*>(button)) return field->Interactable();
    // The cast holds because ButtonsOnScreen collects only buttons and input fields, and the
    // fields have been dealt with above.
    return static_cast<const Button*>(button)->Interactable();
  }
};

// The part of an item's box that lies on screen.
Rect AreaOf(const Shown& shown) {
  const Vec2 size = shown.drawable->gameObject().Size() * shown.resting.scale;
  // A mirrored item has a negative scale: a width of 100 at scale -1 gives -100, which must become
  // 100 again to make a box.
  return Rect::Around(shown.resting.position, {std::abs(size.x), std::abs(size.y)})
      .Within(shown.clip);
}

std::vector<ShownButton> ButtonsOnScreen() {
  std::vector<ShownButton> buttons;
  std::map<std::string, int> seen;
  for (const Shown& shown : DisplayList()) {
    Widget* button = dynamic_cast<Button*>(shown.drawable);
    if (!button) button = dynamic_cast<InputField*>(shown.drawable);
    if (!button || AreaOf(shown).Empty()) continue;
    const std::string& name = button->gameObject().name;
    // Disabled and covered widgets are counted too, so a number does not shift when another widget
    // of that name is disabled. Those wholly off screen are not.
    const int count = ++seen[name];
    buttons.push_back(
        {count == 1 ? name : name + "#" + std::to_string(count), button, AreaOf(shown)});
  }
  return buttons;
}

// A point at which a press reaches the button: its middle, or else somewhere around that.
std::optional<Vec2> Opening(const ShownButton& shown) {
  // Shares of the area's size, measured from its middle. A button 100 high is tried at its centre,
  // then 30 to either side of it vertically.
  for (const Vec2 share : {Vec2(0), Vec2(0, 0.3f), Vec2(0, -0.3f)}) {
    const Vec2 point = shown.area.Centre() + shown.area.Size() * share;
    if (Input::WidgetAt(point) == shown.button) return point;
  }
  return std::nullopt;
}

}  // namespace

double ParseSeconds(const std::string& text) {
  constexpr double kLongest = 1e9;
  // Stays negative when nothing could be read or the number overflows, so the range check refuses
  // those cases as well. Being negated, that check also refuses NaN, and text left over, as in
  // "5s", fails the comparison of ends.
  double seconds = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (end != text.data() + text.size() || !(seconds >= 0 && seconds <= kLongest))
    throw Refusal("expected a number of seconds");
  return seconds;
}

Driver::Driver(Options options) {
  // One scratch folder serves whichever of the two paths was not given.
  if (options.profile.empty() || options.cloud.empty())
    scratch_ = std::make_unique<TemporaryFolder>();
  if (options.profile.empty()) options.profile = *scratch_ / "profile";
  if (options.cloud.empty()) options.cloud = *scratch_ / "cloud";
  app_ = std::make_unique<Application>(options, device_, device_);
  size_ = options.size;
  // The commands come after the application, since some of them reach for its services as they are
  // added.
  AddBasicCommands();
  AddBoardCommands(*this);
  AddCloudCommands(*this);
  AddRecordCommands(*this);
}

Driver::~Driver() = default;

void Driver::Add(std::string name, Command command) {
  commands_[std::move(name)] = std::move(command);
}

Json Driver::Run(const std::string& line) {
  const std::size_t space = line.find(' ');
  const std::string name = line.substr(0, space);
  Json answer = {{"ok", true}, {"errors", 0}};
  try {
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Refusal("no command named '" + name + "'");
    // Everything after the first space is passed on as it stands. A command with nothing to tell
    // returns null, which leaves the answer as it is.
    const Json fields = command->second(space == std::string::npos ? "" : line.substr(space + 1));
    if (fields.is_object()) answer.update(fields);
  } catch (const std::exception& error) {
    answer["ok"] = false;
    answer["why"] = error.what();
  }
  // Written last, on success and failure alike, so that it covers faults logged while the command
  // ran.
  answer["errors"] = Log::Faults();
  return answer;
}

void Driver::Step() {
  if (beforeStep) beforeStep();
  // The clock moves before the engine does, so the step already sees the new time.
  device_.Pass(1.0 / Time::kStepsPerSecond);
  app_->engine().Step();
  if (afterStep) afterStep();
}

void Driver::Wait(Seconds length) {
  // Rounded to the nearest step, because a float such as 0.1 is not exact and truncating could
  // lose one.
  for (long steps = std::lround(double{length} * Time::kStepsPerSecond); steps > 0; --steps) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, Seconds limit) {
  // The condition is asked before the first step and again after the last, so a limit of zero asks
  // once and takes no step.
  for (int steps = Time::StepsIn(limit); !done(); --steps) {
    if (steps == 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 scenePoint) {
  const Vec2 point = Camera::Main().ToCanvas(scenePoint);
  app_->engine().input.Press(point);
  app_->engine().input.Release(point);
  Step();
}

void Driver::Press(const std::string& name) {
  // The first of a name is listed without a number, so "Play#1" has to be looked up as "Play".
  const std::string wanted = name.ends_with("#1") ? name.substr(0, name.size() - 2) : name;
  for (const ShownButton& shown : ButtonsOnScreen()) {
    if (shown.name != wanted) continue;
    if (!shown.Interactable()) throw Refusal(name + " is disabled");
    const auto point = Opening(shown);
    if (!point) throw Refusal(name + " is covered");
    // Opening works in canvas points and Tap expects a scene point, which it converts back.
    return Tap(Camera::Main().ToScene(*point));
  }
  throw Refusal(name + " is not on screen");
}

// Answers false where Press would throw: when the widget is absent, disabled or covered. Callers
// can therefore poll with it.
bool Driver::CanPress(const std::string& name) const {
  for (const ShownButton& shown : ButtonsOnScreen())
    if (shown.name == name) return shown.Interactable() && Opening(shown);
  return false;
}

std::vector<std::string> Driver::Buttons() const {
  std::vector<std::string> names;
  // Input fields are left out of the list, although Press accepts them by name.
  for (const ShownButton& shown : ButtonsOnScreen())
    if (shown.Interactable() && Opening(shown) && !dynamic_cast<InputField*>(shown.button))
      names.push_back(shown.name);
  return names;
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (const Shown& shown : DisplayList()) {
    const auto* text = dynamic_cast<const Text*>(shown.drawable);
    // Only the clipped box is considered, so text hidden behind another item is still listed.
    if (text && !text->text.empty() && !AreaOf(shown).Empty()) texts.push_back(text->text);
  }
  return texts;
}

void Driver::AddBasicCommands() {
  Add("wait", [this](const std::string& seconds) {
    Wait(static_cast<Seconds>(ParseSeconds(seconds)));
    return Json();
  });
  Add("press", [this](const std::string& name) {
    Press(name);
    return Json();
  });
  Add("type", [](const std::string& text) {
    // A field has to be given the keyboard first, for instance by pressing it.
    if (!InputField::Focused()) throw Refusal("no field has the keyboard");
    InputField::Focused()->SetValue(text);
    return Json();
  });
  // Turns the wheel over the middle of the screen; positive notches scroll on.
  Add("scroll", [this](const std::string& notches) {
    app_->engine().input.Move({0, 0});
    app_->engine().input.Wheel(-std::stof(notches));
    Wait(1);
    return Json();
  });
  Add("away", [this](const std::string& text) {
    const double seconds = ParseSeconds(text);
    app_->engine().Pause(true);
    // Time passes on the device while the engine takes no step, so the game meets the whole
    // absence at once when it resumes.
    device_.Pass(seconds);
    app_->engine().Pause(false);
    return Json();
  });
  Add("screen", [this](const std::string&) {
    return Json{{"scene", Scenes::Active()}, {"texts", Texts()}, {"buttons", Buttons()}};
  });
  Add("shot", [this](const std::string& file) {
    OffscreenView(size_).Save(file);
    return Json();
  });
}

}  // namespace vomple
