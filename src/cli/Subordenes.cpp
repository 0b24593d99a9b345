#include "cli/Suborden.h"

namespace tessaru::cli {

std::vector<Suborden> Subordenes() {
  return {
      SubordenEvaluar(),
      SubordenPreparar(),
      SubordenAplicar(),
  };
}

}  // namespace tessaru::cli
