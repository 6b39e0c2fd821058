#pragma once

#include <string>
#include <variant>

#include "keeping/unique_fd.hpp"

namespace haulaby {

// A folder of the player's own, open.
struct OwnFolder {
  UniqueFd fd;
  std::string path;
};
using OwnFolderOpening = std::variant<OwnFolder, std::string>;

// The folder that keeps the journals: $XDG_STATE_HOME/haulaby, or $HOME/.local/state/haulaby when
// XDG_STATE_HOME is unset or no absolute path (as the XDG rules say); or why there is none (neither
// is set, or the folder cannot be used). The folders that are missing are made for the player alone.
// The haulaby folder itself must be the player's: a link there is followed only when the player made
// it, a folder of another user is refused, and the player's own is made private (0700) if it is not.
OwnFolderOpening openStateFolder(const char* xdgStateHome, const char* home);

// The folder `name` in `parent`, made when missing, on the same terms as the haulaby folder.
OwnFolderOpening openOwnFolder(const OwnFolder& parent, const std::string& name);

}  // namespace haulaby
