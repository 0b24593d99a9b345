#include "kernels/Pasos.h"

namespace tessaru {

// The 80-bit record is compiled once, here.
template class TRegistroPasosDe<Extended>;

}  // namespace tessaru
