// Turns a console font into the screen's glyph atlas, as C++ source. The
// build stops here when the font lacks a glyph the game draws.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "screen/web/font_atlas.hpp"

// Exits with 2 for a wrong argument count and 1 for a font or file that fails. The output is
// opened only after the atlas is complete, so a rejected font leaves an existing output file as it
// was.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_font_atlas FONT.psf FONT-NAME OUTPUT.cpp\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Buffer iterators do not set the stream's own end-of-file flag, so this test catches a file
    // that did not open.
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "make_font_atlas: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const AtlasBuild build = buildAtlas(parsePsf(bytes));
        if (!build.missing.empty()) {
            std::fprintf(stderr, "make_font_atlas: %s has no glyph for code page 437 code",
                         argv[2]);
            for (std::uint8_t code : build.missing) {
                std::fprintf(stderr, " %d", code);
            }
            std::fprintf(stderr, "\n");
            return 1;
        }
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << atlasSource(build.atlas, argv[2]);
        // Buffered text may fail only on its way to the file, so it is flushed before the test.
        if (!out.flush()) {
            std::fprintf(stderr, "make_font_atlas: cannot write %s\n", argv[3]);
            return 1;
        }
    } catch (const PsfError& problem) {
        std::fprintf(stderr, "make_font_atlas: %s: %s\n", argv[1], problem.what());
        return 1;
    }
    return 0;
}
