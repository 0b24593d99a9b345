#include "cli/Suborden.h"

namespace tessaru::cli {

std::vector<Suborden> Subordenes() {
  return {
      SubordenEvaluar(),
      SubordenPreparar(),
  };
}

}  // namespace tessaru::cli
