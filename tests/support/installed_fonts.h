// Lets labels draw in an engine that has no package.
#pragma once

#include "platform/pack/files.h"
#include "support/paths.h"
#include "widgets/text/typeface.h"

// The font file that the content's link of that resource name stands for.
inline std::string ReadInstalledFont(std::string_view name) {
    const std::string link = ReadFile(SourceDir() / "content/resources" / (std::string(name) + ".link"));
    return ReadFile(link.substr(0, link.find('\n')));
}

// Lasts until the engine ends.
inline void UseInstalledFonts() {
    Typeface::SetSource(ReadInstalledFont);
}
