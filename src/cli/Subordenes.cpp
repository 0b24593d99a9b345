#include "cli/Suborden.h"

namespace tessaru::cli {

std::vector<Suborden> Subordenes() {
  return {
      SubordenEvaluar(),
      SubordenPreparar(),
      SubordenSistema(),
      SubordenAplicar(),
      // A student's answer, checked.
      SubordenComprobar(),
  };
}

}  // namespace tessaru::cli
