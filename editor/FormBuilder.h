#pragma once

class QWidget;

namespace ve715::form {

// Creates every control of the window from the layout table and the control table: each in
// the container and at the place the layout table gives, in its order (so that later
// controls lie above earlier ones), of the kind, with the texts and the typing limit that the
// control table and the field table give. The OutputMode buttons go into one exclusive
// QButtonGroup, child of the window; the tab order is the window's own.
void buildForm(QWidget *window);

} // namespace ve715::form
