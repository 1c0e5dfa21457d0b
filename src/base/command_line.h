// How every program of the project reads its options.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

namespace Vantle {

// The exit code when the program is to end at once: 0 after the help, 2 after one line about a bad option.
inline std::optional<int> ReadCommandLine(CLI::App& options, int argc, char** argv) {
  try {
    options.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return options.exit(error);
    std::cerr << options.get_name() << ": " << error.what() << "\n";
    return 2;
  }
}

}  // namespace Vantle
