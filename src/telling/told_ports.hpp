#pragma once

#include "console/console_events_list.hpp"
#include "console/ports.hpp"
#include "telling/announcement_sink.hpp"
#include "telling/announcement_stream.hpp"
#include "telling/review_keys.hpp"

namespace haulaby {

// A machine's ports with the game told to a sink: the ports it hands on take the review keys out of
// the key source and let the announcement stream listen to the console beside the observer that
// listened before (a transcript, a journal). A main builds one over the ports it opened and plays
// on ports(); it must outlive the game. A recorder of keys goes over ports(), not under it, so that a
// recording holds what the game read and replays the same without the review keys.
class ToldPorts {
 public:
  ToldPorts(const Ports& ports, AnnouncementSink& sink) : base_(ports), stream_(sink), keys_(ports.keys, stream_) {
    events_.add(ports.events);
    events_.add(&stream_);
  }
  ToldPorts(const ToldPorts&) = delete;
  ToldPorts& operator=(const ToldPorts&) = delete;

  Ports ports() { return {base_.display, keys_, base_.clock, base_.audio, base_.random, &events_}; }
  // For a front end that offers the review requests otherwise too (a button of the page, say).
  AnnouncementStream& stream() { return stream_; }

 private:
  Ports base_;
  AnnouncementStream stream_;
  ReviewKeys keys_;
  ConsoleEventsList events_;
};

}  // namespace haulaby
