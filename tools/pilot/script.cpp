/*
 * Turns script files into one flat list of commands. Each line is split into words, of which the
 * first becomes the name and the rest the arguments, and an included file is read by recursion and
 * put in where it stands. Arguments are checked only when an accessor asks for them, so a
 * malformed number shows when its command runs, not on reading.
 */
#include "pilot/script.h"

#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "base/text.h"

namespace Vantle::Piloting {
namespace {

// A # ends the line only where a word would start: `tap "a #1" 3,4 # x` gives tap, a #1 (quoted)
// and 3,4.
std::vector<Word> ReadWords(std::string_view line, const std::string& place) {
  std::vector<Word> words;
  while (!(line = Trim(line)).empty() && !line.starts_with('#')) {
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    const size_t end = line.find(quoted ? '"' : ' ');
    Require(!quoted || end != std::string_view::npos, place + ": the quote is not closed");
    words.push_back({ReplaceAll(line.substr(0, end), "\\n", "\n"), quoted});
    // The last word has no end mark; npos + 1 would wrap to 0, remove nothing and loop for ever.
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  }
  return words;
}

}  // namespace

const Word& Command::At(size_t index) const {
  Require(index < Words.size(), "the command needs another argument");
  return Words[index];
}

float Command::Number(size_t index) const { return Deref(ParseFloat(At(index).Text), "a number"); }

// Looks only for a comma, so a,b passes here and fails in Point; quoting keeps "3,4" a text.
bool Command::IsPoint(size_t index) const { return !At(index).Quoted && Contains(At(index).Text, ","); }

Vec2 Command::Point(size_t index) const {
  const std::vector<std::string> numbers = Split(At(index).Text, ',');
  Require(numbers.size() == 2 && ParseFloat(numbers[0]) && ParseFloat(numbers[1]), "a point is written X,Y");
  return {*ParseFloat(numbers[0]), *ParseFloat(numbers[1])};
}

// At throws first on a bad index, which keeps the range after it within Words.
Command Command::Tail(size_t index) const {
  return {At(index).Text, {Words.begin() + static_cast<int>(index) + 1, Words.end()}, Folder, Place};
}

std::vector<Command> ReadScript(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  Require(text.has_value(), path + ": there is no such script");
  // Without a slash, npos + 1 is 0 and the folder is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);

  std::vector<Command> commands;
  int number = 0;
  for (const std::string& line : Split(*text, '\n')) {
    const std::string place = Format("{0}:{1}: {2}", path, ++number, Trim(line));
    const Command whole{"", ReadWords(line, place), folder, place};
    if (whole.Words.empty()) continue;
    const Command command = whole.Tail(0);
    const auto added = command.Name == "include" ? ReadScript(folder + command.At(0).Text) : std::vector{command};
    commands.insert(commands.end(), added.begin(), added.end());
  }
  return commands;
}

}  // namespace Vantle::Piloting
