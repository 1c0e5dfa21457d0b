// vantle-glyphs FONT CODE_POINT...: prints a line for each character, its advance and then its outline as an SVG path.
// The em is 1000 units and y points down. The SVG loader draws no text, so pictures carry their lettering as paths.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int Em = 1000;

int Print(const char* command, std::initializer_list<const FT_Vector*> points) {
  std::printf("%s", command);
  for (const FT_Vector* point : points) std::printf("%ld %ld ", point->x / 64, -point->y / 64);
  return 0;
}

constexpr FT_Outline_Funcs PathPrinter{
    .move_to = [](const FT_Vector* to, void*) { return Print("M", {to}); },
    .line_to = [](const FT_Vector* to, void*) { return Print("L", {to}); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void*) {
          return Print("Q", {control, to});
        },
    .cubic_to =
        [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void*) {
          return Print("C", {a, b, to});
        },
};

bool PrintGlyph(FT_Face face, const char* codePoint) {
  const FT_UInt index = FT_Get_Char_Index(face, std::strtoul(codePoint, nullptr, 10));
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    std::fprintf(stderr, "the font has no character %s\n", codePoint);
    return false;
  }
  std::printf("%ld ", face->glyph->advance.x / 64);
  FT_Outline_Decompose(&face->glyph->outline, &PathPrinter, nullptr);
  std::printf("\n");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  bool succeeded = argc >= 2 && FT_Init_FreeType(&library) == 0 && FT_New_Face(library, argv[1], 0, &face) == 0 &&
                   FT_Set_Pixel_Sizes(face, Em, Em) == 0;
  if (!succeeded) std::fprintf(stderr, "usage: vantle-glyphs FONT CODE_POINT...\n");
  for (int i = 2; succeeded && i < argc; ++i) succeeded = PrintGlyph(face, argv[i]);
  FT_Done_FreeType(library);
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
