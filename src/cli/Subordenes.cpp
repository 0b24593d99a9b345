#include "cli/Suborden.h"

namespace tessaru::cli {

std::vector<Suborden> Subordenes() {
  return {
      SubordenEvaluar(),
      SubordenPreparar(),
      SubordenSistema(),
      SubordenAplicar(),
      SubordenComprobar(),
  };
}

}  // namespace tessaru::cli
