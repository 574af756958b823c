# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests: the real dalvena program, the device emulator and a screen-reader's view.

Each test starts the emulator with a copy of the demo phonebook and the program as the fax driver
would, then finds the controls over AT-SPI by role and visible name and works them through the
action and editable-text interfaces. Run through run.sh, which provides the X display, the
session bus and the paths below.
"""

import collections
import csv
import ctypes
import io
import json
import re
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import urllib.parse
from xml.etree import ElementTree

import pyatspi

PROGRAM = os.environ.get("DALVENA_E2E_PROGRAM", "")
EMULATOR = os.environ.get("DALVENA_E2E_EMULATOR", "")
PHONEBOOK = os.environ.get("DALVENA_E2E_PHONEBOOK", "")
TEMPLATES = os.environ.get("DALVENA_E2E_TEMPLATES", "")
SCREENSHOT = os.environ.get("DALVENA_E2E_SCREENSHOT", "")

HOST = "127.0.0.2"  # the port field of the command line; the emulator picks the TCP port
MAIN_CAPTION = "Fax Phonebook"
# The arrow buttons "<<" and ">>", named by what they do.
ADD_TO_RECIPIENTS = "Add to recipients"
REMOVE_RECIPIENTS = "Remove the selected recipients"
WINDOW_TIMEOUT = 20.0
EXIT_TIMEOUT = 20.0
READ_TIMEOUT = 30.0  # the program gives up on a read after 20 s

# Accessible roles a control kind of the dialog templates may take.
KIND_ROLES = {
    "static": {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC},
    "edit": {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY},
    "button": {pyatspi.ROLE_PUSH_BUTTON},
    "checkbox": {pyatspi.ROLE_CHECK_BOX},
    "radio": {pyatspi.ROLE_RADIO_BUTTON},
    "combo": {pyatspi.ROLE_COMBO_BOX},
    "listview": {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST},
    "frame": {pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING, pyatspi.ROLE_FILLER},
}
LABELLED_KINDS = {"static", "button", "checkbox", "radio", "frame"}


def die_with_parent():
    """Runs in a child before exec: a killed test run takes its children with it."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def wait_for(what, predicate, timeout, interval=0.1):
    """Polls predicate until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except AssertionError:
            raise
        except Exception as e:  # objects vanish while windows close; poll again
            last_error = e
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def is_showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc, prune=()):
    """All descendants of acc, depth first; does not descend below roles in prune."""
    for child in children(acc):
        yield child
        if child.getRole() not in prune:
            yield from walk(child, prune)


def press(acc):
    """Presses a button (or toggles a check box) through its accessible action."""
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle", "click"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise AssertionError(f"'{acc.name}' offers no press action, only {names}")


def extents(acc, window=None):
    """Position and size on the screen, or within window's client area when given."""
    # Screen coordinates: Qt 6.4 reports window-relative sizes offset by the window's position.
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if window is None:
        return (e.x, e.y, e.width, e.height)
    w = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x - w.x, e.y - w.y, e.width, e.height)


def press_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


# Key codes of the modifiers on the X server's default keyboard map.
KEYCODE_SHIFT = 50
KEYCODE_CONTROL = 37
KEYCODE_ALT = 64


def press_with(modifiers, keysym):
    """Presses a key while modifier keys are held down (Alt+U, Shift+F10, Ctrl+Shift+=)."""
    held = modifiers if isinstance(modifiers, tuple) else (modifiers,)
    for modifier in held:
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
    try:
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    finally:
        for modifier in reversed(held):
            pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)


def type_keys(text):
    """Types text on the keyboard, one key press per character."""
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def click(acc, double=False):
    x, y, w, h = extents(acc)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1d" if double else "b1c")


XK_SPACE = 0x20
XK_RETURN = 0xff0d
XK_ESCAPE = 0xff1b
XK_F1 = 0xffbe
XK_HOME = 0xff50
XK_TAB = 0xff09
XK_DOWN = 0xff54
XK_MENU = 0xff67
XK_F10 = 0xffc7
XK_EQUAL = 0x3d
XK_MINUS = 0x2d
XK_0 = 0x30
XK_DELETE = 0xffff


class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 16)]


