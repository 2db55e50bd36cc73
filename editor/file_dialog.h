#pragma once
// The file command dialog that PUT, GET and QUIT open over the grid: it asks for a file
// name, a cursor name (when saving) and a form letter, checks the name and saves or loads
// the shape in the chosen form. File names are bare names in the DOS current directory.

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/editor_state.h"

namespace platform {
class Machine;
}

namespace editor {

// What a checked name is for: "put" asks before replacing a file, "get" needs one.
enum class Purpose { Put, Get };

// The file command that opens the dialog, as the mode letter the program gives it.
enum class FileMode : char { Put = 'P', Get = 'G', Quit = 'Q' };

// The dialog for PUT, GET or QUIT. Sets dialogresult to Nothing first; afterwards Done
// means GET: a shape was loaded into shapewords, hotcol and hotrow; PUT and QUIT: ENTER
// was the first key of the file name; QUIT: the shape was saved. Invalid means an invalid
// file or form (GET) or ESC as the first key (PUT and QUIT). The caller has hidden the
// pointer and saved the grid area, and restores it afterwards.
void filedialog(platform::Machine& machine, EditorState& state, FileMode mode, DialogResult& dialogresult);

// Writes shapewords, hotrow and hotcol under the cursor name in the form of the letter
// ("A", "B", "C", "P" in either case), then shows "FILE SAVED.." or "SAVE ABORTED.." at
// row 17 and pauses a second. `filename` ends up holding the full name used. Returns
// whether the file was written.
bool saveshape(platform::Machine& machine, EditorState& state, std::string& filename,
               std::string_view cursorname, std::string_view formletter);

// Reads a file into shapewords, hotrow and hotcol. Form letter "*" (ENTER at the language
// prompt) offers the files named filename.* and lets the chosen file's extension decide.
// dialogresult: Done, loaded; Invalid, no such form or not a file of that form (nothing
// changed, no message); unchanged when the file was not found ("FILE NOT FOUND!!.." at
// row 17).
void loadshape(platform::Machine& machine, EditorState& state, std::string& filename, std::string& formletter,
               DialogResult& dialogresult);

// A name beginning with "*" is a pattern: the matching files are offered sorted, and the
// chosen one is the name, answer "Y" (an empty choice gives "N"). Otherwise the name is
// upper-cased and looked up in any letter case; for Put an existing file brings the
// overwrite question (repeated until the answer is exactly Y, y, N or n), a new name
// answers "Y"; for Get the answer is "Y" when the file exists, else "N".
void checkfilename(platform::Machine& machine, std::string& filename, Purpose purpose, std::string& answer);

// Whether a typed file name may be taken: 1 to 8 characters, none of them a control
// character or one a DOS file name cannot hold (blank " + , . / : ; < = > ? [ \ ] |), and
// "*" only as the first character. The dialog asks again for any other name.
bool acceptable_file_name(std::string_view filename);

}  // namespace editor
