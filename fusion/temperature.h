#pragma once

#include "remappable.h"

#include <cstdint>

namespace fusion {

// The raw 16-bit temperature plane on the infrared grid.
class Temperature : public Remappable<uint16_t, 1>
{
public:
    using Remappable<uint16_t, 1>::Remappable;
};

} // namespace fusion
