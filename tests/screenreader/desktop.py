"""A desktop of one test's own for the screen-reader tests: an X server, a small window
manager, the simulated tracker, the tool on the xcb platform with its accessibility bridge
on, and (for the Orca test) Orca. Each test runs inside a D-Bus session of its own
(dbus-run-session) with a home and a runtime folder of its own, so that the accessibility
bus, whose socket lies in the runtime folder, is its own too.

Every wait is on something observed, each with a bound; a test that cannot start what it
needs says so and skips with exit code 77."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Generous bounds: the suite runs many tests at once on a loaded machine.
BOUND = 60.0


class Skip(Exception):
    pass


def wait_until(condition, what, bound=BOUND, pump=None):
    """Waits until condition() is true, at most `bound` seconds; pump() runs between looks
    (to dispatch events), otherwise the wait polls every 20 ms."""
    deadline = time.monotonic() + bound
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("Waited %.0f s in vain for %s" % (bound, what))
        if pump:
            pump()
        else:
            time.sleep(0.02)


class Desktop:
    def __init__(self, build_dir):
        self.build_dir = build_dir
        self.work = os.environ["VE715_DESKTOP"]
        self.processes = []
        self.logs = []
        self.display = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for log in self.logs:
            log.close()

    def path(self, name):
        return os.path.join(self.work, name)

    def _start(self, arguments, log, env=None):
        out = open(self.path(log), "wb")
        self.logs.append(out)
        process = subprocess.Popen(arguments, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, env=env or self.env())
        self.processes.append(process)
        return process

    def log(self, name):
        with open(self.path(name), errors="replace") as f:
            return f.read()

    def env(self):
        env = dict(os.environ)
        env.update({
            "DISPLAY": self.display or "",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        return env

    def start_x(self):
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb is not installed")
        read_end, write_end = os.pipe()
        out = open(self.path("xvfb.log"), "wb")
        self.logs.append(out)
        # -displayfd: the server picks a free display and writes its number, so that tests
        # running side by side never share one.
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"], stdout=out, stderr=subprocess.STDOUT, pass_fds=(write_end,))
        self.processes.append(process)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + BOUND
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise Skip("Xvfb did not start: " + self.log("xvfb.log")[-500:])
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self._start(["matchbox-window-manager", "-use_titlebar", "no"], "wm.log")

    def start_tracker(self, *options):
        link = self.path("tracker")
        self._start([os.path.join(self.build_dir, "ve715-sim"), "--link", link] + list(options),
                    "ve715-sim.log")
        wait_until(lambda: os.path.islink(link), "the simulated tracker's link")
        folder = os.path.join(self.path("config"), "ve715-config")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "ZIVIver.ini"), "w", newline="") as f:
            f.write("[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\npar1=1\r\npar3=n\r\npar2=8\r\n"
                    "par0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n[Ports]\r\nCOM1=%s\r\n" % link)

    def start_tool(self, *arguments):
        return self._start([os.path.join(self.build_dir, "ve715-config")] + list(arguments),
                           "tool.log")

    def key(self, *keys):
        """Types keys as the keyboard would (xdotool on the X server)."""
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), env=self.env(),
                       check=True, timeout=BOUND)

    def window_shown(self, title):
        """Whether a window of that title is mapped (xdotool search)."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               env=self.env(), capture_output=True, timeout=BOUND)
        return found.returncode == 0 and found.stdout.strip()

    def focus_window(self, title):
        window = wait_until(lambda: self.window_shown(title), "the window " + title)
        window = window.split()[0].decode()
        subprocess.run(["xdotool", "windowactivate", "--sync", window], env=self.env(),
                       timeout=BOUND, capture_output=True)
        return window


def run(test):
    """Runs test(build_dir) in a D-Bus session and folders of its own, exiting 77 on Skip."""
    if "VE715_DESKTOP" in os.environ:
        try:
            test(sys.argv[1])
        except Skip as why:
            print("SKIP:", why)
            sys.exit(SKIP)
        return
    if not shutil.which("dbus-run-session"):
        print("SKIP: dbus-run-session is not installed")
        sys.exit(SKIP)
    work = tempfile.mkdtemp(prefix="ve715-screenreader-")
    folders = {"HOME": "home", "XDG_RUNTIME_DIR": "runtime", "XDG_CONFIG_HOME": "config",
               "XDG_STATE_HOME": "state", "XDG_DATA_HOME": "data", "XDG_CACHE_HOME": "cache"}
    env = dict(os.environ, VE715_DESKTOP=work, LC_ALL="C.UTF-8")
    for variable, folder in folders.items():
        env[variable] = os.path.join(work, folder)
        os.makedirs(env[variable], mode=0o700)
    for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORMTHEME"):
        env.pop(variable, None)
    try:
        result = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(result.returncode)
