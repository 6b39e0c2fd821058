#include "keeping/kept_game.hpp"

#include <memory>
#include <variant>

#include "flow/play_game.hpp"
#include "keeping/continue_journal.hpp"
#include "keeping/journal_notes.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/journal_recorder.hpp"
#include "keeping/journal_summary.hpp"
#include "keeping/offer_page.hpp"

namespace haulaby {

namespace {

// Tells each notice at once and keeps it for the result.
class Notices {
 public:
  Notices(const KeepingOptions& options, KeptGameResult& result) : options_(options), result_(result) {}
  void tell(const std::string& text) {
    if (options_.notice) options_.notice(text);
    result_.notices.push_back(text);
  }
  JournalRecorder::Stopped stopped() {
    return [this](const std::string& why) { tell("The game is no longer being kept: " + why); };
  }

 private:
  const KeepingOptions& options_;
  KeptGameResult& result_;
};

std::string cannotGoOn(const std::string& problem) { return "Cannot go on here: " + problem; }

OfferedGame offered(std::string heading, const std::string& text) {
  const JournalSummary summary = describeJournal(text);
  if (!summary.problem.empty()) return {std::move(heading), cannotGoOn(summary.problem), false};
  return {std::move(heading), "Where it stood: " + summary.stood, true};
}

// Goes on with the journal; what keeps it from going on, or nothing once the game reached the farewell.
std::optional<std::string> goOn(HeldJournal& held, const Ports& machine, Notices& notices) {
  const std::string text = held.text();
  auto read = readJournal(text);
  if (const auto* error = std::get_if<ScriptError>(&read))
    return describeScriptError(*error);
  const auto difference = continueJournal(held, std::get<Journal>(read), machine, notices.stopped());
  if (difference) return describeDifference(*difference);
  return std::nullopt;
}

// The offer of the games cut short, until the player has chosen; whether the program is over (the
// player quit, or a continued game reached the farewell) rather than to start a new game.
bool offerGamesCutShort(JournalStore& store, const Ports& machine, Notices& notices, KeptGameResult& result) {
  for (;;) {
    std::vector<KeptJournal> kept = store.kept();
    if (kept.empty()) return false;
    if (kept.size() > kOfferedGames) kept.resize(kOfferedGames);
    std::vector<OfferedGame> games;
    for (const KeptJournal& journal : kept) games.push_back(offered(cutShortHeading(journal.writtenAt), journal.text));
    const OfferChoice choice = offerKeptGames(machine.display, machine.keys, games);
    switch (choice.answer) {
      case OfferAnswer::Quit:
        result.end = KeptGameEnd::Quit;
        return true;
      case OfferAnswer::NewGame:
        for (const KeptJournal& journal : kept)
          if (const std::string failure = store.setAside(journal.name); !failure.empty()) notices.tell(failure);
        return false;
      case OfferAnswer::Continue: {
        HeldJournalOpening taking = store.take(kept[choice.game].name);
        if (const auto* failure = std::get_if<std::string>(&taking)) {
          notices.tell(*failure);
          continue;
        }
        HeldJournal& held = *std::get<std::unique_ptr<HeldJournal>>(taking);
        // A journal that changed since it was described and does not play the same now is offered
        // again, with where it differs.
        if (goOn(held, machine, notices)) continue;
        held.remove();
        return true;
      }
    }
  }
}

void playNewGame(JournalStore* store, const Ports& machine, Notices& notices) {
  if (store == nullptr) return playGame(machine);
  HeldJournalOpening starting = store->startNew();
  if (const auto* failure = std::get_if<std::string>(&starting)) {
    notices.tell("This game is not being kept: " + *failure);
    return playGame(machine);
  }
  HeldJournal& held = *std::get<std::unique_ptr<HeldJournal>>(starting);
  {
    JournalRecorder recorder(held, machine, journalHead(), notices.stopped());
    playGame(recorder.ports());
  }
  held.remove();
}

}  // namespace

KeptGameResult playKeptGame(const Ports& machine, JournalStore* store, const KeepingOptions& options) {
  KeptGameResult result;
  Notices notices(options, result);
  if (options.continuing != nullptr) {
    const auto problem = goOn(*options.continuing, machine, notices);
    if (!problem) return result;
    // Never continued silently: the page says why, and offers a new game; the file stays as it is.
    const OfferChoice choice = offerKeptGames(machine.display, machine.keys,
                                              {{"The game in " + options.continuing->name(), cannotGoOn(*problem), false}});
    if (choice.answer == OfferAnswer::Quit) {
      result.end = KeptGameEnd::Quit;
      return result;
    }
  } else if (store != nullptr && offerGamesCutShort(*store, machine, notices, result)) {
    return result;
  }
  playNewGame(store, machine, notices);
  return result;
}

}  // namespace haulaby
