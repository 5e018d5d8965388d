// The media library seen from the telephony core.
#pragma once

#include <fluxwane/factory.h>

namespace kestrova {
class Core;
}

// The core's media factory; null for a null core. Every core shares the process's one factory:
// its sound cards are the process's (fake) hardware.
FwFactory *kestrova_core_get_fw_factory(kestrova::Core *core);
