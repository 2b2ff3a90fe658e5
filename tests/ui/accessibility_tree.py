"""What a screen reader gets from the running program over the accessibility bus.

Prints the program's accessibility tree, finds both scroll bars by name,
changes the voltage through the value interface and with the arrow key, reads
the value and the voltage readout back, and checks that the pictures announce
a change of what they describe, and stay silent while nothing changes.

Run by accessibility_bus_test.sh with the program already started.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "kondrela kovů"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Delivers the bus's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def eventually(what, seconds=10.0):
    end = time.monotonic() + seconds
    while True:
        result = what()
        if result or time.monotonic() > end:
            return result
        pump(0.1)


def fresh(node):
    node.clear_cache()
    return node


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APPLICATION:
            return app
    return None


def children(node):
    return [child for child in node if child is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


RELATION_NAMES = {
    pyatspi.RELATION_LABELLED_BY: "labelled by",
    pyatspi.RELATION_LABEL_FOR: "label for",
    pyatspi.RELATION_CONTROLLED_BY: "controlled by",
    pyatspi.RELATION_CONTROLLER_FOR: "controller for",
}


def relations(node):
    found = []
    for relation in node.getRelationSet():
        kind = RELATION_NAMES.get(relation.getRelationType())
        if kind is None:
            continue
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        found.append((kind, [target.name for target in targets]))
    return found


def value_of(node):
    try:
        return fresh(node).queryValue().currentValue
    except NotImplementedError:
        return None


def line_for(node, depth):
    text = f"{'  ' * depth}{node.getRoleName()} '{node.name}'"
    value = value_of(node)
    if value is not None:
        text += f" value={value:g}"
    if node.description:
        text += f" description='{node.description}'"
    for kind, names in relations(node):
        text += f" [{kind} {', '.join(repr(name) for name in names)}]"
    return text


def print_tree(node, depth=0):
    print(line_for(node, depth))
    for child in children(node):
        print_tree(child, depth + 1)


def labelled_by(node, caption):
    return any(kind == "labelled by" and caption in names for kind, names in relations(node))


class EventCounter:
    def __init__(self, *kinds):
        self.events = []
        self.kinds = kinds
        pyatspi.Registry.registerEventListener(self.record, *kinds)

    # Asks the program nothing: while measuring, events come with every frame.
    def record(self, event):
        self.events.append((event.type, event.source.path if event.source else None))

    def count(self, kind, source):
        return sum(1 for t, s in self.events if t == kind and s == source.path)

    def clear(self):
        self.events.clear()

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.record, *self.kinds)


def main():
    app = eventually(find_application, 20)
    if app is None:
        names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
        fail(f"no application '{APPLICATION}' on the accessibility bus; there are: {names}")

    window = eventually(lambda: next((c for c in children(app) if c.getRoleName() == "frame" or c.name), None))
    if window is None:
        fail("the application shows no window on the bus")
    print("accessibility tree:")
    print_tree(app)

    nodes = list(walk(app))
    bars = {node.name: node for node in nodes if node.getRole() == pyatspi.ROLE_SCROLL_BAR}
    if set(bars) != {"Napětí", "Rychlost elektronů"}:
        fail(f"scroll bars named {sorted(bars)}, not 'Napětí' and 'Rychlost elektronů'")
    voltage = bars["Napětí"]
    readouts = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and labelled_by(n, "napětí:")]
    if len(readouts) != 1:
        fail(f"{len(readouts)} labels are labelled by 'napětí:'")
    readout = readouts[0]
    pictures = [n for n in nodes if n.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS)
                or n.getRoleName() in ("image", "graphic")]
    if len(pictures) != 3:
        fail(f"{len(pictures)} pictures, not the field and two electrode panels")

    # Events reach only listeners the program knows of, so listen first.
    counter = EventCounter("object:property-change:accessible-description",
                           "object:property-change:accessible-value", "object:value-changed")
    pump(1.0)
    counter.clear()
    pump(1.5)
    quiet = [e for e in counter.events if e[0].startswith("object:property-change:accessible-description")]
    if quiet:
        fail(f"descriptions announced while nothing changed: {quiet[:5]}")
    print("1.5 s of frames at 0 V without measuring: no description events")

    fresh(voltage).queryValue().currentValue = 40.0
    if eventually(lambda: value_of(voltage) == 40.0) is not True:
        fail(f"the voltage bar reads {value_of(voltage)} after being set to 40")
    if eventually(lambda: fresh(readout).name == "40 V") is not True:
        fail(f"the voltage readout reads '{fresh(readout).name}' after the bar was set to 40")
    pump(1.0)
    for picture in pictures:
        description = fresh(picture).description
        if "Napětí 40 V." not in description:
            fail(f"'{picture.name}' is described as '{description}'")
        announced = counter.count("object:property-change:accessible-description", picture)
        if announced != 1:
            fail(f"'{picture.name}' announced its new description {announced} times, not once")
    # Qt sends a new value as a change of the value property.
    value_events = counter.count("object:property-change:accessible-value", voltage) + counter.count(
        "object:value-changed", voltage)
    if value_events < 1:
        fail("the voltage bar did not announce its new value")
    print("set through the value interface: Napětí = 40, readout '40 V', each picture announced once")

    if not fresh(voltage).queryComponent().grabFocus():
        fail("the voltage bar does not take the focus")
    pump(0.3)
    subprocess.run(["xdotool", "key", "Right"], check=True)
    if eventually(lambda: value_of(voltage) == 41.0) is not True:
        fail(f"the voltage bar reads {value_of(voltage)} after the right arrow key")
    if eventually(lambda: fresh(readout).name == "41 V") is not True:
        fail(f"the voltage readout reads '{fresh(readout).name}' after the right arrow key")
    print("right arrow key: Napětí = 41, readout '41 V'")

    box = next((n for n in nodes if n.getRole() == pyatspi.ROLE_CHECK_BOX), None)
    if box is None:
        fail("no check box")
    action = box.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    toggle = next((i for i, name in enumerate(names) if name.lower() in ("toggle", "press")), None)
    if toggle is None:
        fail(f"the check box offers only {names}")
    counter.clear()
    action.doAction(toggle)
    field = next(p for p in pictures if p.name == "Kus kovu")
    measured = eventually(lambda: "počet prošlých elektronů" in fresh(field).description)
    if not measured:
        fail(f"while measuring the field is described as '{fresh(field).description}'")
    pump(0.5)
    if counter.count("object:property-change:accessible-description", field) < 1:
        fail("the field did not announce the measurement in its description")
    print(f"measuring: the field reads '{fresh(field).description}'")
    counter.close()

    print("accessibility tree after the changes:")
    print_tree(window)


if __name__ == "__main__":
    main()
