"""What the window gives an assistive technology over AT-SPI, read with pyatspi as screen
readers read it: every combo box's name and value after Load Default, a new value as it
comes, the announcements of a refused Write and of a Read (the restart prompt once, then
the outcome), and the Verify table's column headers."""

import desktop

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    pyatspi = None

# The combo boxes by their names, with their values after Load Default.
COMBO_BOXES = {
    "SSID": "9",
    "Digi Path": "WIDE1-1 WIDE2-1",
    "Symbol": "/",
    "PTT Delay": "300ms",
    "trans Mode": "Manual",
    "Map fix Lon": "0",
    "Map fix Lat": "0",
    "Serial port": "COM1",
}


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    GLib.usleep(20000)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class Events:
    """The events of some types, as they arrive."""

    def __init__(self, *types):
        self.seen = []
        self.types = types
        pyatspi.Registry.registerEventListener(self._on, *types)

    def _on(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name,
                              event.any_data))
        except Exception:  # the source is gone already
            pass

    def wait_for(self, wanted, what):
        def found():
            return [seen for seen in self.seen if wanted(seen)]
        try:
            return desktop.wait_until(found, what, pump=pump)
        except AssertionError as fault:
            raise AssertionError("%s; seen: %s" % (fault, self.seen)) from None


def tool_application():
    registry_desktop = pyatspi.Registry.getDesktop(0)
    for application in registry_desktop:
        if application and application.name == "ve715-config":
            return application
    return None


def test(build_dir):
    if pyatspi is None:
        raise desktop.Skip("pyatspi is not installed (python3-pyatspi)")
    with desktop.Desktop(build_dir) as session:
        session.start_x()
        # The first Read takes three attempts.
        session.start_tracker("--ack-from", "3")
        session.start_tool()
        session.focus_window("VE715")
        app = desktop.wait_until(tool_application, "the tool on the accessibility bus",
                                 pump=pump)
        announcements = Events("object:state-changed:showing")
        changes = Events("object:text-changed:insert")

        load_default = find(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                            and a.name == "Load Default")
        load_default.queryAction().doAction(0)
        announcements.wait_for(lambda e: e[1] == "notification"
                               and e[2].startswith("Default Load Successed"), "Load Default")

        for name, value in COMBO_BOXES.items():
            box = find(app, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX and a.name == name)
            if box is None:
                raise AssertionError("No combo box is named " + name)
            if "Text" not in pyatspi.listInterfaces(box):
                raise AssertionError(name + " offers no text interface")
            desktop.wait_until(lambda: text_of(box) == value,
                               "%s to read %r, not %r" % (name, value, text_of(box)), pump=pump)

        # A list-only box's new value arrives as its new text.
        symbol = find(app, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX and a.name == "Symbol")
        symbol.queryComponent().grabFocus()
        desktop.wait_until(lambda: symbol.getState().contains(pyatspi.STATE_FOCUSED),
                           "the focus on Symbol", pump=pump)
        session.key("Down")
        changes.wait_for(lambda e: e[2] == "Symbol" and e[3] == "\\", "Symbol's new value")
        if text_of(symbol) != "\\":
            raise AssertionError("Symbol reads " + text_of(symbol))
        session.key("Up")
        changes.wait_for(lambda e: e[2] == "Symbol" and e[3] == "/", "Symbol's value back")

        # A refusal of Write is said as well: a callsign with a hyphen.
        callsign = find(app, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == "Callsign")
        callsign.queryEditableText().setTextContents("DL-1")
        desktop.wait_until(lambda: text_of(callsign) == "DL-1", "the callsign typed", pump=pump)
        session.key("F6")
        # The status bar's "COM1 is DEVICE" comes in the same pass, and is said with it.
        announcements.wait_for(lambda e: e[1] == "notification" and
                               "Write Error , Callsign must be 1 to 6 capitals and digits" in e[2],
                               "Write's refusal")

        # Read: the restart prompt once, however many attempts, then the outcome.
        session.key("F5")
        announcements.wait_for(lambda e: e[2] == "Read successfully", "Read's outcome")
        said = [e[2] for e in announcements.seen if e[1] == "notification"]
        prompts = [text for text in said if "Please restart VE715" in text]
        if len(prompts) != 1:
            raise AssertionError("The restart prompt was said %d times: %s" % (len(prompts), said))

        # Verify: its summary as the window opens, its table with the column headers.
        session.key("F7")
        announcements.wait_for(lambda e: e[1] == "notification"
                               and e[2].startswith("Verify: the tracker holds what"),
                               "Verify's summary")
        table = desktop.wait_until(
            lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Verify"),
            "the Verify table", pump=pump)
        cells = table.queryTable()
        headers = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
        if headers != ["Field", "Window", "Tracker", "Result"]:
            raise AssertionError("Column headers: %s" % headers)
        first_row = [cells.getAccessibleAt(0, column).name for column in range(cells.nColumns)]
        if first_row != ["Callsign", "NOCALL", "NOCALL", "same"]:
            raise AssertionError("First row: %s" % first_row)
        # The status line's summary and the window's are the same here: said once. Verify
        # needed no restart, as the tracker had answered the Read: its prompt, replaced at
        # once, was never shown and is not said.
        pump()
        said = [e[2] for e in announcements.seen if e[1] == "notification"]
        summaries = [text for text in said if text.startswith("Verify:")]
        if len(summaries) != 1:
            raise AssertionError("The summary was said %d times: %s" % (len(summaries), said))
        if len([text for text in said if "Please restart VE715" in text]) != 1:
            raise AssertionError("A restart prompt was said during Verify: %s" % said)


if __name__ == "__main__":
    desktop.run(test)
