#include "console/note_table.hpp"

#include "console/audio_out.hpp"

namespace haulaby {

NoteTable buildNoteTable() {
  NoteTable table{};
  for (int k = 0; k <= 6; ++k) table[k] = kRestFrequency;
  // The semitone ratio and its powers stay in single precision on purpose: that is what makes note 88
  // come out at 4197 rather than the exact 4196.
  const float semitone = 1.0594630943592953f;  // 2^(1/12)
  float power = 1.0f;
  for (int k = 7; k <= 88; ++k) {
    power *= semitone;
    const float frequency = 36.8f * power;
    table[k] = static_cast<std::int16_t>(frequency + 0.5f);
  }
  return table;
}

}  // namespace haulaby
