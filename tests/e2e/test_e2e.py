"""End-to-end tests: the real dalvena program, the device emulator and a screen-reader's view.

Each test starts the emulator with a copy of the demo phonebook and the program as the fax driver
would, then finds the controls over AT-SPI by role and visible name and works them through the
action and editable-text interfaces. Run through run.sh, which provides the X display, the
session bus and the paths below.
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import pyatspi

PROGRAM = os.environ.get("DALVENA_E2E_PROGRAM", "")
EMULATOR = os.environ.get("DALVENA_E2E_EMULATOR", "")
PHONEBOOK = os.environ.get("DALVENA_E2E_PHONEBOOK", "")
TEMPLATES = os.environ.get("DALVENA_E2E_TEMPLATES", "")
SCREENSHOT = os.environ.get("DALVENA_E2E_SCREENSHOT", "")

HOST = "127.0.0.2"  # the port field of the command line; the emulator picks the TCP port
MAIN_CAPTION = "Fax Phonebook"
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


XK_SPACE = 0x20
XK_ESCAPE = 0xff1b


class Run:
    """One fax job: a working folder, the emulator, the program and what they leave behind."""

    def __init__(self, job):
        self.job = job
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
             "--log", self.emulator_log],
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

    def start_program(self):
        env = dict(os.environ)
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


def demo_entries():
    """(name, fax number) of every entry line of the demo phonebook."""
    entries = []
    with open(PHONEBOOK, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "entry":
                entries.append((fields[2], fields[3]))
    return entries


class EndToEnd(unittest.TestCase):
    job = 0

    def setUp(self):
        for path, what in ((PROGRAM, "program"), (EMULATOR, "emulator"), (PHONEBOOK, "phonebook"),
                           (TEMPLATES, "dialog templates")):
            self.assertTrue(path and os.path.exists(path), f"the {what} path is not set (use run.sh)")
        EndToEnd.job += 1
        self.run_ = Run(300 + EndToEnd.job)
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
        wait_for("the expanded window", lambda: find(self.main, pyatspi.ROLE_PUSH_BUTTON, "<<"),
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

    def edit(self, label):
        """The edit whose accessible name is the label beside it."""
        edits = [a for a in walk(self.main, (pyatspi.ROLE_TABLE,))
                 if a.getRole() in KIND_ROLES["edit"] and a.name == label and is_showing(a)]
        self.assertEqual(len(edits), 1, f"one edit named '{label}'")
        return edits[0]

    def type_into(self, label, text):
        edit = self.edit(label)
        edit.queryEditableText().setTextContents(text)
        wait_for(f"'{text}' in '{label}'", lambda: edit.queryText().getText(0, -1) == text, 5)

    def focus(self, acc):
        self.assertTrue(acc.queryComponent().grabFocus(), f"'{acc.name}' takes the focus")
        wait_for(f"the focus in '{acc.name}'",
                 lambda: acc.getState().contains(pyatspi.STATE_FOCUSED), 5)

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
        press(find(self.main, pyatspi.ROLE_PUSH_BUTTON, "<<"))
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
            elif kind in LABELLED_KINDS and cid != 1027 and name != label:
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

    def screenshot(self, path):
        x, y, w, h = self.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                        path], check=True, timeout=30)


if __name__ == "__main__":
    unittest.main()
