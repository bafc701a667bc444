/*
 * Reads level designs from text: a heading line opens a design, and the rows below it are added to
 * that design until the next heading. Errors are thrown deep down without a place, then gain the
 * line number and, when a folder is read, the file name on their way up. One bad line therefore
 * stops the whole reading. A folder's levels come back sorted by number, without duplicates.
 */
#include "levels/Design.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "levels/Legend.h"
#include "platform/device/Files.h"
#include "state/Kinds.h"

namespace vomple {
namespace {

// The blank belongs to the mark: a line that starts with "==" and no blank is taken for a row.
constexpr std::string_view kHeading = "== ";

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<ColorType> ParsePalette(const std::string& letters) {
  std::vector<ColorType> palette;
  for (char letter : letters) {
    palette.push_back(legend::PlainColour(letter));
    if (!IsPlainColour(palette.back())) throw BadDesign(fmt::format("'{}' is no colour", letter));
  }
  return palette;
}

Design::Goal ParseGoal(const std::string& word) {
  const std::size_t colon = word.find(':');
  // Without a colon `substr` takes the whole word, and the count becomes 0. A count that is no
  // number makes `stoi` throw, which `Parse` reports like any other error.
  const auto key = ParseColorType(word.substr(0, colon));
  if (!key) throw BadDesign(fmt::format("'{}' is no goal", word));
  return {*key, colon == std::string::npos ? 0 : std::stoi(word.substr(colon + 1))};
}

void ApplyNote(const std::string& note, Design& design) {
  // Without a "=" this is the whole note, as `npos` + 1 wraps to 0; the branches that use it have
  // matched a "=" first.
  const std::string symbols = note.substr(note.find('=') + 1);
  if (note == "tutorial")
    design.tutorial = true;
  else if (note == "gentle")
    design.gentle = true;
  else if (note.starts_with("glass="))
    design.glazed += symbols;
  else if (note.starts_with("caged="))
    design.caged += symbols;
  else
    throw BadDesign(fmt::format("'{}' is no note", note));
}

// NUMBER TITLE | COLOURS | GOALS | NOTES
Design ParseHeading(const std::string& heading) {
  Design design;
  std::istringstream stream(heading);
  std::string colours, goals, notes;
  stream >> design.number >> std::ws;
  // A missing bar before the colours or the goals leaves the stream failed, which the next check
  // catches. The goals may run to the end of the line, so the bar and the notes after them are
  // optional.
  for (std::string* field : {&design.title, &colours, &goals}) std::getline(stream, *field, '|');
  if (!stream || Words(colours).size() != 1) throw BadDesign("the heading is incomplete");
  std::getline(stream, notes);

  // Cuts the blanks before the bar. A title of blanks alone gives `npos` + 1, which is 0, and so
  // becomes empty.
  design.title.erase(design.title.find_last_not_of(' ') + 1);
  design.palette = ParsePalette(Words(colours).front());
  for (const std::string& goal : Words(goals)) design.goals.push_back(ParseGoal(goal));
  for (const std::string& note : Words(notes)) ApplyNote(note, design);
  return design;
}

void AddRow(const std::string& line, Design& design) {
  std::string row;
  // Blanks only space the drawing out: "ab cd" and "abcd" are the same row of four cells.
  for (const std::string& symbols : Words(line)) row += symbols;
  if (design.Height() > 0 && std::ssize(row) != design.Width())
    throw BadDesign("the row is not as long as the first");
  design.rows.push_back(row);
}

}  // namespace

std::vector<Design> Design::Parse(std::string_view text) {
  std::vector<Design> designs;
  std::istringstream lines{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines and comments are skipped, so that the number in an error matches
    // the file.
    ++lineNumber;
    if (Words(line).empty() || line.starts_with("//")) continue;
    try {
      if (line.starts_with(kHeading))
        designs.push_back(ParseHeading(line.substr(kHeading.size())));
      else if (designs.empty())
        throw BadDesign("a row comes before any heading");
      else
        AddRow(line, designs.back());
    } catch (const std::exception& error) {
      // Catches more than `BadDesign`, so that failures of the standard library get a line number
      // too.
      throw BadDesign(fmt::format("line {}: {}", lineNumber, error.what()));
    }
  }
  return designs;
}

std::vector<Design> Design::ReadAll(const std::filesystem::path& folder) {
  std::vector<Design> designs;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() != ".txt") continue;
    try {
      std::ranges::move(Parse(Files::Read(file).value()), std::back_inserter(designs));
    } catch (const std::exception& error) {
      throw BadDesign(fmt::format("{}, {}", file.filename().string(), error.what()));
    }
  }
  // A folder is listed in no particular order. Sorting also brings equal numbers side by side,
  // which the search for twins needs.
  std::ranges::sort(designs, {}, &Design::number);
  if (const auto twin = std::ranges::adjacent_find(designs, {}, &Design::number);
      twin != designs.end())
    throw BadDesign(fmt::format("level {} is drawn twice", twin->number));
  return designs;
}

// Cells outside the drawing read as holes, so callers may look past the edges. Checking one width
// is enough because `AddRow` keeps the rows equally long.
char Design::At(Cell cell) const {
  const bool inside =
      cell.row >= 0 && cell.row < Height() && cell.column >= 0 && cell.column < Width();
  return inside ? rows[cell.row][cell.column] : legend::kHole;
}

}  // namespace vomple
