#!/usr/bin/python3
"""What a screen reader hears: starts the desktop program under a private X server on the private
session bus this script runs in (dbus-run-session), reads its accessibility tree over AT-SPI as
Orca would, and checks the names, descriptions and roles of what the user can reach. Then it types
as a user would (xdotool) and checks that the fields the program fills (the To value, the
calculator's value and memory) tell the listener their new text.

    dbus-run-session -- /usr/bin/python3 atspi_names.py PATH/TO/mesurio-pro

Exit status 0 when every check passes, 1 with the faults listed otherwise.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# Names the main window's conversions module must offer a listener.
EXPECTED = [
    "Find a unit", "Measurements", "Collapse navigation bar", "Calculator", "Swap",
    "From units", "To units", "Search From units", "Search To units", "Scale from", "Scale to",
    "Log",
]
# The navigation bar's panel buttons, which the keyboard reaches with Tab as well as their Alt keys.
PANEL_BUTTONS = ["Measurements", "Tools", "Setup", "Info"]
# HTML a hint is written in; "<Alt-H>" in a plain text is no tag.
MARKUP = re.compile(r"</?\s*(b|i|u|br|p|qt|html|body|span|font|a|div|ul|ol|li|em|strong|sub|sup|tt|code|pre|h\d)\b[^<>]*>"
                    r"|&(lt|gt|amp|nbsp|quot|#\d+);", re.IGNORECASE)
# Containers whose items speak for themselves (each cell is a D-Bus round trip: not walked).
ITEM_CONTAINERS = {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE,
                   pyatspi.ROLE_LIST_BOX}
WAIT = float(os.environ.get("ATSPI_WAIT", "90"))  # seconds; a busy machine and a sanitizer build are slow


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    display = b""
    deadline = time.time() + WAIT
    while not display.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(read, 16)
        if not chunk:
            break
        display += chunk
    os.close(read)
    if not display.strip():
        xvfb.kill()
        sys.exit("atspi_names: Xvfb did not start")
    return xvfb, ":" + display.decode().strip()


def actions_of(obj):
    try:
        return obj.queryAction().nActions
    except NotImplementedError:
        return 0


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application going away while listed
            continue
    return None


def walk(obj, faults, names, depth=0):
    if obj is None or depth > 40:
        return
    states = obj.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    role = obj.getRole()
    name = obj.name or ""
    description = obj.description or ""
    names.add(name)
    parent = obj.parent
    where = f"{obj.getRoleName()} '{name}' in {parent.getRoleName() if parent else '-'} '{parent.name if parent else ''}'"
    if not name and obj.description:
        where += f" (described '{obj.description}')"
    reachable = states.contains(pyatspi.STATE_FOCUSABLE) or actions_of(obj) > 0
    if reachable and role not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM) and \
            states.contains(pyatspi.STATE_ENABLED):
        if not name.strip():
            faults.append(f"{where}: no name")
        elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON) and name == text_of(obj) != "":
            faults.append(f"{where}: named by its value")
    if MARKUP.search(name):
        faults.append(f"{where}: markup in the name")
    if MARKUP.search(description):
        faults.append(f"{where}: markup in the description '{description}'")
    if role in ITEM_CONTAINERS:
        return
    for i in range(obj.childCount):
        walk(obj.getChildAtIndex(i), faults, names, depth + 1)


def find(obj, name, role=None, depth=0):
    """The first showing object named name (in role, when given) under obj."""
    if obj is None or depth > 40 or not obj.getState().contains(pyatspi.STATE_SHOWING):
        return None
    if obj.name == name and role in (None, obj.getRole()):
        return obj
    if obj.getRole() in ITEM_CONTAINERS:
        return None
    for i in range(obj.childCount):
        found = find(obj.getChildAtIndex(i), name, role, depth + 1)
        if found is not None:
            return found
    return None


class Changes:
    """The text changes the program reports over AT-SPI, as a screen reader receives them."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:text-changed")

    def on_event(self, event):
        try:
            self.events.append((event.type, event.source.name, event.source.getRole(), str(event.any_data)))
        except Exception:  # an object gone before it was read
            pass

    def wait_for(self, test, deadline):
        """Dispatches the bus's events until test() holds; False if the deadline passes first."""
        context = GLib.MainContext.default()
        while not test():
            if time.time() > deadline:
                return False
            if not context.iteration(False):
                time.sleep(0.02)
        return True

    def inserted(self, name):
        """The texts inserted into the text field named name, in order."""
        return [text for kind, source, role, text in self.events
                if kind.startswith("object:text-changed:insert") and source == name and role == pyatspi.ROLE_TEXT]


def find_all(obj, name, found, depth=0):
    """Every showing object named name under obj."""
    if obj is None or depth > 40 or not obj.getState().contains(pyatspi.STATE_SHOWING):
        return found
    if obj.name == name:
        found.append(obj)
    if obj.getRole() not in ITEM_CONTAINERS:
        for i in range(obj.childCount):
            find_all(obj.getChildAtIndex(i), name, found, depth + 1)
    return found


