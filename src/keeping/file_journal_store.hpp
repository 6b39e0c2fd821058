#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "keeping/journal_store.hpp"
#include "keeping/state_folder.hpp"

namespace haulaby {

// The journals in the state folder (see openStateFolder): journal.txt, and journal-2.txt, journal-3.txt
// ... for the games that run while an earlier one holds its journal; the games set aside in its
// cut-short folder. Files are the player's alone (0600, whatever the umask); a link in the folder is
// never followed. A running game holds its journal with flock, which the system drops however the
// process ends, so a journal is kept exactly while no game holds it.
class FileJournalStore final : public JournalStore {
 public:
  explicit FileJournalStore(OwnFolder folder) : folder_(std::move(folder)) {}

  std::vector<KeptJournal> kept() override;
  HeldJournalOpening startNew() override;
  HeldJournalOpening take(const std::string& name) override;
  std::string setAside(const std::string& name) override;

 private:
  OwnFolder folder_;
};

// How many games cut short the cut-short folder keeps.
inline constexpr std::size_t kGamesCutShortKept = 10;

// The store in the state folder named by these variables, or why there is none.
std::variant<std::unique_ptr<FileJournalStore>, std::string> openFileJournalStore(const char* xdgStateHome,
                                                                                  const char* home);
// The same with this process's XDG_STATE_HOME and HOME.
std::variant<std::unique_ptr<FileJournalStore>, std::string> openFileJournalStoreOfThisUser();

}  // namespace haulaby
