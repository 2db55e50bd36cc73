// Placeholder until the file dialog exists: PUT and GET do nothing, QUIT ends the program.
#include "editor/file_commands.h"

namespace editor {

void put_command(platform::Machine&, EditorState&) {}
void get_command(platform::Machine&, EditorState&) {}
QuitOutcome quit_command(platform::Machine&, EditorState&) { return QuitOutcome::End; }

}  // namespace editor
