/*
 * Expands the dollar signs in a text from left to right, copying what lies between them. A plain
 * name is looked up; a braced expression is calculated by recursive descent, from Sum through
 * Product to Factor. These share one cursor, `rest`, and each takes off the front what it has
 * read. Inserted values are not scanned again, so a dollar sign inside a value stays as it is.
 */
#include "engine/layout/substitution.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/require.h"
#include "engine/layout/library.h"
#include "engine/layout/values.h"

namespace Vantle {
namespace {

// Also bounds the depth of recursion, since each bracket or minus sign uses up at least one
// character.
constexpr size_t MaxExpressionLength = 200;
constexpr size_t MaxSubstitutedLength = 20000;

// Length of the name at the front of the text, 0 if there is none. A digit may not come first:
// "x2+1" gives 2, "2x" gives 0.
size_t NameLength(std::string_view text) {
  const auto isNameCharacter = [&](size_t at) {
    // std::isalpha and std::isdigit are undefined for negative values, which a plain char can
    // hold.
    const auto character = static_cast<unsigned char>(text[at]);
    return std::isalpha(character) || character == '_' || (at > 0 && std::isdigit(character));
  };
  size_t length = 0;
  while (length < text.size() && isNameCharacter(length)) ++length;
  return length;
}

class Substitution {
 public:
  Substitution(const LayoutVariables& variables, const LayoutLibrary& library)
      : variables(variables), library(library) {}

  const std::string& ValueOf(std::string_view name) const {
    const auto variable = variables.find(name);
    // A variable hides a constant of the same name.
    const std::string* value = variable != variables.end() ? &variable->second : library.Constant(name);
    if (!value) Fail("unknown name '$" + std::string(name) + "'");
    return *value;
  }

  std::string Calculate(std::string_view expression) {
    // A bare name returns its text untouched, so ${name} also works for values that are not
    // numbers.
    if (NameLength(expression) == expression.size()) return ValueOf(expression);
    Require(expression.size() <= MaxExpressionLength, "the expression is too long");
    rest = expression;
    const float result = Sum();
    // Leftover text such as the second number in "1 2" is an error. The finite check catches
    // division by zero, which floats let pass as infinity or NaN.
    Require(rest.empty() && std::isfinite(result), "cannot calculate '" + std::string(expression) + "'");
    std::array<char, 64> digits{};
    // Fixed notation keeps exponents out of the attribute: "1/4" gives "0.25". The 64 characters
    // hold any finite float written this way.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), result, std::chars_format::fixed).ptr};
  }

 private:
  // Skips spaces even when the token does not match. Factor relies on this to find its word at the
  // very front.
  bool Accept(std::string_view token) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  // Groups from the left: "10-4-3" is 3. Each term is a whole Product, so "2+3*4" is 14.
  float Sum() {
    for (float value = Product();;) {
      if (Accept("+")) {
        value += Product();
      } else if (Accept("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    for (float value = Factor();;) {
      if (Accept("*")) {
        value *= Factor();
      } else if (Accept("/")) {
        value /= Factor();
      } else if (Accept("%")) {
        // Works on fractions and takes the sign of the left side: "7.5%2" is 1.5, "-7%4" is -3.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  float Factor() {
    // Taking it from 0 keeps a negated zero from being written as "-0".
    if (Accept("-")) return 0 - Factor();
    if (Accept("(")) return Bracketed();
    // Must come before names are read, or "floor" would be looked up as a variable. The bracket
    // has to follow without a space.
    if (Accept("floor(")) return std::floor(Bracketed());
    const size_t nameLength = NameLength(rest);
    // If neither a name nor a number is next, the word is empty and ParseValue throws.
    const std::string_view word = rest.substr(0, nameLength > 0 ? nameLength : rest.find_first_not_of("0123456789."));
    rest.remove_prefix(word.size());
    float value = 0;
    // The value of a name must itself be a plain number; an expression inside it is not
    // calculated.
    ParseValue(nameLength > 0 ? ValueOf(word) : word, value);
    return value;
  }

  float Bracketed() {
    const float value = Sum();
    Require(Accept(")"), "a bracket is not closed");
    return value;
  }

  const LayoutVariables& variables;
  const LayoutLibrary& library;
  std::string_view rest;
};

}  // namespace

std::string Substitute(std::string_view text, const LayoutVariables& variables, const LayoutLibrary& library) {
  Substitution substitution(variables, library);
  std::string result;
  for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
    } else if (text.starts_with('{')) {
      // The first closing brace ends the expression, as expressions contain none.
      const size_t end = text.find('}');
      Require(end != std::string_view::npos, "a brace is not closed");
      result += substitution.Calculate(text.substr(1, end - 1));
      text.remove_prefix(end + 1);
    } else {
      // Takes the longest name it can: "$width2" looks up "width2", while "${width}2" puts a 2
      // after the value of "width".
      result += substitution.ValueOf(text.substr(0, NameLength(text)));
      text.remove_prefix(NameLength(text));
    }
    Require(result.size() <= MaxSubstitutedLength, "the text grows too long");
  }
  return result += text;
}

}  // namespace Vantle
