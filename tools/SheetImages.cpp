// The sheet images: every sheet of the catalogue drawn from its own descriptor, each frame's kept
// content exactly at its place in the image and nothing anywhere else.
//
// Each frame is painted by the painter its module's table names for it (by its name, or by its run:
// the name without the counter), in its logical box; the run tells the painter which frame of an
// animation it draws. A frame no table names is an error: the generator reports it and draws nothing
// there, so a new frame of a descriptor cannot slip through unpainted.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "sheets/Catalogo.hpp"
#include "sheets/Empaquetado.hpp"
#include "tools/ButtonImages.hpp"
#include "tools/Canvas.hpp"
#include "tools/Generators.hpp"
#include "tools/SheetArt.hpp"
#include "tools/SheetImages.hpp"

namespace tools {

namespace {

using sheetart::Painter;
using sheetart::SheetPainter;

std::span<const SheetPainter> (*const kTables[])() = {
    sheetart::heroPainters,    sheetart::peoplePainters, sheetart::animalPainters, sheetart::propPainters,
    sheetart::sceneryPainters, sheetart::effectPainters, sheetart::gaugePainters,
};

/// The painter of a frame: the entry naming the frame itself, else its run, else its whole module.
Painter painterOf(std::string_view module, std::string_view name, std::string_view run) {
  for (std::string_view key : {name, run, std::string_view("*")})
    for (auto table : kTables)
      for (const SheetPainter& p : table())
        if (p.module == module && p.key == key) return p.paint;
  return nullptr;
}

bool drawSheet(const Output& out, const sheets::ModuloHoja& module) {
  const sheets::DatosHoja sheet = module.getSpriteSheetData();
  const sheets::Size size = sheets::fTamanoImagen(sheet);
  Canvas c(size.width, size.height);
  std::map<std::string, int> runSizes, runSteps;
  for (const sheets::CuadroHoja& f : sheet.frames) ++runSizes[frameRun(f.name)];
  bool complete = true;
  for (const sheets::CuadroHoja& f : sheet.frames) {
    const sheets::Rect& t = f.textureRect;
    c.clip(t.x, t.y, t.width, t.height);  // nothing a frame draws reaches past its own rectangle
    if (module.name == "botones") {
      paintButton(c, f);
    } else {
      const std::string run = frameRun(f.name);
      sheetart::FrameArt art{c, f, module.name, f.name, runSteps[run]++, runSizes[run]};
      if (const Painter paint = painterOf(module.name, f.name, run)) {
        c.pushTransform(t.x - f.spriteColorRect.x, t.y - f.spriteColorRect.y);
        paint(art);
        c.popTransform();
      } else {
        std::fprintf(stderr, "bruvelo-assets: no painter for %s / %s\n", std::string(module.name).c_str(),
                     f.name.c_str());
        complete = false;
      }
    }
    c.unclip();
  }
  return c.save(out.path(sheetImagePath(module.name))) && complete;
}

}  // namespace

std::string frameRun(const std::string& frameName) {
  const std::string stem = frameName.substr(0, frameName.rfind('.'));
  std::size_t digits = 0;
  while (digits < stem.size() && std::isdigit(static_cast<unsigned char>(stem[stem.size() - 1 - digits])))
    ++digits;
  if (digits == 0 || digits == stem.size()) return stem;
  std::size_t end = stem.size() - std::min<std::size_t>(digits, 4);
  while (end > 1 && (stem[end - 1] == '_' || stem[end - 1] == '-')) --end;
  return stem.substr(0, end);
}

std::string sheetImagePath(std::string_view module) {
  return module == "botones" ? "botones.png" : "sprites/" + std::string(module) + ".png";
}

int generateSheetImages(const Output& out) {
  int failed = 0;
  for (const sheets::ModuloHoja& m : sheets::fModulosHoja()) failed += drawSheet(out, m) ? 0 : 1;
  return failed;
}

}  // namespace tools
