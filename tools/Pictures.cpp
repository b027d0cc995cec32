#include "tools/Generators.hpp"

namespace tools {

int generatePictures(const Output&) { return 0; }

}  // namespace tools
