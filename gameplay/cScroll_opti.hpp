#pragma once
// A second scroller with the planes and methods of cScroll whose frame step moves only its first
// plane, a looping picture, by a simpler rule, and which names each call in the log. Nothing in the
// game builds it.

#include <memory>
#include <vector>

#include "gameplay/cScroll.hpp"

namespace gameplay {

class cScroll_opti : public cScroll {
 public:
  static std::shared_ptr<cScroll_opti> nuevo();

  void fCrearScrollesVarios(const Origen& origen, double yPorcentaje, double velocidadPorcentaje,
                            int direccion, bool siempreMov, bool suelo = false) override;
  void fDetenerPlanos(bool inmediato) override;
  void fReactivarPlanos(bool instantaneo) override;
  void fCambiarVelocidadPlanos(double nuevaVelocidad) override;
  double fVelocidadPlano(int numPlano) const override;
  void fCambiarXY(int numPlano, double dx, double dy) override;
  std::optional<Coordenadas> fCoordsPlano(int numPlano) const override;
  /// Moves the first plane only, whatever its `activo` says; never writes `velocidadSuelo`.
  void fAnimarPlanos() override;

  /// What this scroller keeps beside each plane.
  struct Extra {
    int contador = 0;              ///< on the first plane: frames since it last wrapped
    bool resituado = false;        ///< a picture plane wrapped on this frame
    std::vector<double> xInicial;  ///< each copy's x at construction
  };
  std::vector<Extra> extras;

 private:
  void fLog(const std::string& palabra) const;
  bool m_sinPlanoAvisado = false;
};

}  // namespace gameplay
