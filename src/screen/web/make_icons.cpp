// Writes the page's home-screen icons, drawn with the game's own font:
// icon-SIZE.png in the given folder for each size.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "screen/web/site_icon.hpp"
#include "screen/web/vga_font.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 4096) {
            std::fprintf(stderr, "make_icons: %s is no icon size\n", argv[i]);
            return 2;
        }
        const std::string name = std::string(argv[1]) + "/icon-" + argv[i] + ".png";
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << iconPng(drawIcon(vgaFont(), size));
        if (!out.flush()) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
