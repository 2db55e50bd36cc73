#pragma once
// The browser page as a host: the frame on the page's canvas, the page's keys and
// pointer, Web Audio tones, the page's clock, and the program's folder kept in the
// browser's storage. The browser appears only in browser_host.cpp and the page (web/).

#include <memory>
#include <string_view>

#include "platform/machine/host.h"

namespace platform {

std::unique_ptr<Host> make_browser_host();

// Writes the program's folder through to the browser's storage and waits for the
// result. On failure (storage full or refused) the folder is set back to what the
// storage holds, so a failed save leaves every file as it was, and false is returned.
bool store_browser_files();

// Shows one line on the page, below the program's picture.
void show_page_line(std::string_view text);

// Tells the page that the program ended with this status.
void browser_program_ended(int status);

}  // namespace platform
