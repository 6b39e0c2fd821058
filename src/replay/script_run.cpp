/*
 * Opens a script, plays it through a reader and a stream over it, and turns every outcome, normal
 * or not, into a status and message. The transcript goes through a buffer over the output
 * descriptor, which remembers a write error until the run is over. Text from the script or an
 * exception passes through shownText() before it enters a message.
 */
#include "replay/script_run.hpp"

#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <ostream>
#include <variant>

#include "replay/descriptor_output.hpp"
#include "replay/script_feed.hpp"
#include "replay/script_file.hpp"
#include "replay/script_reader.hpp"
#include "replay/shown_text.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {

ScriptRun runScriptFile(const std::string& path, int output, const std::function<void(const Ports&)>& play,
                        const ScriptRunHooks& hooks) {
  auto opened = ScriptFile::open(path);
  if (const auto* error = std::get_if<ScriptFileError>(&opened)) return {ScriptRun::kUnusable, shownText(error->message)};
  ScriptFile& file = *std::get<std::unique_ptr<ScriptFile>>(opened);

  DescriptorOutput transcriptBuffer(output);
  std::ostream transcript(&transcriptBuffer);
  ScriptRun run;
  try {
    // The hook may leave its stream at any point, so the reader below asks for play() again.
    if (hooks.readFirst) hooks.readFirst(file.play());
    ScriptReader reader(file.play());
    ScriptStream stream(reader);
    playScript(stream, transcript, play, hooks.onScreen);
  } catch (const UnusableScript& unusable) {
    // Checked before, so the file changed while it was played.
    run = {ScriptRun::kUnusable, "line " + std::to_string(unusable.error().line) + ": " + shownText(unusable.what()) +
                                     " (the script changed while it was played)"};
  } catch (const std::bad_alloc&) {
    run = {ScriptRun::kFault, "out of memory"};
  } catch (const std::exception& fault) {
    run = {ScriptRun::kFault, "internal fault: " + shownText(fault.what())};
  }
  transcript.flush();
  // Looked at after the flush, since buffered text may fail only then; an earlier failure keeps
  // its own message.
  if (run.status == ScriptRun::kPlayed && transcriptBuffer.error() != 0)
    run = {ScriptRun::kFault, std::string("cannot write the transcript: ") + std::strerror(transcriptBuffer.error())};
  return run;
}

}  // namespace haulaby
