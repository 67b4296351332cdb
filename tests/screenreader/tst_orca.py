"""What Orca, the screen reader of GNOME, says of the window: the test runs Orca itself with
no speech server and braille off (its debug log holds every line it would speak), Tabs
through the form after Load Default, reads, writes and verifies against the simulated
tracker, and checks the spoken lines."""

import os
import re
import shutil

import desktop

FOCUS_GAINED = re.compile(
    r"OBJECT EVENT: object:state-changed:focused \(1, 0, \[([^\n]*)\]\)\n(.*?)"
    r"\^\^\^\^\^ PROCESS OBJECT EVENT object:state-changed:focused", re.DOTALL)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\[?(?:\{[^{}\n]*\})?\]?\s*$", re.MULTILINE)

HERE = os.path.dirname(os.path.abspath(__file__))


class Orca:
    def __init__(self, session):
        self.session = session
        self.heard = 0  # the spoken lines already looked at
        self.focused = 0  # the focus presentations already looked at
        prefs = session.path("orca")
        os.makedirs(prefs, exist_ok=True)
        self.process = session._start(
            ["/usr/bin/python3", os.path.join(HERE, "orca_flushed.py"), "-u", prefs,
             "--disable", "braille",
             "--debug-file", session.path("orca.debug")], "orca.log")
        desktop.wait_until(self._ready, "Orca's start")

    def _ready(self):
        if self.process.poll() is not None:
            raise desktop.Skip("Orca cannot start: " + self.session.log("orca.log")[-500:])
        return "ORCA: ATSPI registry initialized" in self._log()

    def _log(self):
        path = self.session.path("orca.debug")
        return self.session.log("orca.debug") if os.path.exists(path) else ""

    def spoken(self):
        """Every line Orca has spoken so far."""
        # SPEECH OUTPUT: 'text' followed by the voice, as {'established': False}
        return [match.group(1) for match in SPOKEN.finditer(self._log())]

    def skip_heard(self):
        """From now on, only lines said after this call are heard."""
        self.heard = len(self.spoken())

    def hear(self, wanted, what):
        """Waits until Orca has said, since the last line heard, a line for which
        wanted(line) holds, and returns it."""
        def said():
            lines = self.spoken()
            for index in range(self.heard, len(lines)):
                if wanted(lines[index]):
                    self.heard = index + 1
                    return lines[index]
            return None
        try:
            return desktop.wait_until(said, what)
        except AssertionError as fault:
            raise AssertionError("%s\nOrca said:\n  %s" % (
                fault, "\n  ".join(self.spoken()[self.heard:]))) from None

    def focus_presentations(self):
        """What Orca said each time an object gained the focus: [(object, spoken text)],
        read from the log's blocks for that event, complete ones only."""
        presentations = []
        for block in FOCUS_GAINED.finditer(self._log()):
            spoken = [match.group(1) for match in SPOKEN.finditer(block.group(2))]
            presentations.append((block.group(1), " ".join(spoken)))
        return presentations

    def next_focus(self):
        """What Orca said of the object that gained the focus next."""
        def presented():
            presentations = self.focus_presentations()
            return presentations[self.focused:] if len(presentations) > self.focused else None
        new = desktop.wait_until(presented, "a change of focus")
        self.focused += len(new)
        return new[-1][1]


def test(build_dir):
    if not shutil.which("orca") or not os.path.exists("/usr/bin/python3"):
        raise desktop.Skip("Orca is not installed")
    with desktop.Desktop(build_dir) as session:
        session.start_x()
        # The first Read takes three attempts.
        session.start_tracker("--ack-from", "3")
        orca = Orca(session)
        session.start_tool()
        session.focus_window("VE715")
        orca.hear(lambda line: "Duvidav VE715 APRS Tracker frame" in line, "the window's title")
        orca.next_focus()

        # Tab order from where the focus starts, until the Load Default button.
        for _ in range(80):
            session.key("Tab")
            if "Load Default push button" in orca.next_focus():
                break
        else:
            raise AssertionError("Tab never reached Load Default:\n" + "\n".join(orca.spoken()))
        session.key("space")
        orca.hear(lambda line: line.startswith("notification Default Load Successed"),
                  "Load Default's result")

        # Once round the form: every control, its name and its value. In a list-only and
        # in an editable combo box, the next item and back: each value is said as it comes.
        round_trip = []
        changes = {"Symbol combo box": ("\\", "/"),
                   "PTT Delay ms editable combo box": ("480ms", "300ms")}
        for _ in range(80):
            session.key("Tab")
            line = orca.next_focus()
            if "Load Default push button" in line:
                break
            round_trip.append(line)
            for start, values in changes.items():
                if line.startswith(start):
                    for key, value in zip(("Down", "Up"), values):
                        orca.skip_heard()
                        session.key(key)
                        orca.hear(lambda said: said == value, "%s after %s" % (value, key))
        heard = "\n  ".join(round_trip)
        for name, value in (("Digi Path", "WIDE1-1 WIDE2-1"), ("Symbol", "/"),
                            ("PTT Delay ms", "300ms")):
            if not any(line.startswith(name + " ") and value in line for line in round_trip):
                raise AssertionError("No line gave %s with %s:\n  %s" % (name, value, heard))

        session.key("F5")
        orca.hear(lambda line: "Please restart VE715" in line, "the restart prompt")
        orca.hear(lambda line: line == "notification Read successfully.", "Read's outcome")
        # Once, however many attempts it takes.
        prompts = [line for line in orca.spoken() if "Please restart VE715" in line]
        if len(prompts) != 1:
            raise AssertionError("The restart prompt came %d times: %s" % (len(prompts), prompts))

        session.key("F6")
        orca.hear(lambda line: "Write successful !" in line, "Write's outcome")

        session.key("F7")
        orca.hear(lambda line: line.startswith("notification Verify: the tracker holds what"),
                  "Verify's summary")
        orca.hear(lambda line: line.startswith("table with 21 rows 4 columns"), "the Verify window")
        orca.next_focus()
        # The table, cell by cell: the first move reads the row, a move to another column
        # names the column with the cell.
        session.key("Right")
        row = orca.next_focus()
        if not row.startswith("Callsign. NOCALL. NOCALL. same"):
            raise AssertionError("The first row was read as: " + row)
        session.key("Right")
        cell = orca.next_focus()
        if cell != "Tracker column header NOCALL.":
            raise AssertionError("The Tracker cell was read as: " + cell)

        # A message of the status bar, back in the main window: Undo gives the form before
        # the Read back.
        session.key("Escape")
        orca.hear(lambda line: "Duvidav VE715 APRS Tracker frame" in line, "the main window")
        session.key("ctrl+z")
        orca.hear(lambda line: line.startswith("notification Undone: "), "Undo's message")


if __name__ == "__main__":
    desktop.run(test)
