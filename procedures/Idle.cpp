#include "procedures/Idle.h"

#include "editor/ConfigWindow.h"
#include "link/SerialLink.h"

namespace ve715 {

void returnToIdle(ConfigWindow &window, SerialLink &link)
{
    link.close();
    window.setControlEnabled(Control::ReadConfig, true);
    window.setControlEnabled(Control::WriteConfig, true);
    window.setButtonCaption(Button::ReadConfig, QStringLiteral("Read Config"));
}

} // namespace ve715
