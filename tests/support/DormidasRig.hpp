#pragma once
// For the tests of the screens and games that nothing in this edition opens: one screenshot of each,
// kept in the build tree (dormidas/) to be looked at.

#include <string>

#include "platform/runtime/Engine.hpp"
#include "tests/support/TestRig.hpp"

namespace dormidas_rig {

/// Draws the stage now into dormidas/<nombre>.png of the build tree and reads it back (empty when it
/// could not be written).
testing_rig::Screen fFoto(platform::Engine& engine, const std::string& nombre);

/// How many colours a picture holds, looking at every fourth pixel of every fourth row.
std::size_t fColores(const testing_rig::Screen& s);

}  // namespace dormidas_rig
