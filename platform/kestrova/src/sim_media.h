// The simulated media behind kestrova::sim (cameras, microphone signal, renderer, live players
// and recorders), as the library itself reads it.
#pragma once

#include "kestrova/sim.h"

#include <string>
#include <vector>

namespace kestrova::sim::detail {

void resetMediaDevices();
std::vector<std::string> videoDeviceIds();
CaptureSignal captureSignal();
bool videoRendererAvailable();
// Counted by the players' and recorders' constructors (+1) and destructors (-1).
void countPlayer(int change);
void countRecorder(int change);
std::vector<PayloadTypeOffer> payloadTypes(PayloadKind kind);
std::vector<PayloadTypeOffer> pluginPayloadTypes();

} // namespace kestrova::sim::detail
