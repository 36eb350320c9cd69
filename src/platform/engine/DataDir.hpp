#pragma once
// Where the game keeps what it writes: the store, its lock, analytics lines.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The --data-dir value when given; else $XDG_DATA_HOME/dojo when that is set to an absolute path;
// else $HOME/.local/share/dojo. The folder is created when missing. Throws std::runtime_error
// naming the folder when it cannot be created, or when no flag, XDG_DATA_HOME nor HOME says where.
std::filesystem::path resolveDataDir(const std::optional<std::string>& flag);

} // namespace engine