def close_box(pid, caption):
    """Does what a window manager does when the close box is clicked: sends the top-level window
    of this process with this caption the WM_DELETE_WINDOW message (Xvfb runs without one)."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
    x11.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong] + [ctypes.c_void_p] * 5
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    assert display, "cannot open the X display"
    try:
        atom = lambda name: x11.XInternAtom(display, name.encode(), 0)

        def prop(window, name):
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            if x11.XGetWindowProperty(display, window, atom(name), 0, 4096, 0, 0,
                                      ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                      ctypes.byref(after), ctypes.byref(data)) != 0 or not data:
                return None
            try:
                if fmt.value == 32:
                    return ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0]
                return ctypes.string_at(data, count.value).decode("utf-8", "replace")
            finally:
                x11.XFree(data)

        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root),
                       ctypes.byref(parent), ctypes.byref(kids), ctypes.byref(n))
        windows = [kids[i] for i in range(n.value)]
        if kids:
            x11.XFree(kids)
        targets = [w for w in windows
                   if prop(w, "_NET_WM_PID") == pid and prop(w, "_NET_WM_NAME") == caption]
        assert len(targets) == 1, f"{len(targets)} X windows of the program named '{caption}'"
        event = _XClientMessage(type=33, window=targets[0], message_type=atom("WM_PROTOCOLS"),
                                format=32)
        event.data[0] = atom("WM_DELETE_WINDOW")
        assert x11.XSendEvent(display, targets[0], 0, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


class Run:
    """One fax job: a working folder, the emulator, the program and what they leave behind."""

    def __init__(self, job, emulator_options=()):
        self.job = job
        self.emulator_options = list(emulator_options)
        self.dir = tempfile.mkdtemp(prefix=f"dalvena-e2e-{job}-")
        self.data_home = os.path.join(self.dir, "data")
        self.debug_log = os.path.join(self.dir, "debug.log")
        self.emulator_log = os.path.join(self.dir, "emulator.log")
        self.phonebook = os.path.join(self.dir, "phonebook.txt")
        shutil.copyfile(PHONEBOOK, self.phonebook)
        os.makedirs(self.data_home)
        self.emulator = None
        self.program = None
        self.port = None

    @property
    def job_folder(self):
        return os.path.join(self.data_home, "ORVANE", "Fax")

    @property
    def info_path(self):
        return os.path.join(self.job_folder, f"{self.job}INFO")

    @property
    def cover_path(self):
        return os.path.join(self.job_folder, f"{self.job}Cover")

    def start_emulator(self):
        self.emulator = subprocess.Popen(
            [EMULATOR, "--listen", f"{HOST}:0", "--phonebook", self.phonebook,
             "--log", self.emulator_log] + self.emulator_options,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            preexec_fn=die_with_parent)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.emulator.stdout], [], [], 0.2)
            if ready:
                line = self.emulator.stdout.readline()
                if line.startswith("LISTENING "):
                    self.port = int(line.split()[1].rsplit(":", 1)[1])
                    return
                if not line:
                    break
        raise AssertionError("the emulator did not report LISTENING within 10 s")

    def command_line(self):
        # As the fax driver passes it: queue "Office Fax", fine resolution, A4, the job, the port.
        return ["-Office", "Fax", "-1", "-0", f"-{self.job}", f"-{HOST}"]

    def start_program(self, extra_env=None):
        env = dict(os.environ, **(extra_env or {}))
        env.update({
            "XDG_DATA_HOME": self.data_home,
            "DALVENA_DEBUG_CHANNEL": self.debug_log,
            "DALVENA_DEVICE_PORT": str(self.port),
        })
        with open(os.path.join(self.dir, "program.err"), "wb") as err:
            self.program = subprocess.Popen([PROGRAM] + self.command_line(), env=env,
                                            stdout=subprocess.DEVNULL, stderr=err, cwd=self.dir,
                                            preexec_fn=die_with_parent)

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.program.pid:
                return app
        return None

    def windows(self):
        app = self.application()
        return [w for w in children(app) if is_showing(w)] if app else []

    def window(self, caption):
        if self.program.poll() is not None:
            with open(os.path.join(self.dir, "program.err"), errors="replace") as f:
                raise AssertionError(f"the program ended with {self.program.returncode} before "
                                     f"its window appeared:\n{f.read()[-2000:]}")
        for w in self.windows():
            if w.name == caption:
                return w
        return None

    def wait_window(self, caption):
        return wait_for(f"the window '{caption}'", lambda: self.window(caption), WINDOW_TIMEOUT)

    def wait_exit(self):
        try:
            return self.program.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {EXIT_TIMEOUT:.0f} s")

    def next_job(self, extra_env=None):
        """The next fax job of the same user, after this one's window closed."""
        self.job += 1
        self.start_program(extra_env)

    def log(self):
        with open(self.debug_log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stop(self):
        for p in (self.program, self.emulator):
            if p and p.poll() is None:
                p.kill()
                p.wait(timeout=10)
        if self.emulator and self.emulator.stdout:
            self.emulator.stdout.close()


def find(root, role, name, prune=(pyatspi.ROLE_TABLE,)):
    """The showing descendant of root with this role and accessible name."""
    for acc in walk(root, prune):
        if acc.getRole() == role and acc.name == name and is_showing(acc):
            return acc
    return None


def wait_control(root, role, name, timeout=WINDOW_TIMEOUT):
    return wait_for(f"the control '{name}'", lambda: find(root, role, name), timeout)


def table_rows(table):
    """The cell texts of a table, row by row."""
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def read_book(path):
    """A phonebook text file as the emulator keeps it: {number: (name, fax number)} and
    {group name: [member numbers]}."""
    entries, groups = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "entry":
                entries[int(fields[1])] = (fields[2], fields[3])
            elif fields[0] == "group":
                groups[fields[2]] = sorted(int(n) for n in fields[3].split(",") if n)
    return entries, groups


def demo_entries():
    """(name, fax number) of every entry line of the demo phonebook."""
    entries = []
    with open(PHONEBOOK, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "entry":
                entries.append((fields[2], fields[3]))
    return entries


def emulator_options(*options):
    """Starts the emulator of this test with these options."""
    def mark(test):
        test.emulator_options = options
        return test
    return mark


class EndToEnd(unittest.TestCase):
    job = 0

    def setUp(self):
        for path, what in ((PROGRAM, "program"), (EMULATOR, "emulator"), (PHONEBOOK, "phonebook"),
                           (TEMPLATES, "dialog templates")):
            self.assertTrue(path and os.path.exists(path), f"the {what} path is not set (use run.sh)")
        EndToEnd.job += 1
        test = getattr(self, self._testMethodName)
        self.run_ = Run(300 + 10 * EndToEnd.job, getattr(test, "emulator_options", ()))
        self.addCleanup(self.cleanup_run)
        self.run_.start_emulator()
        self.run_.start_program()
        self.main = self.run_.wait_window(MAIN_CAPTION)

    def cleanup_run(self):
        self.run_.stop()
        if os.environ.get("DALVENA_E2E_KEEP"):
            print(f"\n  files of {self.id()}: {self.run_.dir}")
        else:
            shutil.rmtree(self.run_.dir, ignore_errors=True)

    # Steps a user takes.

    def expand(self):
        toggle = wait_control(self.main, pyatspi.ROLE_PUSH_BUTTON, "Phonebook >>")
        press(toggle)
        # The expanded window shows the two arrow buttons between the lists.
        wait_for("the expanded window", lambda: find(self.main, pyatspi.ROLE_PUSH_BUTTON, ADD_TO_RECIPIENTS),
                 WINDOW_TIMEOUT)
        return toggle

    def read_phonebook(self):
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Read from device"))
        progress = wait_for("the progress dialog",
                            lambda: [w for w in self.run_.windows() if w.name != MAIN_CAPTION],
                            WINDOW_TIMEOUT)[0]
        shown_at = time.monotonic()
        progress_caption = progress.name
        wait_for("the progress dialog to close itself",
                 lambda: not [w for w in self.run_.windows() if w.name != MAIN_CAPTION],
                 READ_TIMEOUT)
        return progress_caption, time.monotonic() - shown_at

    def speed_dial_table(self):
        return find(self.main, pyatspi.ROLE_TABLE, "Fax phonebook in the device")

    def recipient_table(self):
        return find(self.main, pyatspi.ROLE_TABLE, "Fax recipients:")

    def edit(self, label, root=None):
        """The edit whose accessible name is the label beside it."""
        edits = [a for a in walk(root or self.main, (pyatspi.ROLE_TABLE,))
                 if a.getRole() in KIND_ROLES["edit"] and a.name == label and is_showing(a)]
        self.assertEqual(len(edits), 1, f"one edit named '{label}'")
        return edits[0]

    def type_into(self, label, text, root=None):
        edit = self.edit(label, root)
        edit.queryEditableText().setTextContents(text)
        wait_for(f"'{text}' in '{label}'", lambda: edit.queryText().getText(0, -1) == text, 5)

    def focus(self, acc):
        self.assertTrue(acc.queryComponent().grabFocus(), f"'{acc.name}' takes the focus")
        wait_for(f"the focus in '{acc.name}'",
                 lambda: acc.getState().contains(pyatspi.STATE_FOCUSED), 5)

    def dialogs(self, besides=()):
        return [w for w in self.run_.windows() if w.name != MAIN_CAPTION and w.name not in besides]

    def dialog(self, what, timeout=WINDOW_TIMEOUT, besides=()):
        """The one window showing besides the main window and the windows named in besides."""
        return wait_for(what, lambda: self.dialogs(besides), timeout)[0]

    def no_dialog(self, besides=()):
        wait_for("the dialog to close", lambda: not self.dialogs(besides), 10)

    def message(self, timeout=WINDOW_TIMEOUT, besides=()):
        """The message box that appears now and its text."""
        box = self.dialog("a message", timeout, besides)
        texts = [a.name for a in walk(box) if a.getRole() in KIND_ROLES["static"]]
        texts += [a.queryText().getText(0, -1) for a in walk(box)
                  if a.getRole() in KIND_ROLES["edit"] | {pyatspi.ROLE_TEXT}]
        return box, "\n".join(t for t in texts if t)

    def answer(self, box, button="OK", besides=()):
        press(wait_control(box, pyatspi.ROLE_PUSH_BUTTON, button))
        self.no_dialog(besides)

    def select_rows(self, table, indices):
        t = table.queryTable()
        for r in range(t.nRows):
            if t.isRowSelected(r):
                t.removeRowSelection(r)
        for i in indices:
            self.assertTrue(t.addRowSelection(i))
        wait_for(f"rows {indices} selected",
                 lambda: sorted(r for r in range(t.nRows) if t.isRowSelected(r)) == sorted(indices),
                 5)

    def enabled_button(self, name, root=None):
        button = wait_control(root or self.main, pyatspi.ROLE_PUSH_BUTTON, name)
        wait_for(f"'{name}' enabled", lambda: button.getState().contains(pyatspi.STATE_ENABLED), 5)
        return button

    # Scenarios.

    def test_read_pick_and_send_with_cover(self):
        run = self.run_
        self.expand()
        caption, shown_for = self.read_phonebook()
        self.assertTrue(caption, "the progress dialog has a caption")
        # Success closes the progress dialog by itself after about a second.
        self.assertGreaterEqual(shown_for, 0.5)
        self.assertLess(shown_for, 10.0)

        speed_dials = self.speed_dial_table()
        rows = wait_for("the speed-dial rows", lambda: table_rows(speed_dials), 5)
        entries = demo_entries()
        self.assertEqual(len(rows), len(entries))
        by_name = dict(entries)
        # Column 1 is the name, column 2 the fax number, as read from the device.
        for row in rows:
            self.assertEqual(by_name.get(row[1]), row[2], f"row {row} matches the device")

        if SCREENSHOT:
            self.screenshot(SCREENSHOT)

        # Pick the third and the first row (list order is the recipient order), then a typed one.
        table = speed_dials.queryTable()
        picked = [rows[0], rows[2]]
        self.assertTrue(table.addRowSelection(0))
        self.assertTrue(table.addRowSelection(2))
        wait_for("two selected speed-dial rows", lambda: table.nSelectedRows == 2, 5)
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, ADD_TO_RECIPIENTS))
        recipients = self.recipient_table()
        wait_for("two recipients", lambda: len(table_rows(recipients)) == 2, 5)
        self.assertEqual([r[:2] for r in table_rows(recipients)], [p[1:3] for p in picked])

        typed = "0301234567"
        self.type_into("Fax number:", typed)
        add = find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Add to list")
        wait_for("'Add to list' enabled",
                 lambda: add.getState().contains(pyatspi.STATE_ENABLED), 5)
        press(add)
        wait_for("three recipients", lambda: len(table_rows(recipients)) == 3, 5)
        numbers = [r[1] for r in table_rows(recipients)]
        self.assertEqual(numbers, [picked[0][2], picked[1][2], typed])

        # Ticked from the keyboard, as a person would: focus it, then the space bar.
        cover = find(self.main, pyatspi.ROLE_CHECK_BOX, "Cover page")
        self.focus(cover)
        press_key(XK_SPACE)
        wait_for("'Cover page' ticked", lambda: cover.getState().contains(pyatspi.STATE_CHECKED), 5)
        settings = find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Cover settings...")
        wait_for("'Cover settings...' enabled",
                 lambda: settings.getState().contains(pyatspi.STATE_ENABLED), 5)

        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Send"))
        self.assertEqual(run.wait_exit(), 0)

        with open(run.info_path, "rb") as f:
            info = f.read()
        self.assertEqual(len(info), 54 + 32 * 3)
        self.assertEqual(info[:20], b"000000-FAXINFO-00001")
        self.assertEqual(info[20], 3)
        slots = [info[21 + 32 * i: 53 + 32 * i] for i in range(3)]
        self.assertEqual(slots, [n.encode("ascii").ljust(32, b"\0") for n in numbers])
        self.assertEqual(info[117], 1)
        self.assertEqual(info[118:], f"{run.job}Cover".encode("ascii").ljust(32, b"\0"))

        # A4 in resolution mode 1: 1728 x 2287 8-bit pixels, black text on white.
        with open(run.cover_path, "rb") as f:
            page = f.read()
        self.assertEqual(len(page), 1728 * 2287)
        self.assertEqual(set(page[:1728]), {255}, "the top row is white margin")
        self.assertIn(0, page, "the page has black text or rules")

        log = run.log()
        self.assertIn("CommandLine = " + " ".join([PROGRAM] + run.command_line()), log)
        self.assertIn("发送读取电话簿命令", log)
        self.assertIn(f"速拨号个数 = {len(entries)}", log)
        self.assertIn("有封面；传真号码个数 = 3", log)
        self.assertIn("OnOK：0", log)
        self.assertNotIn("OnCancel", log)

    def test_exit_button_asks_then_cancels(self):
        run = self.run_
        press(wait_control(self.main, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
        question = wait_for("the confirmation",
                            lambda: [w for w in run.windows() if w.name != MAIN_CAPTION],
                            WINDOW_TIMEOUT)[0]
        press(wait_control(question, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        self.assertEqual(run.wait_exit(), 2)
        self.assertEqual(os.path.getsize(run.info_path), 0)
        self.assertFalse(os.path.exists(run.cover_path))
        log = run.log()
        self.assertIn("OnCancel：2", log)
        self.assertIn("WriteNullFileToUI: TRUE", log)
        self.assertNotIn("OnOK", log)

    def test_escape_key_cancels(self):
        run = self.run_
        # Put the keyboard focus into the window, then press Esc on the keyboard.
        self.focus(self.edit("Fax number:"))
        press_key(XK_ESCAPE)
        self.assertEqual(run.wait_exit(), 2)
        self.assertEqual(os.path.getsize(run.info_path), 0)
        log = run.log()
        self.assertIn("OnCancel：2", log)
        self.assertIn("WriteNullFileToUI: TRUE", log)

    def test_every_control_is_reachable(self):
        toggle = self.expand()
        with open(TEMPLATES, encoding="utf-8") as f:
            template = json.load(f)["templates"]["102"]
        present = [(a, a.getRole(), extents(a, self.main))
                   for a in walk(self.main, (pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX))
                   if is_showing(a)]
        problems = []
        field_names = {}
        ARROW_NAMES = {1020: ADD_TO_RECIPIENTS, 1044: REMOVE_RECIPIENTS}
        for control in template["controls"]:
            cid, kind, label = control["id"], control["kind"], control["text"].replace("&", "")
            x, y, w, h = control["rect"]
            # The template rectangle is where the control sits in the window; check boxes and
            # radio buttons report only their box and text within it.
            def placed(ax, ay, aw, ah):
                if kind in ("checkbox", "radio"):
                    return (x - 2 <= ax and ay >= y - 2 and ax + aw <= x + w + 2
                            and ay + ah <= y + h + 2)
                return max(abs(ax - x), abs(ay - y), abs(aw - w), abs(ah - h)) <= 2
            matches = [a for a, role, rect in present if role in KIND_ROLES[kind] and placed(*rect)]
            if len(matches) != 1:
                problems.append(f"{cid} ({kind} '{label}'): {len(matches)} accessible objects")
                continue
            name = matches[0].name
            if not name.strip():
                problems.append(f"{cid} ({kind}): no accessible name")
            elif cid in ARROW_NAMES and name != ARROW_NAMES[cid]:
                problems.append(f"{cid} ({kind} '{label}'): named '{name}'")
            elif kind in LABELLED_KINDS and cid not in (1027, *ARROW_NAMES) and name != label:
                problems.append(f"{cid} ({kind}): named '{name}', labelled '{label}'")
            elif kind not in LABELLED_KINDS:
                field_names.setdefault(name, []).append(cid)
        # A field named like another one cannot be told apart by ear.
        problems += [f"{ids}: all named '{name}'" for name, ids in field_names.items()
                     if len(ids) > 1]
        self.maxDiff = None
        self.assertEqual(problems, [])
        # The toggle button now offers the way back, under its new label.
        self.assertTrue(toggle.name and toggle.name != "Phonebook >>")

    def test_cover_page_toggle_action_reaches_the_program(self):
        # A screen reader ticks a check box with its "Toggle" action, which changes the state
        # without a click: the cover page must follow it all the same.
        cover = wait_control(self.main, pyatspi.ROLE_CHECK_BOX, "Cover page")
        settings = find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Cover settings...")
        press(cover)
        wait_for("'Cover page' ticked", lambda: cover.getState().contains(pyatspi.STATE_CHECKED), 5)
        wait_for("'Cover settings...' enabled",
                 lambda: settings.getState().contains(pyatspi.STATE_ENABLED), 5)

    def choose(self, combo, item, tab_from=None):
        """Picks an item of a drop-down list as a person would: with the arrow keys, after a
        click or a Tab from tab_from (dialogs are not clicked: their positions over AT-SPI are
        unreliable)."""
        items = [a.name for a in walk(combo) if a.getRole() == pyatspi.ROLE_LIST_ITEM]
        self.assertIn(item, items)
        popup = [a for a in children(combo) if a.getRole() == pyatspi.ROLE_LIST][0]
        focused = lambda: combo.getState().contains(pyatspi.STATE_FOCUSED)
        if tab_from is not None:
            self.focus(tab_from)
            press_key(XK_TAB)
            wait_for(f"'{combo.name}' in use", focused, 5)
        elif not focused():
            # The click focuses the box at once and opens its list a moment later: keys sent in
            # between would be left with the list open.
            click(combo)
            wait_for(f"the list of '{combo.name}' open", lambda: is_showing(popup), 5)
        press_key(XK_HOME)
        for _ in range(items.index(item)):
            press_key(XK_DOWN)
        if is_showing(popup):
            press_key(XK_RETURN)
        wait_for(f"'{item}' chosen", lambda: combo.name == item and not is_showing(popup), 5)

    def names_shown(self, table):
        return sorted(row[1] for row in table_rows(table))

    def maybe_message(self, within=2.0, besides=()):
        """The text of a message that appears within a short time, which is then confirmed."""
        try:
            box, text = self.message(within, besides)
        except AssertionError:
            return None
        self.answer(box, besides=besides)
        return text

    def test_typed_number_is_cleaned_and_sent_by_send_only(self):
        run = self.run_
        # Typed on the keyboard, with brackets, spaces and a letter among the allowed characters.
        self.focus(self.edit("Fax number:"))
        type_keys("(030) 12-34 x56#*+")
        fax = self.edit("Fax number:")
        wait_for("the typed number", lambda: fax.queryText().getText(0, -1).endswith("+"), 5)
        # Enter sends from neither field.
        press_key(XK_RETURN)
        self.type_into("Name:", "Typed Only")
        self.focus(self.edit("Name:"))
        press_key(XK_RETURN)
        time.sleep(1.5)
        self.assertIsNone(run.program.poll(), "Enter ended the program")
        self.assertEqual([w.name for w in run.windows()], [MAIN_CAPTION])
        self.assertNotIn("OnOK", run.log())
        # The recipient list is empty, so Send takes the typed number.
        self.assertEqual(table_rows(self.recipient_table()), [])
        press(self.enabled_button("Send"))
        self.assertEqual(run.wait_exit(), 0)
        with open(run.info_path, "rb") as f:
            info = f.read()
        self.assertEqual(info[20], 1)
        self.assertEqual(info[21:53], b"03012-3456#*+".ljust(32, b"\0"))
        self.assertEqual(info[53], 0, "no cover page")

    def test_close_box_cancels_at_once(self):
        run = self.run_
        close_box(run.program.pid, MAIN_CAPTION)
        # A question would keep the program waiting until the timeout.
        self.assertEqual(run.wait_exit(), 2)
        self.assertEqual(os.path.getsize(run.info_path), 0)
        log = run.log()
        self.assertIn("OnCancel：2", log)
        self.assertNotIn("OnOK", log)

    def test_phonebook_views_search_sort_and_recipients(self):
        toggle = self.expand()
        self.assertEqual(toggle.name, "<< Phonebook")
        press(toggle)
        wait_for("the phonebook half hidden",
                 lambda: find(self.main, pyatspi.ROLE_PUSH_BUTTON, ADD_TO_RECIPIENTS) is None, 5)
        self.assertEqual(toggle.name, "Phonebook >>")
        self.expand()
        self.read_phonebook()
        table = self.speed_dial_table()
        entries, groups = read_book(PHONEBOOK)
        everyone = sorted(name for name, _ in entries.values())

        # By group: each group's members; entries in two groups appear under both.
        member_of = {}
        for group, members in groups.items():
            for n in members:
                member_of.setdefault(n, []).append(group)
        self.assertTrue([n for n, g in member_of.items() if len(g) > 1], "the demo book shares entries")
        press(wait_control(self.main, pyatspi.ROLE_RADIO_BUTTON, "By group:"))
        combo = find(self.main, pyatspi.ROLE_COMBO_BOX, "All groups")
        for group, members in groups.items():
            self.choose(combo, group)
            expected = sorted(entries[n][0] for n in members)
            wait_for(f"the members of '{group}'", lambda: self.names_shown(table) == expected, 5)
        last_group = sorted(entries[n][0] for n in groups[combo.name])
        press(wait_control(self.main, pyatspi.ROLE_RADIO_BUTTON, "All entries"))
        wait_for("all entries", lambda: self.names_shown(table) == everyone, 5)

        # Column titles sort: names as text, the number column by value (2 before 10).
        headers = table.queryTable()
        click(headers.getColumnHeader(1))
        wait_for("rows sorted by name",
                 lambda: [r[1] for r in table_rows(table)] == everyone, 5)
        click(headers.getColumnHeader(0))
        by_number = [str(n) for n in sorted(entries)]
        wait_for("rows sorted by number",
                 lambda: [r[0] for r in table_rows(table)] == by_number, 5)

        # << adds the selected entries, once each; >> takes the selected recipients out.
        rows = table_rows(table)
        recipients = self.recipient_table()
        self.select_rows(table, [0, 1])
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, ADD_TO_RECIPIENTS))
        wait_for("two recipients", lambda: len(table_rows(recipients)) == 2, 5)
        self.assertEqual([r[:2] for r in table_rows(recipients)], [rows[0][1:3], rows[1][1:3]])
        self.select_rows(table, [0])
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, ADD_TO_RECIPIENTS))
        self.maybe_message()
        self.type_into("Name:", rows[1][1])
        self.type_into("Fax number:", rows[1][2])
        press(self.enabled_button("Add to list"))
        self.maybe_message()
        self.assertEqual([r[:2] for r in table_rows(recipients)], [rows[0][1:3], rows[1][1:3]])
        self.select_rows(recipients, [0])
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, REMOVE_RECIPIENTS))
        self.maybe_message()  # a question whether to take them out
        wait_for("one recipient left", lambda: len(table_rows(recipients)) == 1, 5)
        self.assertEqual(table_rows(recipients)[0][:2], rows[1][1:3])

        # Search: part of a name or number, capitals and small letters alike. Last, because
        # the change of view after the next one sometimes brings the search result back.
        for query in ("vIENNA", "front DESK", "555 01", "+33 4"):
            expected = sorted(name for name, fax in entries.values()
                              if query.lower() in name.lower() or query in fax)
            self.assertTrue(0 < len(expected) < len(entries), query)
            self.type_into("Search", query)
            press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Search"))
            wait_for(f"the entries matching '{query}'",
                     lambda: self.names_shown(table) == expected, 5)
        # The next change of view shows everything again.
        press(wait_control(self.main, pyatspi.ROLE_RADIO_BUTTON, "By group:"))
        wait_for("the whole group", lambda: self.names_shown(table) == last_group, 5)

    def test_lists_keyboard_and_unwritten_edits(self):
        """The guide's claims on the lists: search by any letter on Enter, a sort that a second
        click reverses and Modify keeps, the Delete key, and leaving with unwritten edits."""
        run = self.run_
        self.expand()
        self.read_phonebook()
        table = self.speed_dial_table()
        entries, _ = read_book(PHONEBOOK)
        everyone = sorted(name for name, _ in entries.values())
        names = lambda: [r[1] for r in table_rows(table)]
        row_of = lambda name: names().index(name)
        search = self.edit("Search")

        def search_by_enter(query):
            self.type_into("Search", query)
            self.focus(search)
            press_key(XK_RETURN)

        # Capitals or not, accent or not: "krä" and "KRA" find "Bernd Krämer".
        for query in ("krä", "KRA"):
            search_by_enter(query)
            wait_for(f"the entries matching '{query}'", lambda: self.names_shown(table) == [entries[2][0]], 5)
        search_by_enter("")
        wait_for("all entries", lambda: self.names_shown(table) == everyone, 5)

        # A second click on the title reverses the sort; a changed entry takes its place in it.
        headers = table.queryTable()
        click(headers.getColumnHeader(1))
        wait_for("rows sorted by name", lambda: names() == everyone, 5)
        click(headers.getColumnHeader(1))
        wait_for("rows sorted the other way", lambda: names() == everyone[::-1], 5)
        anna = entries[1][0]
        self.select_rows(table, [row_of(anna)])
        press(self.enabled_button("Modify..."))
        dialog = self.dialog("the dialog to modify an entry")
        self.type_into("Name:", "Anna Zimmer", dialog)
        self.answer(dialog)
        everyone = sorted([n for n in everyone if n != anna] + ["Anna Zimmer"])
        wait_for("the sort kept after Modify", lambda: names() == everyone[::-1], 5)

        # The Delete key deletes the selected entry (the changed one, still selected and in view)
        # after the Delete button's question.
        for answer in ("Cancel", "OK"):
            wait_for("the row selected", lambda: headers.isRowSelected(row_of("Anna Zimmer")), 5)
            # Tab from the search field (and its button) reaches the list.
            self.focus(search)
            press_key(XK_TAB)
            press_key(XK_TAB)
            wait_for("the focus in the list", lambda: table.getState().contains(pyatspi.STATE_FOCUSED), 5)
            press_key(XK_DELETE)
            box, _ = self.message()
            self.answer(box, answer)
        wait_for("the entry deleted", lambda: "Anna Zimmer" not in names(), 5)
        self.assertEqual(len(names()), len(entries) - 1)

        # And the selected recipient, after the Remove button's question.
        self.type_into("Fax number:", "0301234")
        press(self.enabled_button("Add to list"))
        recipients = self.recipient_table()
        wait_for("one recipient", lambda: len(table_rows(recipients)) == 1, 5)
        click(recipients.queryTable().getAccessibleAt(0, 1))
        wait_for("the recipient selected", lambda: recipients.queryTable().isRowSelected(0), 5)
        wait_for("the focus in the recipients", lambda: recipients.getState().contains(pyatspi.STATE_FOCUSED), 5)
        press_key(XK_DELETE)
        box, _ = self.message()
        self.answer(box)
        wait_for("no recipient", lambda: not table_rows(recipients), 5)

        # The edits are not in the device: Esc asks, Cancel keeps the window; Exit asks the same
        # one question, and OK cancels the job.
        fax = self.edit("Fax number:")
        click(fax)
        wait_for("the focus in 'Fax number:'", lambda: fax.getState().contains(pyatspi.STATE_FOCUSED), 5)
        press_key(XK_ESCAPE)
        box, text = self.message()
        self.assertIn("not been written", text)
        self.answer(box, "Cancel")
        self.assertIsNone(run.program.poll())
        press(wait_control(self.main, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
        box, text = self.message()
        self.assertIn("not been written", text)
        press(wait_control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        self.assertEqual(run.wait_exit(), 2)
        self.assertEqual(os.path.getsize(run.info_path), 0)
        self.assertEqual(read_book(run.phonebook)[0], entries)

    def test_edits_reach_the_device_only_on_write(self):
        run = self.run_
        self.expand()
        self.read_phonebook()
        table = self.speed_dial_table()
        entries, groups = read_book(PHONEBOOK)
        row_of = lambda name: [r[1] for r in table_rows(table)].index(name)

        # Add...: only free speed-dial numbers up to 200 to choose from.
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Add..."))
        dialog = self.dialog("the Add Entry dialog")
        combos = [a for a in walk(dialog) if a.getRole() == pyatspi.ROLE_COMBO_BOX]
        number, group = combos
        offered = [a.name for a in walk(number) if a.getRole() == pyatspi.ROLE_LIST_ITEM]
        self.assertEqual(offered, [str(n) for n in range(1, 201) if n not in entries])
        self.choose(number, "40")
        self.type_into("Name:", "Zeta Testing", dialog)
        self.type_into("Fax number:", "+49 30 9999", dialog)
        self.choose(group, "Sales", tab_from=self.edit("Fax number:", dialog))
        self.answer(dialog)
        wait_for("the added entry", lambda: "Zeta Testing" in self.names_shown(table), 5)
        self.assertEqual(table_rows(table)[row_of("Zeta Testing")][:3],
                         ["40", "Zeta Testing", "+49 30 9999"])

        # A double click on an entry opens it for changes.
        anna = entries[1][0]
        click(table.queryTable().getAccessibleAt(row_of(anna), 1), double=True)
        dialog = self.dialog("the dialog to modify an entry")
        self.type_into("Fax number:", "+43 1 000 0000", dialog)
        self.answer(dialog)
        wait_for("the changed number",
                 lambda: table_rows(table)[row_of(anna)][2] == "+43 1 000 0000", 5)

        # Modify... changes the selected entry just the same.
        self.select_rows(table, [row_of("Zeta Testing")])
        press(self.enabled_button("Modify..."))
        dialog = self.dialog("the dialog to modify an entry")
        self.type_into("Name:", "Zeta Changed", dialog)
        self.answer(dialog)
        wait_for("the changed name", lambda: "Zeta Changed" in self.names_shown(table), 5)
        self.assertEqual(table_rows(table)[row_of("Zeta Changed")][:3],
                         ["40", "Zeta Changed", "+49 30 9999"])

        # Save as entry: the typed name and number under the next free number.
        self.type_into("Name:", "Quick Save")
        self.type_into("Fax number:", "0301111")
        press(self.enabled_button("Save as entry"))
        self.maybe_message()
        wait_for("the saved entry", lambda: "Quick Save" in self.names_shown(table), 5)
        self.assertEqual(table_rows(table)[row_of("Quick Save")][:3], ["37", "Quick Save", "0301111"])

        # Delete, after a question.
        bernd = entries[2][0]
        self.select_rows(table, [row_of(bernd)])
        press(self.enabled_button("Delete"))
        box, _ = self.message()
        self.answer(box)
        wait_for("the entry gone", lambda: bernd not in self.names_shown(table), 5)

        # Nothing of this is in the device yet.
        self.assertEqual(read_book(run.phonebook), (entries, groups))
        press(self.enabled_button("Write to device"))
        box, _ = self.message()  # whether to replace the phonebook in the device
        self.answer(box)
        self.assertEqual(
            wait_for("the phonebook written",
                     lambda: read_book(run.phonebook)[0] != entries and not
                     [w for w in run.windows() if w.name != MAIN_CAPTION], READ_TIMEOUT)
            and read_book(run.phonebook)[0],
            {int(r[0]): (r[1], r[2]) for r in table_rows(table)})
        written, written_groups = read_book(run.phonebook)
        self.assertNotIn(2, written)
        self.assertEqual(written[40], ("Zeta Changed", "+49 30 9999"))
        self.assertEqual(written_groups["Sales"],
                         sorted(n for n in groups["Sales"] if n != 2) + [40])
        self.assertEqual(written_groups["Vienna Office"], groups["Vienna Office"])
        self.assertEqual(set(written_groups), set(groups))

        # What the device held is kept where the guide says, under the command-line tool's name
        # for the same device, so that the write can be undone.
        folder = os.path.join(run.data_home, "dalvena", "history", f"tcp-{HOST}-{run.port}")
        copies = sorted(os.listdir(folder))
        self.assertEqual(len(copies), 1, copies)
        with open(os.path.join(folder, copies[0]), encoding="utf-8") as f:
            kept = json.load(f)
        self.assertEqual({e["number"]: (e["name"], e["fax"]) for e in kept["speedDials"]}, entries)

    @emulator_options("--no-reply")
    def test_a_silent_or_unreachable_device_is_reported(self):
        run = self.run_
        self.expand()
        read = find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Read from device")

        def outcome(progress_text, timeout):
            """The message that follows the progress, once it offers OK."""
            def told():
                box, text = self.message(1)
                ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
                if text != progress_text and ok and ok.getState().contains(pyatspi.STATE_ENABLED):
                    return box, text
                return None
            return wait_for("the message about the device", told, timeout)

        press(read)
        started = time.monotonic()
        _, progress_text = self.message()
        box, silent = outcome(progress_text, READ_TIMEOUT)
        waited = time.monotonic() - started
        self.assertGreater(waited, 15.0, f"told after {waited:.1f} s: {silent!r}")
        self.assertLess(waited, 25.0)
        self.answer(box)
        self.assertEqual(table_rows(self.speed_dial_table()), [])

        # Nobody listens on the port any more.
        run.emulator.kill()
        run.emulator.wait(timeout=10)
        press(read)
        started = time.monotonic()
        box, unreachable = outcome(progress_text, READ_TIMEOUT)
        self.assertLess(time.monotonic() - started, 21.0)
        self.assertNotEqual(unreachable, silent)
        self.answer(box)
        self.assertIsNone(run.program.poll())
        self.assertEqual([w.name for w in run.windows()], [MAIN_CAPTION])

    def through_file_dialog(self, path, button):
        """Chooses the file type of path and names it in the file dialog that just opened, then
        confirms it."""
        dialog = self.dialog("the file dialog")
        pattern = f"(*{os.path.splitext(path)[1]})"
        types = [a for a in walk(dialog) if a.getRole() == pyatspi.ROLE_COMBO_BOX
                 and any(pattern in i.name for i in walk(a) if i.getRole() == pyatspi.ROLE_LIST_ITEM)]
        self.assertEqual(len(types), 1, f"one file type list offering {pattern}")
        if pattern not in types[0].name:
            wanted = [i.name for i in walk(types[0]) if pattern in i.name][0]
            self.choose(types[0], wanted, tab_from=self.edit("File name:", dialog))
        name = self.edit("File name:", dialog)
        name.queryEditableText().setTextContents(path)
        # The dialog shortens a path within the folder it shows to the file's name.
        wait_for(f"'{path}' as the file name", lambda: name.queryText().getText(0, -1)
                 in (path, os.path.basename(path)), 5)
        caption = dialog.name
        press(self.enabled_button(button, dialog))
        wait_for("the file dialog to close",
                 lambda: caption not in [w.name for w in self.run_.windows()], 10)

    def messages(self):
        """The texts of the messages that follow one another now, each confirmed."""
        texts = []
        while (text := self.maybe_message(3.0)) is not None:
            texts.append(text)
        return texts

    def test_import_and_export(self):
        run = self.run_
        self.expand()
        self.read_phonebook()
        table = self.speed_dial_table()
        entries, _ = read_book(PHONEBOOK)
        cards = os.path.join(run.dir, "contacts.vcf")
        with open(cards, "w", encoding="utf-8", newline="\r\n") as f:
            f.write("BEGIN:VCARD\nVERSION:2.1\nFN:Ada Lovelace\nTEL;WORK;FAX:+44 (20) 7946-0001\n"
                    "END:VCARD\n"
                    "BEGIN:VCARD\nVERSION:3.0\nFN:Brown! & Sons (Ltd)\nTEL;TYPE=WORK,FAX:030 1234 5678\n"
                    "END:VCARD\n"
                    "BEGIN:VCARD\nVERSION:4.0\nFN:Carla Nunes\nTEL;TYPE=\"work,fax\":+351-21-000-0000\n"
                    "END:VCARD\n"

                    # A home fax is taken when there is no other.
                    "BEGIN:VCARD\nVERSION:3.0\nFN:Home Only\nTEL;TYPE=HOME,FAX:0301111\nEND:VCARD\n"
                    # Skipped: no fax number; a name in another script only.
                    "BEGIN:VCARD\nVERSION:3.0\nFN:Voice Only\nTEL;TYPE=WORK,VOICE:0302222\nEND:VCARD\n"
                    "BEGIN:VCARD\nVERSION:3.0\nFN:Иван Петров\nTEL;TYPE=WORK,FAX:+7 495 000 0000\n"
                    "END:VCARD\n")
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Import..."))
        self.through_file_dialog(cards, "Open")
        said = self.messages()
        counts = [re.findall(r"\d+", text) for text in said]
        self.assertIn(["4", "2"], counts, f"the import says added 4, skipped 2: {said}")
        imported = {("Ada Lovelace", "+44207946-0001"), ("Brown & Sons Ltd", "03012345678"),
                    ("Carla Nunes", "+351-21-000-0000"), ("Home Only", "0301111")}
        shown = {(r[1], r[2]) for r in table_rows(table)}
        self.assertEqual(shown, set(entries.values()) | imported)

        # Export in both formats; the import reads each file back.
        for name, marker in (("book.vcf", "BEGIN:VCARD"), ("book.csv", None)):
            before = collections.Counter((r[1], r[2]) for r in table_rows(table))
            total = sum(before.values())
            press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Export..."))
            path = os.path.join(run.dir, name)
            self.through_file_dialog(path, "Save")
            self.assertEqual(len(self.messages()), 1, "the export says that it is done")
            with open(path, encoding="latin-1") as f:
                text = f.read()
            if marker:
                self.assertEqual(text.count(marker), total)
            else:
                self.assertNotIn("BEGIN:VCARD", text)
                self.assertEqual(len(list(csv.reader(io.StringIO(text)))), total + 1)
            press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Import..."))
            self.through_file_dialog(path, "Open")
            # Its own files get the plain "imported" message, without counts.
            self.assertTrue(self.messages(), "the import says that it is done")
            # Each entry once more, its number kept to digits and # * + -. Accented letters
            # keep their base letter (test_import_keeps_base_letters).
            added = collections.Counter((r[1], r[2]) for r in table_rows(table)) - before
            self.assertEqual(sum(added.values()), total, name)
            read_back = {(n, re.sub(r"[^0-9#*+-]", "", fax)) for n, fax in before if n.isascii()}
            self.assertEqual(read_back - set(added), set(), name)

    def test_import_keeps_base_letters(self):
        # The device keeps names in the letters A to Z; accented letters keep their base letter.
        self.expand()
        self.read_phonebook()
        cards = os.path.join(self.run_.dir, "accents.vcf")
        with open(cards, "w", encoding="utf-8", newline="\r\n") as f:
            f.write("BEGIN:VCARD\nVERSION:3.0\nFN:Zoë Ångström\nTEL;TYPE=WORK,FAX:0301\nEND:VCARD\n")
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "Import..."))
        self.through_file_dialog(cards, "Open")
        self.assertTrue(self.messages())
        self.assertIn("Zoe Angstrom", self.names_shown(self.speed_dial_table()))

    def test_language_of_the_system_or_of_the_machine(self):
        run = self.run_

        def translation(lang, source):
            root = ElementTree.parse(os.path.join(
                os.path.dirname(TEMPLATES), "translations", f"dalvena_{lang}.ts")).getroot()
            # Labels carry their mnemonic; a screen reader hears them without it.
            found = {m.findtext("translation").replace("&", "") for m in root.iter("message")
                     if m.findtext("source").replace("&", "") == source}
            self.assertEqual(len(found), 1, f"one {lang} translation of '{source}'")
            return found.pop()

        def buttons_shown():
            return {a.name for w in run.windows() for a in walk(w)
                    if a.getRole() == pyatspi.ROLE_PUSH_BUTTON}

        machine = os.path.join(run.dir, "xdg")
        os.makedirs(machine)
        for env, lang in (({"LC_ALL": "", "LC_MESSAGES": "", "LANG": "de_DE.UTF-8"}, "de"),
                          ({"LC_ALL": "", "LC_MESSAGES": "", "LANG": "de_DE.UTF-8",
                            "XDG_CONFIG_DIRS": machine}, "fr")):
            if "XDG_CONFIG_DIRS" in env:
                with open(os.path.join(machine, "Orvane KX210 Series.conf"), "w") as f:
                    f.write("[General]\nLanguage=French\n")
            run.program.kill()
            run.program.wait(timeout=10)
            run.next_job(env)
            send, exit_ = translation(lang, "Send"), translation(lang, "Exit")
            self.assertNotEqual(send, "Send")
            wait_for(f"the {lang} buttons", lambda: {send, exit_} <= buttons_shown(), WINDOW_TIMEOUT)

    def test_keyboard_as_the_guide_says(self):
        run = self.run_
        # Alt and the underlined letter: Alt+U goes to Fax number, Alt+T adds the typed number,
        # Alt+K shows the phonebook.
        self.focus(self.edit("Name:"))
        press_with(KEYCODE_ALT, ord("u"))
        fax = self.edit("Fax number:")
        wait_for("the focus in 'Fax number:'", lambda: fax.getState().contains(pyatspi.STATE_FOCUSED), 5)
        type_keys("0123")
        wait_for("the typed number", lambda: fax.queryText().getText(0, -1) == "0123", 5)
        press_with(KEYCODE_ALT, ord("t"))
        recipients = self.recipient_table()
        wait_for("one recipient", lambda: len(table_rows(recipients)) == 1, 5)
        press_with(KEYCODE_ALT, ord("k"))
        wait_for("the phonebook half shown",
                 lambda: find(self.main, pyatspi.ROLE_PUSH_BUTTON, ADD_TO_RECIPIENTS), WINDOW_TIMEOUT)

        # In the list of entries the Menu key and Shift+F10 open the right-click menu.
        self.read_phonebook()
        table = self.speed_dial_table()
        wait_for("the speed-dial rows", lambda: table_rows(table), 5)
        # A click selects the first row; Tab from the search field (and its button) reaches the list.
        click(table.queryTable().getAccessibleAt(0, 1))
        wait_for("the first row selected", lambda: table.queryTable().isRowSelected(0), 5)
        self.focus(self.edit("Search"))
        press_key(XK_TAB)
        press_key(XK_TAB)
        wait_for("the focus in the list", lambda: table.getState().contains(pyatspi.STATE_FOCUSED), 5)

        # The menu has the one command, which Down and Enter choose: its dialog opens.
        for modifier, key in ((None, XK_MENU), (KEYCODE_SHIFT, XK_F10)):
            if modifier is None:
                press_key(key)
            else:
                press_with(modifier, key)
            time.sleep(0.5)
            press_key(XK_DOWN)
            press_key(XK_RETURN)
            groups = self.dialog("the dialog of 'Add to group'")
            self.assertEqual(groups.name, "Add to Group")
            press_key(XK_ESCAPE)
            self.no_dialog()
            wait_for("the focus back in the list", lambda: table.getState().contains(pyatspi.STATE_FOCUSED), 5)

        # In the cover page settings Ctrl+plus and Ctrl+minus zoom the preview, Ctrl+0 shows the
        # whole page; the preview tells a screen reader how far it is zoomed.
        dialog, _ = self.cover_settings()
        preview = wait_for("the preview", lambda: [a for a in walk(dialog)
                                                   if a.description.startswith("Zoom:")], 5)[0]
        self.assertEqual(preview.description, "Zoom: 100 %")
        self.focus(self.edit("To:", dialog))
        # Plus as an American keyboard types it (Shift and =), then Ctrl+= without Shift.
        press_with((KEYCODE_CONTROL, KEYCODE_SHIFT), XK_EQUAL)
        wait_for("zoomed in", lambda: preview.description != "Zoom: 100 %", 5)
        press_with(KEYCODE_CONTROL, XK_EQUAL)
        zoomed = preview.description
        press_with(KEYCODE_CONTROL, XK_MINUS)
        wait_for("zoomed out a step", lambda: preview.description not in (zoomed, "Zoom: 100 %"), 5)
        press_with(KEYCODE_CONTROL, XK_0)
        wait_for("the whole page", lambda: preview.description == "Zoom: 100 %", 5)
        press_key(XK_ESCAPE)
        self.no_dialog()

        # A number typed but not added: Send (Alt+E) asks first; no sends nothing yet.
        self.type_into("Fax number:", "0456")
        fax = self.edit("Fax number:")
        click(fax)  # back into the window the settings dialog left
        wait_for("the focus in 'Fax number:'", lambda: fax.getState().contains(pyatspi.STATE_FOCUSED), 5)
        press_with(KEYCODE_ALT, ord("e"))
        box, text = self.message()
        self.assertIn("0456", text)
        self.answer(box, "Cancel")
        self.assertIsNone(run.program.poll())
        self.assertEqual(len(table_rows(recipients)), 1)
        click(fax)
        wait_for("the focus in 'Fax number:'", lambda: fax.getState().contains(pyatspi.STATE_FOCUSED), 5)
        press_with(KEYCODE_ALT, ord("e"))
        box, _ = self.message()
        press(wait_control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        self.assertEqual(run.wait_exit(), 0)
        with open(run.info_path, "rb") as f:
            info = f.read()
        self.assertEqual(info[20], 2)
        self.assertEqual([info[21:53], info[53:85]], [b"0123".ljust(32, b"\0"), b"0456".ljust(32, b"\0")])

    def cover_settings(self):
        """Ticks Cover page and opens the cover page settings."""
        cover = wait_control(self.main, pyatspi.ROLE_CHECK_BOX, "Cover page")
        if not cover.getState().contains(pyatspi.STATE_CHECKED):
            press(cover)
        press(self.enabled_button("Cover settings..."))
        dialog = self.dialog("the cover page settings")
        keep = wait_control(dialog, pyatspi.ROLE_CHECK_BOX, "Keep these settings for the next fax")
        return dialog, keep

    def test_cover_settings_are_kept_only_when_asked(self):
        run = self.run_
        ticked = lambda box: box.getState().contains(pyatspi.STATE_CHECKED)

        def send_then_open_the_next_fax(dialog):
            """Confirms the cover settings, sends a typed number, then opens the cover settings
            of the next fax job."""
            self.answer(dialog)
            self.type_into("Fax number:", "0301234567")
            press(self.enabled_button("Send"))
            self.assertEqual(run.wait_exit(), 0)
            run.next_job()
            self.main = run.wait_window(MAIN_CAPTION)
            return self.cover_settings()

        dialog, keep = self.cover_settings()
        default_to = self.edit("To:", dialog).queryText().getText(0, -1)
        self.assertNotIn("Kept Ltd", default_to)
        # To, From and Subject take up to 128 characters, the note up to 750. The note field
        # carries no name of its own: it is the one text field besides the other three.
        lines = ("To:", "From:", "Subject:")
        note = [a for a in walk(dialog) if a.getRole() in KIND_ROLES["edit"] and is_showing(a)
                and a.name not in lines]
        self.assertEqual(len(note), 1, "one note field")
        for field, limit in [(self.edit(label, dialog), 128) for label in lines] + [(note[0], 750)]:
            field.queryEditableText().setTextContents("x" * (limit + 5))
            wait_for(f"'{field.name}' cut to {limit}",
                     lambda: len(field.queryText().getText(0, -1)) == limit, 5)
            # A note that the maximum is reached, if any.
            self.maybe_message(1.0, besides=(dialog.name,))
        self.type_into("To:", "Kept Ltd", dialog)
        if not ticked(keep):
            press(keep)
            wait_for("'Keep' ticked", lambda: ticked(keep), 5)
        dialog, keep = send_then_open_the_next_fax(dialog)

        # The next fax finds them again; this time they are not to be kept.
        self.assertEqual(self.edit("To:", dialog).queryText().getText(0, -1), "Kept Ltd")
        self.type_into("To:", "Forgotten Ltd", dialog)
        if ticked(keep):
            press(keep)
            wait_for("'Keep' cleared", lambda: not ticked(keep), 5)
        dialog, keep = send_then_open_the_next_fax(dialog)

        # So the fax after that starts from the defaults.
        self.assertEqual(self.edit("To:", dialog).queryText().getText(0, -1), default_to)
        self.answer(dialog, "Cancel")

    def test_help_and_f1_open_the_browser(self):
        run = self.run_
        # Without any browser the program carries on (seen only where no xdg-open is installed).
        if shutil.which("xdg-open") is None:
            press(wait_control(self.main, pyatspi.ROLE_PUSH_BUTTON, "Help"))
            time.sleep(1.5)
            self.assertIsNone(run.program.poll())
            self.assertEqual([w.name for w in run.windows()], [MAIN_CAPTION])
        run.program.kill()
        run.program.wait(timeout=10)

        # With a browser: a stand-in xdg-open that writes down what it is asked to open.
        bin_dir = os.path.join(run.dir, "bin")
        opened = os.path.join(run.dir, "opened.txt")
        os.makedirs(bin_dir)
        with open(os.path.join(bin_dir, "xdg-open"), "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
        os.chmod(os.path.join(bin_dir, "xdg-open"), 0o755)
        run.next_job({"PATH": bin_dir + os.pathsep + os.environ.get("PATH", "")})
        self.main = run.wait_window(MAIN_CAPTION)

        def next_url(count):
            lines = wait_for(f"{count} pages opened", lambda: os.path.exists(opened) and len(
                open(opened).read().splitlines()) >= count and open(opened).read().splitlines(),
                10)
            self.assertEqual(len(lines), count)
            url = urllib.parse.urlsplit(lines[-1])
            self.assertEqual(url.scheme, "file")
            path = urllib.parse.unquote(url.path)
            self.assertTrue(os.path.isfile(path), path)
            with open(path, encoding="utf-8", errors="replace") as f:
                page = f.read()
            if url.fragment:
                self.assertIn(f'id="{url.fragment}"', page)
            return path, url.fragment

        press(wait_control(self.main, pyatspi.ROLE_PUSH_BUTTON, "Help"))
        help_page, _ = next_url(1)
        # F1 opens the same pages at the part about the control that has the focus.
        self.focus(self.edit("Fax number:"))
        press_key(XK_F1)
        page, number_part = next_url(2)
        self.assertEqual(page, help_page)
        self.focus(wait_control(self.main, pyatspi.ROLE_CHECK_BOX, "Cover page"))
        press_key(XK_F1)
        page, cover_part = next_url(3)
        self.assertEqual(page, help_page)
        self.assertTrue(number_part and cover_part)
        self.assertNotEqual(number_part, cover_part)

    def screenshot(self, path):
        x, y, w, h = self.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                        path], check=True, timeout=30)


if __name__ == "__main__":
    unittest.main()
