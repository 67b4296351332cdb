#pragma once

namespace ve715 {

class ConfigWindow;
class SerialLink;

// The state every procedure leaves the window in: link closed, both procedure buttons
// enabled, "Read Config" on the first one.
void returnToIdle(ConfigWindow &window, SerialLink &link);

} // namespace ve715