def check_panel_buttons(frame, faults):
    buttons = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX)
    for name in PANEL_BUTTONS:
        named = find_all(frame, name, [])
        button = next((b for b in named if b.getRole() in buttons), None)
        if button is None:
            faults.append(f"no panel button '{name}' (named so: {[b.getRoleName() for b in named]})")
        elif not button.getState().contains(pyatspi.STATE_FOCUSABLE):
            faults.append(f"the panel button '{name}' is not in the Tab order")


def check_announcements(app, frame, display, faults):
    """Keys change a value; the field the program fills reports its new text."""
    changes = Changes()

    def keys(*args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=True)

    def announced(name, field, before, what):
        # The listener hears the field's whole new text inserted after the change.
        def heard():
            now = text_of(field)
            return now != before and now in changes.inserted(name)
        if not changes.wait_for(heard, time.time() + WAIT):
            faults.append(f"{what}: no text change heard for '{name}' (text now '{text_of(field)}', "
                          f"heard {changes.inserted(name)})")

    def click_until_focused(target, focus):
        """Clicks target (there is no window manager to activate its window) until focus has the
        keyboard focus, so the keys that follow go where a user's would."""
        def has_focus():
            focus.clear_cache()
            return focus.getState().contains(pyatspi.STATE_FOCUSED)
        deadline = time.time() + WAIT
        while time.time() < deadline:
            x, y, width, height = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            keys("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")
            if changes.wait_for(has_focus, min(deadline, time.time() + 5)):
                return True
        return False

    from_field, to_field = find(frame, "From:", pyatspi.ROLE_TEXT), find(frame, "To:", pyatspi.ROLE_TEXT)
    if from_field is None or to_field is None:
        faults.append("no From and To value fields to type into")
        return
    if not click_until_focused(from_field, from_field):
        faults.append("the From field never took the focus")
        return
    before = text_of(to_field)
    keys("key", "--clearmodifiers", "ctrl+a")
    keys("type", "--delay", "50", "2.5")
    announced("To:", to_field, before, "a typed From value")

    keys("key", "--clearmodifiers", "ctrl+F2")  # the pop-up calculator
    value = memory = panel = None
    deadline = time.time() + WAIT
    while None in (value, memory, panel) and time.time() < deadline:
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            value, memory = find(window, "Value", pyatspi.ROLE_TEXT), find(window, "Memory", pyatspi.ROLE_TEXT)
            panel = find(window, "Calculator keys")
            if None not in (value, memory, panel):
                break
        changes.wait_for(lambda: False, time.time() + 0.2)
    if None in (value, memory, panel):
        faults.append("the calculator (Ctrl+F2) showed no Value and Memory fields and keys panel")
        return
    # The keys panel holds the focus for every key; a click on the display activates the window.
    if not click_until_focused(value, panel):
        faults.append("the calculator's keys panel never took the focus")
        return
    before = text_of(value)
    keys("type", "--delay", "50", "7")
    announced("Value", value, before, "a calculator key")
    before = text_of(memory)
    keys("key", "--clearmodifiers", "ctrl+p")  # memory add
    announced("Memory", memory, before, "the memory add key")
    keys("key", "--clearmodifiers", "Escape")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="mesurio-atspi-")
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
    env.pop("WAYLAND_DISPLAY", None)
    app_proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    faults = []
    try:
        deadline = time.time() + WAIT
        frame = None
        names = set()
        while time.time() < deadline:
            if app_proc.poll() is not None:
                sys.exit("atspi_names: the program ended: " + app_proc.stderr.read().decode(errors="replace")[-2000:])
            app = find_app(app_proc.pid)
            frames = [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []
            frame = next((f for f in frames if f is not None and f.getState().contains(pyatspi.STATE_SHOWING)
                          and f.getRole() == pyatspi.ROLE_FRAME), None)
            if frame is not None:
                faults.clear()
                names = set()
                walk(frame, faults, names)
                if all(n in names for n in EXPECTED):
                    break
            time.sleep(0.5)
        if frame is None:
            roles = [f.getRoleName() for f in frames if f is not None]
            faults.append(f"no showing frame in the program's tree (top-level roles: {roles})")
        else:
            faults += [f"nothing named '{n}'" for n in EXPECTED if n not in names]
            check_panel_buttons(frame, faults)
            check_announcements(app, frame, display, faults)
    finally:
        app_proc.send_signal(signal.SIGTERM)
        try:
            app_proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            app_proc.kill()
        xvfb.terminate()
        xvfb.wait()
    if faults:
        print("What a screen reader would miss:\n  " + "\n  ".join(faults))
        return 1
    print(f"atspi_names: {len(names)} names read, all present and plain; changed values heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
