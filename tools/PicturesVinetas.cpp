// "vinetas/": the level cards' backdrop, the frame and tab under each unlocked panel and the padlock
// over the locked ones. The ten panels themselves are in PicturesPanels.cpp.

#include <vector>

#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

std::span<const PictureArt> panelPictures();  // PicturesPanels.cpp

namespace {

using namespace art;

/// The comic page behind the card list. The game turns it by -5 degrees and stretches it 1.2 in y
/// about its centre, so everything here is drawn squeezed by as much, to come out round.
void paintFondoNiveles(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.fill(kGround);
  c.pushTransform(w / 2, h / 2, 0, 1, 1 / 1.2);
  // A page of panels in three tiers, gutters of the ground between them.
  const struct {
    double x, y, w, h;
    bool dotted;
  } panels[] = {
      {-560, -430, 420, 270, true},  {-120, -430, 300, 270, false}, {200, -430, 370, 270, true},
      {-560, -140, 260, 290, false}, {-280, -140, 560, 290, false}, {300, -140, 270, 290, true},
      {-560, 170, 480, 270, true},   {-60, 170, 320, 270, false},   {280, 170, 290, 270, false},
  };
  for (const auto& p : panels) {
    c.rect(p.x, p.y, p.w, p.h, kPaleGround);
    if (p.dotted)
      for (double y = p.y + 10; y < p.y + p.h; y += 16)
        for (double x = p.x + 10 + (int((y - p.y) / 16) % 2) * 8; x < p.x + p.w; x += 16)
          c.circle(x, y, 2.6, kPaleLine);
    c.outline(p.x, p.y, p.w, p.h, kPaleLine, 4);
  }
  c.popTransform();
}

/// Under each unlocked panel (the panel covers this picture's left 788 px): the panel's shadow to the
/// right and below, and the tab to play, turned 24 degrees like its touch area, with a play arrow.
void paintFondoVinetas(Canvas& c) {
  constexpr double kPanelW = 788, kPanelH = 200, kDrop = 8;
  c.rect(kDrop, kDrop, kPanelW, kPanelH, kInk);
  c.pushTransform(852, 104, 24);
  c.roundedBox(-78, -66, 156, 132, 18, kRedShade);
  c.roundedBox(-78, -66, 156, 126, 18, kRed, kInk, 4);
  // A bold arrow on the tab's visible part, turned with it.
  const Point arrow[] = {{-14, -12}, {16, -12}, {16, -30}, {50, 0}, {16, 30}, {16, 12}, {-14, 12}};
  c.polygon(arrow, kWhite, kInk, 4);
  c.popTransform();
}

void paintCandado(Canvas& c) {
  padlock(c, c.width() / 2.0, 60, 1.15);
}

constexpr PictureArt kFrames[] = {
    {"vinetas/FondoNiveles.jpg", 1150, 740, paintFondoNiveles},
    {"vinetas/FondoVinetas.png", 950, 210, paintFondoVinetas},
    {"vinetas/candado.png", 110, 130, paintCandado},
};

}  // namespace

std::span<const PictureArt> vinetaPictures() {
  static const std::vector<PictureArt> all = [] {
    std::vector<PictureArt> v(std::begin(kFrames), std::end(kFrames));
    for (const PictureArt& p : panelPictures()) v.push_back(p);
    return v;
  }();
  return all;
}

}  // namespace tools
