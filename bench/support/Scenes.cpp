/*
 * Describes four busy scenes as callbacks over the game's global state, then locates and measures
 * them. findMoment plays a scene once to choose a frame number, and reach replays a new game up to
 * it, so both must get the same scene and warm-up, and the replay must run the same way each time.
 * From there measureFrame steps the game frame by frame, setting the platform's time against a
 * bare replay of the same draw list. The scene callbacks look the scene up afresh at each call and
 * answer with an empty value while it is absent.
 */
#include "bench/support/Scenes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "bench/support/Floor.hpp"
#include "core/Globals.hpp"
#include "gameplay/cCartel.hpp"
#include "gameplay/cParticulas.hpp"
#include "gameplay/cUI.hpp"
#include "menus/cMenu_2.hpp"
#include "minigames/cCohete_2.hpp"
#include "minigames/cCorrer.hpp"

namespace bench_support {

namespace {

using gameplay::Existencia;
using minigames::cCohete_2;
using minigames::cCorrer;

// Only the horizontal extent is tested: a group touching either side edge from outside, with no
// overlap, does not count.
bool inView(const gameplay::Obstaculo& o) {
  return o.exist == Existencia::EnPantalla && o.vista && o.x + o.fAnchoGrupo() > 0 &&
         o.x < platform::kLogicalWidth;
}

int obstaclesInView(const gameplay::Obstaculos& list) {
  int n = 0;
  for (const auto& o : list.lista) n += inView(o) ? 1 : 0;
  return n;
}

double particles(const gameplay::cParticulas* p) {
  std::size_t n = 0;
  if (p)
    for (const auto& e : p->lista) n += e->particulas.size();
  return static_cast<double>(n);
}

bool shown(const platform::NodePtr& n) {
  return n && n->isVisible;
}

/// The stretches of the screen's width that the prison wall's pieces under `node` cover.
void wallStretches(const platform::Node& node, std::vector<std::pair<double, double>>& out) {
  // A hidden group hides its children too, so the whole branch is skipped.
  if (!node.isVisible) return;
  if (const auto* piece = dynamic_cast<const platform::Sprite*>(&node)) {
    if (piece->sequence().rfind("carcel", 0) != 0) return;
    const platform::Bounds b = piece->stageBounds();
    // Clipping to the screen leaves a piece that lies wholly outside with to <= from, and it is
    // dropped below.
    const double from = std::max(b.xMin, 0.0), to = std::min(b.xMax, double(platform::kLogicalWidth));
    if (to > from) out.emplace_back(from, to);
  } else if (const auto* group = dynamic_cast<const platform::Group*>(&node)) {
    for (int i = 1; i <= group->numChildren(); ++i) wallStretches(*group->child(i), out);
  }
}

/// How much of the screen's width the wall covers, 0 to 1.
double wallInView(const cCorrer& r) {
  std::vector<std::pair<double, double>> stretches;
  for (const auto& plane : r.curso.scrolls->lista) wallStretches(*plane.grupo, stretches);
  // The sweep below needs the stretches ordered by their left ends to count overlaps once.
  std::sort(stretches.begin(), stretches.end());
  double covered = 0, end = 0;
  for (const auto& [from, to] : stretches) {
    // Only the part beyond the furthest end so far is added. Stretches 0-480 and 240-720 add 480
    // and then 240, so 720 of 960 gives 0.75.
    covered += std::max(0.0, to - std::max(from, end));
    end = std::max(end, to);
  }
  return covered / platform::kLogicalWidth;
}

/// The runner in play, with its parts built.
std::shared_ptr<cCorrer> runner() {
  // The scene callbacks dereference the sign, particle and scroll parts without checking them, so
  // a runner lacking one of them is treated as absent.
  auto r = Game::scene<cCorrer>();
  return r && r->construido && r->curso.cartel && r->curso.particulas && r->curso.scrolls && core::G().run
             ? r
             : nullptr;
}

std::shared_ptr<cCohete_2> flight() {
  auto c = Game::scene<cCohete_2>();
  // As for the runner, the parts that the callbacks dereference are checked here first.
  return c && c->curso.cartel && c->ui && c->bruvelo.particulas && core::G().run ? c : nullptr;
}

int fishLeaping(const cCorrer& r) {
  int n = 0;
  for (const auto& o : r.curso.obstaculos.lista) n += o.tipo == "pez" && inView(o) && o.count < 0 ? 1 : 0;
  return n;
}

/// `fn` of the scene that `get` finds, or the empty answer while there is none.
template <class Scene, class Fn>
auto onScene(std::shared_ptr<Scene> (*get)(), Fn fn) {
  // The lookup is repeated at each call, so the callback never keeps an ended scene alive. While
  // there is none, the answer is false, 0 or an empty Look, depending on what fn returns.
  return [get, fn] {
    const auto scene = get();
    return scene ? fn(*scene) : decltype(fn(*scene)){};
  };
}

double yes(bool b) {
  return b ? 1.0 : 0.0;
}

/// The scene's own smoke, ten puffs on a circle round the policeman's feet.
void smokeAtThePoliceman(cCorrer& r) {
  // With the policeman hidden there is nowhere to put the smoke, so the burst is skipped.
  if (!shown(r.enemigos.base.cuerpo)) return;
  const platform::Node& e = *r.enemigos.base.cuerpo;
  gameplay::ParametrosExplosion smoke;
  smoke.x = e.x + e.width() / 2;
  smoke.y = e.y + e.height();
  smoke.numParticulas = 10;
  smoke.indDispersion = 40;
  smoke.clase = (*r.sprites)["explosiones"];
  smoke.sprite = gameplay::ListaSecuencias{{"humo_1", "humo_2"}, false};
  // Ten puffs 36 degrees apart make the full 360; changing numParticulas means changing this step
  // as well.
  smoke.anguloIncremento = 36;
  smoke.multiVelocidad = 2;
  r.curso.particulas->fNuevaExplosion(smoke);
}

BusyScene prison() {
  BusyScene s;
  s.name = "prison runner";
  s.options.script = "tests/scripts/corredor_carta1.txt";
  // Besides the policeman and a sign, the wall must cover at least half the screen's width, 480 of
  // 960.
  s.ready = onScene(runner, [](const cCorrer& r) {
    return !r.curso.cartel->lista.empty() && shown(r.enemigos.base.cuerpo) && wallInView(r) >= 0.5;
  });
  s.during = [](int n) {
    // Bursts come at frames 0, 15, 30 and so on, so a run of 90 frames gets six of them, 60 puffs.
    if (const auto r = runner(); r && n % 15 == 0) smokeAtThePoliceman(*r);
  };
  s.look = onScene(runner, [](const cCorrer& r) {
    return Look{{"wall across the screen", wallInView(r)},
                {"signs", static_cast<double>(r.curso.cartel->lista.size())},
                {"particles", particles(r.curso.particulas.get())},
                {"obstacles in view", obstaclesInView(r.curso.obstaculos)},
                {"policeman shown", yes(shown(r.enemigos.base.cuerpo))}};
  });
  return s;
}

BusyScene waterside() {
  BusyScene s;
  s.name = "waterside runner";
  s.options.script = "tests/scripts/corredor_carta3.txt";
  s.ready = onScene(runner, [](const cCorrer& r) { return shown(r.enemigos.base.cuerpo); });
  // A leaping fish is also an obstacle in view, so it scores 1 + 2 = 3, against 1 for any other
  // obstacle.
  s.busy = onScene(
      runner, [](const cCorrer& r) { return obstaclesInView(r.curso.obstaculos) + 2.0 * fishLeaping(r); });
  s.look = onScene(runner, [](const cCorrer& r) {
    return Look{{"obstacles in view", obstaclesInView(r.curso.obstaculos)},
                {"fish leaping", fishLeaping(r)},
                {"octopus shown", yes(shown(r.enemigos.base.cuerpo))}};
  });
  return s;
}

BusyScene rocket() {
  BusyScene s;
  s.name = "rocket flight";
  s.options.script = "tests/scripts/cohete_meta.txt";
  s.ready = onScene(flight, [](const cCohete_2& c) { return c.bruvelo.particulas->numChildren() > 0; });
  // Puffs weigh half as much as pickups and signs: 3 pickups, 1 sign and 8 puffs score 3 + 1 + 4 =
  // 8.
  s.busy = onScene(flight, [](const cCohete_2& c) {
    return obstaclesInView(c.curso.obstaculos) + c.curso.cartel->lista.size() +
           c.bruvelo.particulas->numChildren() / 2.0;
  });
  s.look = onScene(flight, [](const cCohete_2& c) {
    int kept = 0;
    // Counts the pickups still marked as on screen that fail the view test, which the line above
    // them in the figures leaves out.
    for (const auto& o : c.curso.obstaculos.lista)
      kept += o.exist == Existencia::EnPantalla && !inView(o) ? 1 : 0;
    return Look{{"trail puffs", static_cast<double>(c.bruvelo.particulas->numChildren())},
                {"pickups in view", obstaclesInView(c.curso.obstaculos)},
                {"pickups kept off screen", kept}};
  });
  return s;
}

std::shared_ptr<menus::cMenu_2> levelCards() {
  auto m = std::dynamic_pointer_cast<menus::cMenu_2>(core::G().menu);
  return m && !m->fin ? m : nullptr;
}

int cardsInView(const menus::cMenu_2& m) {
  int n = 0;
  for (const auto& v : m.vinetas) {
    const platform::Bounds b = v.grupo->stageBounds();
    // The card's box must overlap the screen in both directions; the true or false result adds 1
    // or 0.
    n += b.xMax > 0 && b.yMax > 0 && b.xMin < platform::kLogicalWidth && b.yMin < platform::kLogicalHeight;
  }
  return n;
}

BusyScene cards() {
  BusyScene s;
  s.name = "level cards";
  s.options.script = "tests/scripts/cohete_meta.txt";  // the list dragged up to card 2, then let go
  // Any frame with the cards up will do, since onScene already answers false while levelCards
  // finds none.
  s.ready = onScene(levelCards, [](const menus::cMenu_2&) { return true; });
  // The frames in which the list moves: every piece of every card then lands somewhere new.
  auto last = std::make_shared<double>(0);
  // This callback and look share last, and each overwrites it, so whichever is called second in
  // the same frame sees no movement.
  s.busy = onScene(levelCards, [last](const menus::cMenu_2& m) {
    const double moved = std::abs(m.lista.y - *last);
    *last = m.lista.y;
    // Movement is capped at 1, so a still frame scores 1 and a fast one at most 2. The best run is
    // therefore the one that keeps moving longest, not the one with the biggest single jump.
    return 1 + std::min(moved, 1.0);
  });
  s.look = onScene(levelCards, [last](const menus::cMenu_2& m) {
    const double moved = std::abs(m.lista.y - *last);
    *last = m.lista.y;
    return Look{{"cards in view", cardsInView(m)}, {"list moving", yes(moved > 0)}};
  });
  return s;
}

}  // namespace

std::vector<BusyScene> busyScenes() {
  return {prison(), waterside(), rocket(), cards()};
}

std::uint64_t findMoment(const BusyScene& scene, int span, int warmUp) {
  constexpr std::size_t kLimit = 4000;  // longer than any of the scripts' games
  constexpr double kNotReady = -1e9;    // below any run of ready frames
  Game game(scene.options);
  // The placeholder at index 0 makes the index equal the frame number, as the first step yields
  // frame 1.
  std::vector<double> score(1, kNotReady);  // score[f]: frame f
  for (std::size_t f = 1; f <= kLimit; ++f) {
    game.step();
    const bool ready = scene.ready();
    // Without a busy score the first ready frame is itself the moment, and the warm-up follows it.
    if (ready && !scene.busy) return f;
    score.push_back(ready ? scene.busy() : kNotReady);
  }
  // The first measured frame `a` of the run of `span` frames with the highest total; the moment is
  // the frame before the warm-up.
  const auto n = static_cast<std::size_t>(span), w = static_cast<std::size_t>(warmUp);
  double best = kNotReady;
  std::size_t first = 0;
  // Starting at w + 2 keeps the returned moment at 1 or more. Equal totals keep the earliest run,
  // because the comparison below is strict.
  for (std::size_t a = w + 2; a + n <= score.size(); ++a) {
    double total = 0;
    for (std::size_t f = a; f < a + n; ++f) total += score[f];
    if (total > best) {
      best = total;
      first = a;
    }
  }
  // Ready frames score 0 or more, while one unready frame pulls a total down to about -1e9, so a
  // negative best means that no run was ready throughout.
  if (best < 0)
    throw std::runtime_error("the " + scene.name + " is never ready for " + std::to_string(span) + " frames");
  // With a warm-up of 5 and a best run from frame 100 this gives 94: frames 95 to 99 warm up and
  // the caller's next step is frame 100.
  return first - w - 1;
}

std::unique_ptr<Game> reach(const BusyScene& scene, std::uint64_t moment, int warmUp) {
  auto game = std::make_unique<Game>(scene.options);
  while (game->frame() < moment) game->step();
  game->engine().setDrawing(true);
  for (int i = 0; i < warmUp; ++i) game->step();
  return game;
}

// The first look supplies the names, and later ones are added by position without comparing names,
// so a scene must list its counts in a fixed order. An empty look adds nothing but still counts as
// a frame, which lowers the averages.
void LookAverage::add(const Look& look) {
  if (m_sum.empty())
    m_sum = look;
  else
    for (std::size_t i = 0; i < m_sum.size() && i < look.size(); ++i) m_sum[i].second += look[i].second;
  ++m_frames;
}

std::string LookAverage::text() const {
  std::string out;
  char buf[96];
  for (const auto& [name, sum] : m_sum) {
    // An entry longer than 95 characters, separator included, is cut short rather than overrunning
    // the buffer.
    std::snprintf(buf, sizeof buf, "%s%s %.1f", out.empty() ? "" : ", ", name.c_str(),
                  m_frames ? sum / m_frames : 0.0);
    out += buf;
  }
  return out;
}

double Split::ratio() const {
  return std::chrono::duration<double>(platform) / std::chrono::duration<double>(floor);
}

// At least one frame must have been measured, or this divides zero by zero.
double Split::platformMs() const {
  return milliseconds(platform) / static_cast<double>(frames);
}

double Split::floorMs() const {
  return milliseconds(floor) / static_cast<double>(frames);
}

void measureFrame(Game& game, Split& split, std::vector<platform::DrawCommand>& list) {
  platform::Renderer& renderer = *game.engine().renderer();
  // Clearing keeps the vector's capacity, so passing the same list every frame avoids needless
  // allocation.
  list.clear();
  renderer.record(&list);
  const auto t0 = Clock::now();
  game.step();
  const auto t1 = Clock::now();
  // Recording has to stop before the list is replayed on the same SDL renderer.
  renderer.record(nullptr);
  drawFloor(renderer.sdl(), list);
  const auto t2 = Clock::now();
  split.platform += t1 - t0;
  split.floor += t2 - t1;
  split.drawCalls += renderer.drawCalls();
  ++split.frames;
}

bool floorDrawsThePlatformsPicture(Game& game) {
  platform::Renderer& renderer = *game.engine().renderer();
  std::vector<platform::DrawCommand> list;
  renderer.record(&list);
  game.step();
  renderer.record(nullptr);
  // The platform's pixels are copied out before the floor draws over them. The comparison is
  // exact, so a single differing pixel gives false.
  const std::vector<Uint32> platform = readBack(renderer.sdl());
  drawFloor(renderer.sdl(), list);
  return readBack(renderer.sdl()) == platform;
}

}  // namespace bench_support
