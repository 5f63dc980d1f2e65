#include "disparitystate.h"

namespace fusion {

DisparityState fusion_disparity_state;

} // namespace fusion
