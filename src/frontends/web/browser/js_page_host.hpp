#pragma once

#include <functional>
#include <string>

#include "frontends/web/page_host.hpp"
#include "frontends/web/web_page.hpp"

namespace haulaby {

// The page's script (page.js) as the host of the game's page: the canvas, the suspension through
// Asyncify, the notices. Key events reach the page connected to it.
class JsPageHost final : public PageHost {
 public:
  JsPageHost() = default;
  JsPageHost(const JsPageHost&) = delete;
  JsPageHost& operator=(const JsPageHost&) = delete;

  // Starts the page's listeners and lays the page out at its size; from now on its key, key bar, text
  // field and resize events go to `page`, which must outlive the host.
  void connect(WebPage& page);
  // Where the page's test reads the recording of the game being played (or of the last one).
  void showRecordingFrom(std::function<std::string()> recording) { recording_ = std::move(recording); }

  void showFrame(const std::uint8_t* pixels, pc::Rect box, pc::Rect changed, pc::Rgba border) override;
  void sleep(double seconds) override;
  void hold(PageNotice notice) override;
  void showKeyBar(const KeyBar& bar) override;

  // For the exports the page's script calls.
  WebPage& page() { return *page_; }
  // The page's screen as text, and the recording, each kept here until the next call so that the
  // script can read it.
  const char* screenText();
  const char* recording();

 private:
  WebPage* page_ = nullptr;
  std::string screenText_;
  std::function<std::string()> recording_;
  std::string recordingText_;
};

}  // namespace haulaby
