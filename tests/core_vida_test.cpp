// A scene's life: every kind of registration runs only while its scene exists and holds the scene
// while it runs, is dropped by the life's reset (what comes after runs), and a callback bound for
// another piece answers a default value once its scene is gone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Vida.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace core {
namespace {

using platform::TouchPhase;
using Lines = std::vector<std::string>;
using Body = std::function<void()>;

std::string joined(const Lines& lines) {
  std::string out;
  for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
  return out;
}

struct Escena : std::enable_shared_from_this<Escena> {
  Lines* log = nullptr;
  platform::TimerId tic;
  platform::RectPtr caja;  ///< the box the node kinds listen on, one for every registration
  Vida<Escena> vida{*this};
  ~Escena() { log->push_back("scene freed"); }
};

/// One kind of registration: `arm` ties `body` to the scene's life so that the frames the test steps
/// (with a touch down and up on the middle of a 100 x 100 box at the top left) call it at least once.
struct Clase {
  const char* why;
  void (*arm)(framework_rig::Marco&, Escena&, Body);
  bool delToken;  ///< dropped by the life's reset (a bound callback belongs to the scene, not the token)
};

const platform::RectPtr& fCaja(framework_rig::Marco& m, Escena& e) {
  if (!e.caja) e.caja = m.rig.display().newRect(nullptr, 0, 0, 100, 100);
  return e.caja;
}

/// A listener of any event that runs `b` and lets the event go on.
std::function<bool()> fSigue(Body b) {
  return [b] {
    b();
    return false;
  };
}

const Clase kClases[] = {
    {"every frame", [](framework_rig::Marco&, Escena& e, Body b) { e.vida.fCadaFrame(b); }, true},
    {"after a delay", [](framework_rig::Marco&, Escena& e, Body b) { e.vida.fTemporizador(1, b, 0); }, true},
    {"a tick at a time",
     [](framework_rig::Marco&, Escena& e, Body b) { e.vida.fCadaTick(e.tic, [b] { return !fSigue(b)(); }); },
     true},
    {"a touch on a node",
     [](framework_rig::Marco& m, Escena& e, Body b) {
       e.vida.fAlTocar(fCaja(m, e), [s = fSigue(b)](const platform::TouchEvent&) { return s(); });
     },
     true},
    {"a tap on a node",
     [](framework_rig::Marco& m, Escena& e, Body b) {
       e.vida.fAlTap(fCaja(m, e), [s = fSigue(b)](const platform::TapEvent&) { return s(); });
     },
     true},
    {"any touch",
     [](framework_rig::Marco&, Escena& e, Body b) {
       e.vida.fAlTocarPantalla([s = fSigue(b)](const platform::TouchEvent&) { return s(); });
     },
     true},
    {"a sprite's events",
     [](framework_rig::Marco& m, Escena& e, Body b) {
       m.rig.writePicture("two.png", 20, 10, 0xFFFF0000);
       platform::Display& d = m.rig.display();
       auto set = d.newSpriteSet(d.newImageSheet("two.png", {{"a", 0, 0, 10, 10, 0, 0, 10, 10},
                                                             {"b", 0, 0, 10, 10, 10, 0, 10, 10}}),
                                 1, 2);
       auto sprite = d.newSprite(nullptr, set);
       e.vida.fAlSprite(sprite, [b](const platform::SpriteEvent&) { b(); });
       sprite->play();
     },
     true},
    {"a tween's end",
     [](framework_rig::Marco& m, Escena& e, Body b) {
       platform::TweenTo t;
       t.time = 1;
       t.x = 5;
       e.vida.fTween(fCaja(m, e), t, b);
     },
     true},
    {"a callback bound for another piece",
     [](framework_rig::Marco& m, Escena& e, Body b) {
       m.rig.engine().addFrameHandler(m.rig.owner(),
                                      [f = e.vida.fLigar(b)](const platform::FrameEvent&) { f(); });
     },
     false},
};

/// One case: the game's globals on a rig of its own, and a scene that logs its end.
struct Caso {
  framework_rig::Marco m{framework_rig::Marco::Recursos::Propios};
  Lines log;
  std::shared_ptr<Escena> escena = fEscena(log);

