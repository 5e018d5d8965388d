// Gives the Assistant's builder the windows this build can make: the web engine's, or none.
#pragma once

namespace OrvelleBuilderWindows {
// Call once the application object exists.
void install();
} // namespace OrvelleBuilderWindows
