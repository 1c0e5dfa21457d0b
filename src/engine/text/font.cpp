/*
 * Picks a face for each character, the main one of the asked weight or else the fallback, and
 * measures or rasterizes the character there. FaceFor may swap the character as it picks, so the
 * caller must go on with the one it leaves behind. A face is opened on first use and kept, and its
 * font holds one current size and outline, so each glyph call selects its own before it asks for
 * metrics or pixels.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Vantle {
namespace {

// Indexed by the value of FontWeight, so the order must match that enum.
constexpr std::array MainFontFiles = {
    "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf"};
constexpr const char* FallbackFontFile = "/usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Bold.ttf";
constexpr char32_t MissingCharacter = U'□';

// Advances are read at one large size, so that text breaks the same way at every window size.
constexpr int MeasuringSize = 1000;

class Face {
 public:
  explicit Face(const char* path) {
    if (TTF_Init() == 0) font = TTF_OpenFont(path, MeasuringSize);
    if (font == nullptr) throw std::runtime_error(std::string("cannot open the font ") + path);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // TTF_Init counts its calls, so each face gives back its own and the library stays up for the
  // others.
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }

  float Advance(char32_t character) {
    // One lookup both finds and inserts; only a new entry asks the font. An advance of 600 at the
    // measuring size is stored as 0.6.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
      int advance = 0;
      Select(MeasuringSize, 0);
      TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
      entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
  }

  GlyphImage Rasterize(char32_t character, int pixelSize, int outline) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    Select(pixelSize, 0);
    TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, nullptr);
    // A character without ink, such as a space, has an empty box and gives a null surface.
    if (maxX <= minX || maxY <= minY) return {};
    // The library renders a whole line, which it extends for a glyph that overhangs to the left or top.
    const int penX = std::max(-minX, 0);
    const int baseline = std::max(TTF_FontAscent(font), maxY);

    // The outline is set only now, so that the box above is that of the bare glyph.
    Select(pixelSize, outline);
    const Surface line = AdoptSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!line) return {};
    const int margin = outline + 2;
    // The outline shifts the glyph right and down by its own width, hence the added term. With
    // minX 2, maxX 12 and outline 3 the margin is 5: the crop starts at 0 + 2 + 3 - 5 = 0 and is
    // 10 + 10 = 20 wide.
    Surface pixels = CropSurface(*line, penX + minX + outline - margin, baseline - maxY + outline - margin,
                                 maxX - minX + 2 * margin, maxY - minY + 2 * margin);
    MakeSilhouette(*pixels);
    return {std::move(pixels), minX - margin, -maxY - margin};
  }

 private:
  void Select(int pixelSize, int outline) {
    // A change of size or outline drops the library's cached glyphs, so each is set only when it
    // differs.
    if (pixelSize != selectedSize) TTF_SetFontSize(font, pixelSize);
    if (outline != TTF_GetFontOutline(font)) TTF_SetFontOutline(font, outline);
    selectedSize = pixelSize;
  }

  TTF_Font* font = nullptr;
  int selectedSize = MeasuringSize;
  std::unordered_map<char32_t, float> advances;
};

Face& MainFace(FontWeight weight) {
  static std::array<std::unique_ptr<Face>, MainFontFiles.size()> faces;
  const auto index = static_cast<size_t>(weight);
  // If opening throws, the slot stays null and the next call tries again.
  if (!faces[index]) faces[index] = std::make_unique<Face>(MainFontFiles[index]);
  return *faces[index];
}

Face& FallbackFace() {
  static Face face(FallbackFontFile);
  return face;
}

// Replaces a character that no face has.
Face& FaceFor(char32_t& character, FontWeight weight) {
  if (MainFace(weight).Has(character)) return MainFace(weight);
  if (!FallbackFace().Has(character)) character = MissingCharacter;
  return FallbackFace();
}

}  // namespace

bool Font::CanDraw(char32_t character) {
  return MainFace(FontWeight::Bold).Has(character) || FallbackFace().Has(character);
}

float Font::Advance(char32_t character, FontWeight weight) {
  Face& face = FaceFor(character, weight);
  return face.Advance(character);
}

GlyphImage Font::Rasterize(char32_t character, FontWeight weight, int pixelSize, int outline) {
  Face& face = FaceFor(character, weight);
  return face.Rasterize(character, pixelSize, outline);
}

}  // namespace Vantle