  static std::shared_ptr<Escena> fEscena(Lines& log) {
    auto e = std::make_shared<Escena>();
    e->log = &log;
    return e;
  }
  /// A touch down and up and a tap on the box, then three frames.
  void fPasos() {
    m.rig.touch(TouchPhase::Began, 50, 50);
    m.rig.touch(TouchPhase::Ended, 50, 50);
    m.rig.tap(50, 50);
    m.rig.step(3);
  }
};

TEST(CoreVida, EveryKindHoldsItsSceneWhileItRunsSoTheSceneMayLetItselfGo) {
  for (const Clase& c : kClases) {
    SCOPED_TRACE(c.why);
    Caso k;
    c.arm(k.m, *k.escena, [&] {
      Escena* raw = k.escena.get();
      if (!raw) return;
      k.escena.reset();  // the last reference: the scene lets itself go
      raw->log->push_back("the callback still holds its scene");
    });
    k.fPasos();
    EXPECT_EQ(joined(k.log), "the callback still holds its scene scene freed");
  }
}

TEST(CoreVida, EveryKindIsDroppedOnceItsSceneIsGone) {
  for (const Clase& c : kClases) {
    SCOPED_TRACE(c.why);
    Caso k;
    int llamadas = 0;
    c.arm(k.m, *k.escena, [&] { ++llamadas; });
    k.escena.reset();
    k.fPasos();
    EXPECT_EQ(llamadas, 0);
    platform::Engine& e = k.m.rig.engine();
    EXPECT_EQ(e.frameHandlerCount(), c.delToken ? 0u : 1u) << "the rig's own handler stays";
    EXPECT_EQ(e.timers().pendingCount(), 0u);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
  }
}

TEST(CoreVida, TheResetDropsWhatCameBeforeItAndNotWhatComesAfter) {
  for (const Clase& c : kClases) {
    SCOPED_TRACE(c.why);
    Caso k;
    bool antes = false, despues = false;
    c.arm(k.m, *k.escena, [&] { antes = true; });
    k.escena->vida.fSoltar();
    c.arm(k.m, *k.escena, [&] { despues = true; });
    k.fPasos();
    EXPECT_EQ(antes, !c.delToken);
    EXPECT_TRUE(despues);
  }
}

TEST(CoreVida, ABoundCallbackOfAGoneSceneAnswersADefaultValue) {
  Caso k;
  const auto contar = k.escena->vida.fLigar([](int n) { return n + 1; });
  const auto tocar = k.escena->vida.fLigar([](const platform::TouchEvent&) { return true; });
  EXPECT_EQ(contar(1), 2);
  EXPECT_TRUE(tocar(platform::TouchEvent{}));
  k.escena.reset();
  EXPECT_EQ(contar(1), 0);
  EXPECT_FALSE(tocar(platform::TouchEvent{})) << "a dropped touch listener lets the event go on";
}

TEST(CoreVida, SilencingANodeRemovesTheLifesListenersThereAndNowhereElse) {
  Caso k;
  framework_rig::Marco& m = k.m;
  const auto& escena = k.escena;
  platform::Display& d = m.rig.display();
  auto callado = d.newRect(nullptr, 0, 0, 100, 100);
  auto otro = d.newRect(nullptr, 200, 0, 100, 100);
  Lines oidos;
  const auto oir = [&](const char* quien) {
    return [&oidos, quien](const auto&) {
      oidos.emplace_back(quien);
      return false;
    };
  };
  escena->vida.fAlTocar(callado, oir("touch callado"));
  escena->vida.fAlTap(callado, oir("tap callado"));
  escena->vida.fAlTocar(otro, oir("touch otro"));
  m.rig.logTouches(callado, "rig");  // another owner's listener on the same node
  escena->vida.fCallar(callado);
  for (const double x : {50.0, 250.0}) {
    m.rig.touch(TouchPhase::Began, x, 50);
    m.rig.touch(TouchPhase::Ended, x, 50);
    m.rig.tap(x, 50);
  }
  m.rig.step();
  EXPECT_EQ(joined(oidos), "touch otro touch otro");
  EXPECT_EQ(m.rig.events, (std::vector<std::string>{"began rig", "ended rig"}));
}

}  // namespace
}  // namespace core
