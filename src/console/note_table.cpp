#include "console/note_table.hpp"

// Placeholder until this screen is built.
namespace haulaby {

NoteTable buildNoteTable() { return {}; }

}  // namespace haulaby
