#!/usr/bin/python3
"""The window as a screen reader reads it over the Linux accessibility bus (AT-SPI), from outside
the program: every control of the window and of the aids panel has a name, each bar its value
and value text, and the info page's text can be read. The program runs in Xvfb with its own
session bus and accessibility bus, in the language LANG names (de_DE.UTF-8 or en_US.UTF-8), with
the aids panel open over a running galaxy whose texts change. Then the panel is closed and
opened by its switch again and again while every event's source is read as Orca reads it, and
once the panel has hidden its scroll area is asked for children beyond the count it gave while
open: the program must answer "none" each time and live on.

Usage: screenreader_test.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import time

# What the window says in each language: the bars' names, positions and value texts, the edit
# fields' and the aids' names, and words from the info page's text (its heading, a column and
# a sketch's description).
EXPECTED = {
    "de_DE.UTF-8": {
        "bars": {
            "Spiralstruktur der Galaxie": ("slider", 26, ""),
            "Anzahl der Modellsterne": ("slider", 4, "etwa 7000 Sterne"),
            "Inklination (Grad)": ("scroll bar", 0, ""),
            "Simulationsgeschwindigkeit": ("scroll bar", 40, ""),
        },
        # A bar moved over the bus: (its name, the new position, the value text then).
        "moves": [
            ("Anzahl der Modellsterne", 8, "etwa 11000 Sterne"),
            ("Spiralstruktur der Galaxie", 20, "20, diffus"),
            ("Spiralstruktur der Galaxie", 30, "30, scharf"),
            ("Spiralstruktur der Galaxie", 24, ""),
        ],
        "edits": ["Anzahl der Modellsterne", "Inklination (Grad)"],
        "aids": ["Speiche (Grad)", "Spaltbreite", "Messdaten"],
        "panel": "Lehrhilfen",
        "heading": "Die Rotation der Spiralgalaxien",
        "info words": ["Dichtewellentheorie", "elliptischen Bahnen", "Rotationskurven"],
    },
    "en_US.UTF-8": {
        "bars": {
            "Spiral structure": ("slider", 26, ""),
            "Number of model stars": ("slider", 4, "about 7000 stars"),
            "Inclination (°)": ("scroll bar", 0, ""),
            "Simulation speed": ("scroll bar", 40, ""),
        },
        "moves": [
            ("Number of model stars", 8, "about 11000 stars"),
            ("Spiral structure", 20, "20, fuzzy"),
            ("Spiral structure", 30, "30, sharp"),
            ("Spiral structure", 24, ""),
        ],
        "edits": ["Number of model stars", "Inclination (°)"],
        "aids": ["Spoke (°)", "Slit width", "Measured data"],
        "panel": "Teaching aids",
        "heading": "The Rotation of Spiral Galaxies",
        "info words": ["density wave theory", "elliptical orbits", "rotation curves"],
    },
}

# Roles of the controls a user works: each needs a name. Anything else that takes the keyboard
# focus does too.
CONTROL_ROLES = {"push button", "check box", "slider", "scroll bar", "text", "spin button",
                 "combo box"}

BOUND_S = 30  # for each start-up step on a loaded machine

# The aids panel open over a running galaxy, with every aid whose text the panel's refresh
# changes: the clock, the Doppler legend, the slit's diagram, the data's curve and source.
LESSON = ["--lehrhilfen", "1", "--doppler", "1", "--spalt", "1", "--messdaten", "ngc3198",
          "--start", "dm"]
# How often the panel is closed and opened again while a reader follows its events.
TOGGLES = 6


def wait_for(what, condition):
    """Polls condition until it gives a true value, within BOUND_S."""
    end = time.monotonic() + BOUND_S
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            sys.exit(f"FAIL: {what} within {BOUND_S} s")
        time.sleep(0.05)


started = []


def stop_started():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


def start(arguments, **options):
    process = subprocess.Popen(arguments, **options)
    started.append(process)
    return process


def start_environment():
    """Xvfb on a free display (it chooses and tells the number), a session bus, and the
    accessibility bus; sets DISPLAY and DBUS_SESSION_BUS_ADDRESS for this process."""
    display_pipe_read, display_pipe_write = os.pipe()
    start(["Xvfb", "-displayfd", str(display_pipe_write), "-screen", "0", "1280x1024x24",
           "-noreset"], pass_fds=[display_pipe_write], stdout=subprocess.DEVNULL,
          stderr=subprocess.DEVNULL)
    os.close(display_pipe_write)
    with os.fdopen(display_pipe_read) as numbers:
        number = numbers.readline().strip()
    if not number:
        sys.exit("FAIL: Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                stdout=subprocess.PIPE, text=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def spoken_name(accessible):
    """The name a screen reader says: the object's own, or where it names itself by its value
    (Qt's combo boxes on Linux), that of the label it is labelled by."""
    import pyatspi  # pylint: disable=import-outside-toplevel
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return accessible.name


def walk(accessible, found, panel_name, in_panel=False):
    """Every object beneath accessible, the window's controls and the aids panel's alike, each
    with whether it lies in the aids panel (the area named panel_name), where it counts even
    while the panel is closed. A combo box's list is left out: its items are not controls."""
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        inside = in_panel or (child.name == panel_name and child.getRoleName() == "filler")
        found.append((child, inside))
        if child.getRoleName() != "combo box":
            walk(child, found, panel_name, inside)
    return found


def read_as_orca(accessible):
    """What a reader does with an event's source: its name, role and state, then every child
    it says it has, each with its name and role."""
    if accessible is None:
        return
    accessible.name, accessible.getRoleName(), accessible.getState()
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            child.name, child.getRoleName()


def call_over_the_bus(accessible, interface, method, arguments, reply_type):
    """A method of accessible's object called on the program itself, past the client library's
    cache (which keeps a count or a state until the program announces a change): its reply."""
    from gi.repository import Gio, GLib  # pylint: disable=import-outside-toplevel
    user_bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = user_bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return bus.call_sync(accessible.app.bus_name, accessible.path, interface, method, arguments,
                         GLib.VariantType(reply_type), Gio.DBusCallFlags.NONE, 10000,
                         None).unpack()[0]


def child_count_over_the_bus(accessible):
    from gi.repository import GLib  # pylint: disable=import-outside-toplevel
    return call_over_the_bus(accessible, "org.freedesktop.DBus.Properties", "Get",
                             GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")),
                             "(v)")


def child_at_index_over_the_bus(accessible, index):
    """GetChildAtIndex asked of the program: the child's object path, or None where the program
    says there is none."""
    from gi.repository import GLib  # pylint: disable=import-outside-toplevel
    _, path = call_over_the_bus(accessible, "org.a11y.atspi.Accessible", "GetChildAtIndex",
                                GLib.Variant("(i)", (index,)), "((so))")
    return None if path.endswith("/null") else path


def toggle_panel(program, app, found, panel_name):
    """Closes and opens the aids panel by its switch's action, as a reader's user does, while a
    listener reads the source of every event the program sends; after the panel hid, asks its
    scroll area (the area named panel_name) for the children past the count it has then and had
    while open. Returns the failures; ends the test at once if the program dies."""
    import pyatspi  # pylint: disable=import-outside-toplevel
    from gi.repository import GLib  # pylint: disable=import-outside-toplevel

    def alive(what):
        if program.poll() is not None:
            sys.exit(f"FAIL: the program ended with {program.returncode} {what}")
        return True

    switches = [o for o, inside in found
                if o.name == panel_name and o.getRoleName() == "check box" and not inside]
    areas = [o for o, _ in found if o.name == panel_name and o.getRoleName() == "filler"]
    if len(switches) != 1 or len(areas) != 1:
        return [f"{len(switches)} switches and {len(areas)} areas named {panel_name!r}"]
    switch, area = switches[0], areas[0]
    action = switch.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    toggle = next((k for k, name in enumerate(names) if name.lower() in ("toggle", "press")), None)
    if toggle is None:
        return [f"the switch offers no toggle among {names}"]

    events = []

    def listener(event):
        events.append(event.type)
        try:
            read_as_orca(event.source)
            read_as_orca(area)
        except GLib.GError:
            pass  # an object that went away in the meantime, as a reader meets it too

    kinds = ["object:children-changed", "object:state-changed", "object:property-change",
             "object:text-changed", "object:visible-data-changed", "focus:"]
    pyatspi.Registry.registerEventListener(listener, *kinds)
    context = GLib.MainContext.default()

    def shown():
        """Whether the switch says the panel is open: the program shows and hides the panel
        as it handles the switch's action, before it announces the switch's new state."""
        while context.iteration(False):
            pass
        alive("while the panel toggled")
        return switch.getState().contains(pyatspi.STATE_CHECKED)

    failures = []
    wait_for("the aids panel open", shown)
    count_open = child_count_over_the_bus(area)
    try:
        # Closed and opened TOGGLES times, then closed.
        for toggle_number in range(2 * TOGGLES + 1):
            opening = toggle_number % 2 == 1
            action.doAction(toggle)
            wait_for("the aids panel " + ("open" if opening else "closed"),
                     lambda opening=opening: shown() == opening)
        # Children beyond what the area has now, and beyond what it had while open.
        count_closed = child_count_over_the_bus(area)
        for index in sorted({count_closed, count_open, count_open + 2}):
            asked = f"GetChildAtIndex({index}) of {count_closed} children"
            try:
                path = child_at_index_over_the_bus(area, index)
            except GLib.GError as error:
                try:
                    program.wait(BOUND_S)
                except subprocess.TimeoutExpired:
                    pass
                alive(f"after {asked}")
                failures.append(f"no answer to {asked}: {error.message}")
                continue
            if path is not None:
                failures.append(f"a child at {index} of the area's {count_closed}: {path}")
        action.doAction(toggle)
        wait_for("the aids panel open again", shown)
        read_as_orca(area)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, *kinds)
    alive("after the panel toggled")
    if not events:
        failures.append("no event while the panel toggled")
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    expected = EXPECTED.get(os.environ.get("LANG", ""))
    if not expected:
        sys.exit("FAIL: LANG is de_DE.UTF-8 or en_US.UTF-8")
    start_environment()
    # pyatspi connects to the bus as it is imported.
    import pyatspi  # pylint: disable=import-outside-toplevel

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = start([sys.argv[1]] + LESSON, env=environment)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == program.pid:
                return app
        return None

    app = wait_for("the program on the accessibility bus", application)
    # The window is read once it is on the screen, as a screen reader does: read while the
    # program still makes its widgets, Qt 6.4 can crash.
    def shown():
        if program.poll() is not None:
            sys.exit(f"FAIL: the program ended with {program.returncode}")
        return any(window is not None and window.getState().contains(pyatspi.STATE_SHOWING)
                   for window in (app.getChildAtIndex(k) for k in range(app.childCount)))

    wait_for("the window on the screen", shown)
    found = walk(app, [], expected["panel"])
    failures = []
    if not any(inside for _, inside in found):
        failures.append(f"no aids panel named {expected['panel']!r}")

    # The window's shown controls and all of the panel's; its diagram, which takes the focus,
    # is named by its title once the panel is open and draws it.
    controls = [o for o, inside in found
                if o.getRoleName() in CONTROL_ROLES or
                (o.getState().contains(pyatspi.STATE_FOCUSABLE) and not inside)
                if inside or o.getState().contains(pyatspi.STATE_VISIBLE)]
    for control in controls:
        if not spoken_name(control).strip():
            failures.append(f"a {control.getRoleName()} without a name")

    by_name = {}
    for control in controls:
        by_name.setdefault(spoken_name(control), []).append(control)
    for name, (role, position, text) in expected["bars"].items():
        bars = [o for o in by_name.get(name, []) if o.getRoleName() == role]
        if len(bars) != 1:
            failures.append(f"{len(bars)} {role}s named {name!r}")
            continue
        value = bars[0].queryValue().currentValue
        if value != position:
            failures.append(f"{name!r} at {value}, not {position}")
        if bars[0].description != text:
            failures.append(f"{name!r} reads {bars[0].description!r}, not {text!r}")
    for name, position, text in expected["moves"]:
        bars = [o for o in by_name.get(name, []) if o.getRoleName() == "slider"]
        if len(bars) != 1:
            continue  # reported above
        bars[0].queryValue().currentValue = position
        try:
            wait_for(f"{name!r} at {position} reading {text!r}",
                     lambda: bars[0].queryValue().currentValue == position and
                     bars[0].description == text)
        except SystemExit as failure:
            failures.append(str(failure))
    for name in expected["edits"]:
        if not any(o.getRoleName() == "text" for o in by_name.get(name, [])):
            failures.append(f"no edit field named {name!r}")
    for name in expected["aids"]:
        if name not in by_name:
            failures.append(f"no control of the aids panel named {name!r}")

    pages = [o for o, _ in found if o.name == expected["heading"]]
    if len(pages) != 1:
        failures.append(f"{len(pages)} objects named {expected['heading']!r}")
    else:
        for words in expected["info words"]:
            if words not in pages[0].description:
                failures.append(f"the info page's text lacks {words!r}")

    failures += toggle_panel(program, app, found, expected["panel"])

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(controls)} controls read over AT-SPI")
    return 1 if failures else 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped"))
    try:
        sys.exit(main())
    finally:
        stop_started()
