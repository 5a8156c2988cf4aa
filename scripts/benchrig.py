"""The programs the end-to-end benchmarks run: the host-services stand-in,
a fresh engine and the controller emulator with a site, from a Release build,
each in a temporary directory, with their output read line by line.

TESK_BENCH_ENGINE names another build tree to take the engine from (with its
translations and artwork), so that two engines, an older one and this one,
can be measured side by side against the same emulator.

A rig that times every drawing runs its engine with the log's budget lifted
(TESK_LOG_UNLIMITED=1), so that each drawing the screens log reaches it; an
engine that does not know the switch says nothing of it, and
Rig.log_unlimited stays unset. The other rigs keep the budget, as a user's
engine does."""

import collections
import glob
import math
import os
import queue
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time


# The emulator's stamp when it writes a fire's high-priority status, and the
# engine's when the fire-alarm screen has drawn the fire, both on the
# machine's monotonic clock.
FIRE_SENT = re.compile(r"^high-priority sent fire=1 at monotonic (\d+) us$")
FIRE_SHOWN = re.compile(r"AUK_30086: first fire shown at monotonic (\d+) us: (.*)$")
HOME = "PageStack: on top AUK_30002 "
# A copy of the controller's log runs from the emulator's registration of
# the engine's historic client until the engine has stored what it brought.
COPY_REGISTERED = re.compile(r"^eventlog registered client=(\d+)")
COPY_FINISHED = "[Historic EventLog client] Finished synchronization"
# The emulator raises at most this many events at once.
MOST_RAISED = 65535
# Each drawing of the fire-alarm screen's boxes, with the text of its last.
BOXES_SHOWN = re.compile(r"AUK_30086: fire boxes shown at monotonic (\d+) us: .*last=\"((?:[^\"\\]|\\.)*)\"")
# What the engine logs when its log's budget is lifted for a measurement.
LOG_UNLIMITED = "SC_LogBudget::forEnvironment no budget"
LOG_UNLIMITED_VARIABLE = "TESK_LOG_UNLIMITED"


def stamp(pattern, line):
    found = pattern.search(line)
    if not found:
        raise RuntimeError("not a stamped line: " + line)
    return int(found.group(1)), found


# A fire's timing (see Rig.fire).
FireTiming = collections.namedtuple("FireTiming", "latency shown ack_seconds copy")


def monotonic_us():
    """Now on the machine's monotonic clock, as the programs stamp it."""
    return time.monotonic_ns() // 1000


def engine_build(build):
    """The build tree the engine comes from."""
    return os.path.abspath(os.environ.get("TESK_BENCH_ENGINE") or build)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def fields(line):
    return dict(word.split("=", 1) for word in line.split() if "=" in word)


def on_private_bus_offscreen():
    """Runs the calling script again under a private session bus when there
    is none; the programs draw offscreen unless told otherwise."""
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        os.execvp("dbus-run-session", ["dbus-run-session", "--"] + [sys.executable] + sys.argv)
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ.setdefault("TZ", "UTC")


class LineProcess:
    """A child whose standard output (with its standard error when merged) is
    read line by line on a thread and kept in a log. A watcher, when given,
    sees each line as it is read, with the monotonic microsecond then."""

    def __init__(self, arguments, cwd, log, merge_errors=False, watcher=None, env=None):
        self.log = open(log, "w")
        self.watcher = watcher
        self.process = subprocess.Popen(arguments, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT if merge_errors else self.log, text=True,
                                        bufsize=1, env=env)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.log.write(line)
            if self.watcher:
                self.watcher(line.rstrip("\n"), monotonic_us())
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def wait_for(self, prefix, timeout, seen=None, anywhere=False):
        """The first line starting with the prefix (holding it, when
        anywhere); lines passed on the way go to 'seen' when given."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no line '%s' within %d s" % (prefix, timeout))
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            if line is None:
                raise RuntimeError("process ended while waiting for '%s'" % prefix)
            if seen is not None:
                seen.append(line)
            if (prefix in line) if anywhere else line.startswith(prefix):
                return line

    def stop(self, grace=10):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(grace)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class Hand:
    """The hand the simulator window serves on the session bus: touches and
    the panel front's keys. A call is a kind and what it takes: ("key",
    name), ("touch", x, y) or ("text", label), the one button that shows
    the label."""

    # Each kind's method of the hand and the forms of its arguments.
    CALLS = {"key": ("pressKey", ("string:%s",)), "touch": ("touch", ("int32:%d", "int32:%d")),
             "text": ("touchText", ("string:%s",))}

    def __init__(self, port):
        self.destination = "svc.frontpanel.p%d" % port

    def _arguments(self, kind, what):
        method, forms = self.CALLS[kind]
        return ["dbus-send", "--session", "--print-reply", "--dest=" + self.destination, "/",
                "tesk.simulator.hand." + method] + [form % value for form, value in zip(forms, what)]

    def _call(self, kind, *what):
        """The answer's last word."""
        answer = subprocess.run(self._arguments(kind, what), check=True, stdout=subprocess.PIPE, text=True).stdout
        return answer.split()[-1]

    def unanswered(self, kind, *what):
        """Calls without waiting for the engine to take it, as a finger
        does: the process that sends it, to be waited for later. The call
        still asks for an answer: one that asks for none is not taken."""
        return subprocess.Popen(self._arguments(kind, what), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def touch(self, x, y):
        """The monotonic microseconds the touch's call began and ended."""
        began = monotonic_us()
        self._call("touch", x, y)
        return began, monotonic_us()

    def press(self, key):
        self._call("key", key)

    def touch_text(self, label):
        """Touches the one button that shows the label: how many showed it
        (-1 for a greyed one, which takes no touch)."""
        return int(self._call("text", label))

    def log_on(self, user, passcode):
        """Touches the log-on key of the screen shown, types the user and
        the passcode on the popup's keypad and touches OK; False, touching
        nothing, when the screen shows no log-on key."""
        if self.touch_text("Log on") != 1:
            return False
        for label in list(user) + list(passcode) + ["OK"]:
            if self.touch_text(label) != 1:
                raise RuntimeError("no one button '%s' to touch while logging on" % label)
        return True


class CopyWatch:
    """When the engine copied the controller's log: each copy from the
    emulator's registration of its historic client (read as the line came)
    to the engine's line that it has stored the copy, or to the next
    registration when the engine gave the copy up. A line is read a little
    after it was written, so a copy seems to start and end a little late."""

    def __init__(self):
        self.lock = threading.Lock()
        # [client, start us, end us or None], oldest first.
        self.copies = []

    def emulator_line(self, line, now):
        registered = COPY_REGISTERED.match(line)
        if not registered:
            return
        with self.lock:
            self._end(now)
            self.copies.append([int(registered.group(1)), now, None])

    def engine_line(self, line, now):
        if COPY_FINISHED in line:
            with self.lock:
                self._end(now)

    def _end(self, now):
        if self.copies and self.copies[-1][2] is None:
            self.copies[-1][2] = now

    def during(self, start, end):
        """The client of a copy that ran at some moment from 'start' to 'end'
        (microseconds), or None."""
        with self.lock:
            for client, began, ended in self.copies:
                if began <= end and (ended is None or ended >= start):
                    return client
        return None


class ResidentMemory:
    """The engine's resident memory in MB, read every quarter of a second
    on a thread of its own until stopped."""

    def __init__(self, rig):
        self.rig = rig
        self.samples = []
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while not self.stopping.is_set():
            try:
                resident = self.rig.resident_mb()
            except OSError:
                return
            # An engine on its way out has no resident memory left to read.
            if not math.isnan(resident):
                self.samples.append(resident)
            self.stopping.wait(0.25)

    def stop(self):
        self.stopping.set()
        self.thread.join()
        return self.samples or [float("nan")]


def stream_points(fires, first_point):
    """The points of a stream's fires, in order: each on another point of the
    loop, round the loop's first 240."""
    return [(first_point + fire) % 240 + 1 for fire in range(fires)]


def stream(rig, points, apart_ms, panel, loop):
    """Queues a live fire on each point on the emulator, which lets them go
    apart_ms apart on its own clock."""
    for point in points:
        rig.sim.send("pointevent fire %d %d %d" % (panel, loop, point))
        rig.sim.send("wait %d" % apart_ms)


def stream_account(rig, fires, timeout):
    """The emulator's stamps of a stream's fires' high-priority statuses, in
    order, and the milliseconds from each fire's live event to the engine's
    acknowledgement of it, which the screen thread sends once it has stored
    the fire, right before it draws it."""
    stamps, numbers, acknowledged = [], [], {}
    deadline = time.monotonic() + timeout
    while len(stamps) < fires or any(number not in acknowledged for number in numbers):
        line = rig.sim.wait_for("", max(0.1, deadline - time.monotonic()))
        if line.startswith("high-priority sent fire=1 "):
            stamps.append(int(FIRE_SENT.search(line).group(1)))
        elif line.startswith("eventlog raised 1 "):
            numbers.append(fields(line)["last"])
        elif line.startswith("eventlog latency "):
            latency = fields(line)
            acknowledged[latency["seq"]] = float(latency["seconds"]) * 1000.0
    return stamps, [acknowledged[number] for number in numbers]


def boxes_drawn(lines, since):
    """The fire-alarm screen's drawings among the engine's lines from the
    monotonic microsecond 'since' on: (microsecond, last box's text), in
    order."""
    drawn = []
    for line in lines:
        found = BOXES_SHOWN.search(line)
        if found and int(found.group(1)) >= since:
            drawn.append((int(found.group(1)), found.group(2)))
    return sorted(drawn)


def drawing_times(drawn, points, stamps):
    """Milliseconds from each fire's stamp to the screen's first drawing of
    it, None for a fire never drawn, and the indexes of the fires drawn
    behind a later one. A fire is drawn once the last box names it or a
    fire after it, since the screen then counts it: a fire that came while
    the screen was busy is shown behind the next one when that one came
    before the screen could draw. A drawing of the point after the point's
    next fire is that fire's."""
    own = []
    for index, (point, sent) in enumerate(zip(points, stamps)):
        until = next((later for other, later in zip(points[index + 1:], stamps[index + 1:]) if other == point),
                     math.inf)
        # The site names a point after its zone, its device and its number.
        own.append(next((at for at, last in drawn if sent <= at < until and last.endswith(" %d" % point)), None))
    times, behind, first_after = [], [], math.inf
    for index in reversed(range(len(own))):
        if own[index] is not None:
            first_after = min(first_after, own[index])
        elif first_after < math.inf:
            behind.append(index)
        times.append(None if first_after == math.inf else (first_after - stamps[index]) / 1000.0)
    return list(reversed(times)), sorted(behind)


def never_drawn(points, shown=12):
    """The points of fires never drawn, for a summary: the first few and how
    many more."""
    text = ", ".join(str(point) for point in points[:shown])
    return text + (" and %d more" % (len(points) - shown) if len(points) > shown else "")


def quiet_acknowledgements(rig):
    """Returns once the emulator has read no acknowledgement for a second: a
    flood's are still on their way when the screen counts it."""
    try:
        while True:
            rig.sim.wait_for("eventlog latency ", 1.0)
    except TimeoutError:
        pass


def timed_stream(rig, points, apart_ms, panel, loop, timeout, drawn_within):
    """A live fire on each point, apart_ms apart, each timed from its
    stamp to the fire-alarm screen's first drawing of it (see
    drawing_times; None for one not drawn within drawn_within seconds of
    the last fire's acknowledgement) and to its acknowledgement: the times,
    the indexes of the fires drawn behind a later one, and the
    acknowledgement times. The engine's lines are read from its queue:
    nothing else may read them meanwhile."""
    began = monotonic_us()
    stream(rig, points, apart_ms, panel, loop)
    stamps, acks = stream_account(rig, len(points), timeout)
    lines = []
    deadline = time.monotonic() + drawn_within
    while True:
        try:
            line = rig.engine.lines.get(timeout=max(0.0, min(0.2, deadline - time.monotonic())))
            if line is not None:
                lines.append(line)
                continue
        except queue.Empty:
            pass
        times, behind = drawing_times(boxes_drawn(lines, began), points, stamps)
        if None not in times or time.monotonic() >= deadline:
            return times, behind, acks


class Rig:
    """Host services, a fresh engine and the emulator with the site, linked
    and with the emulator asking for event acknowledgements."""

    def __init__(self, build, site, logs, name, engine=None, log_unlimited=False):
        """The engine comes from the build tree 'engine' when given, else
        as engine_build() says; with log_unlimited, without its log's
        budget."""
        # The programs start in the rig's own folder.
        build = os.path.abspath(build)
        engine = os.path.abspath(engine) if engine else engine_build(build)
        self.directory = tempfile.mkdtemp(prefix="tesk-bench-")
        # The build's translations and artwork where an installation has
        # them, so that the screens show words and pictures as they do for a
        # user, and painting them costs what it costs there.
        base = os.path.join(self.directory, "c:", "DESKSIM", "DESKSIM 3_6")
        installed = os.path.join(base, "i18n")
        os.makedirs(installed)
        for translation in glob.glob(os.path.join(engine, "i18n", "*.qm")):
            shutil.copy(translation, installed)
        artwork = os.path.join(engine, "resources")
        if not os.path.isdir(os.path.join(artwork, "Frames")):
            raise RuntimeError("no built artwork in " + artwork)
        os.symlink(os.path.abspath(artwork), os.path.join(base, "resources"))
        port = free_port()
        self.port = port
        self.copies = CopyWatch()
        self.log_unlimited = threading.Event()
        self.hosts = LineProcess([os.path.join(build, "tools/hostservices/hostservices")], self.directory,
                                 os.path.join(logs, name + "-hostservices.log"))
        self.hosts.wait_for("ready", 30)
        self.engine = LineProcess([os.path.join(engine, "app/teskengine"), "--port=%d" % port], self.directory,
                                  os.path.join(logs, name + "-engine.log"), merge_errors=True,
                                  watcher=self._engine_line,
                                  env=dict(os.environ, **({LOG_UNLIMITED_VARIABLE: "1"} if log_unlimited else {})))
        self.sim = LineProcess([os.path.join(build, "tools/panelsim/panelsim"), "--port=%d" % port,
                                "--heartbeat=1000", "--site=" + site], self.directory,
                               os.path.join(logs, name + "-panelsim.log"), watcher=self.copies.emulator_line)
        linked = []
        self.sim.wait_for("heartbeat-answer 1", 60, linked)
        # The engine asks for the log again on every connection's
        # configuration: events raised before that reaches the emulator
        # would never be acknowledged.
        if not any("eventlog resync-requested" in line for line in linked):
            self.sim.wait_for("eventlog resync-requested", 60, anywhere=True)
        self.sim.send("eventlog acks")
        self.sim.wait_for("eventlog acks on", 10)

    def _engine_line(self, line, now):
        if LOG_UNLIMITED in line:
            self.log_unlimited.set()
        self.copies.engine_line(line, now)

    def hand(self):
        """The simulator's hand at this engine's window."""
        return Hand(self.port)

    def resident_mb(self):
        with open("/proc/%d/status" % self.engine.process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
        return float("nan")

    def screen_cpu_seconds(self):
        """CPU time the engine's screen thread (its main thread) has used,
        from the scheduler's nanosecond count."""
        pid = self.engine.process.pid
        with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as schedstat:
            return int(schedstat.read().split()[0]) / 1e9

    def full_sync(self, timeout):
        """Seconds, pages and bytes of a full synchronisation."""
        self.sim.send("sync")
        total = fields(self.sim.wait_for("sync timing phase=total", timeout))
        done = self.sim.wait_for("sync done", 30)
        if done != "sync done status=0":
            raise RuntimeError("synchronisation failed: " + done)
        return float(total["seconds"]), int(total["pages"]), int(total["bytes"])

    def raise_fires(self, count, panel, timeout):
        """That many fires on the panel, all acknowledged, and the fire-alarm
        screen counting them."""
        left = count
        while left > 0:
            chunk = min(MOST_RAISED, left)
            self.sim.send("eventlog raise fire %d %d" % (chunk, panel))
            self.sim.wait_for("eventlog raised %d " % chunk, timeout)
            left -= chunk
        # The screen counts them once the engine has stored them all; the
        # emulator's timing lines count whatever was unacknowledged beside
        # them.
        self.engine.wait_for('count="%d fires"' % count, timeout, anywhere=True)

    def fill_log(self, events, panel, timeout, kind="fault"):
        """Live events on the panel until the engine has acknowledged them
        all, so that its log holds them; the emulator raises them a share at
        a time. A reset logs the faults again, as they stand, and not the
        disablements."""
        while events > 0:
            count = min(MOST_RAISED, events)
            self.sim.send("eventlog raise %s %d %d" % (kind, count, panel))
            self.sim.wait_for("eventlog timing live events=%d " % count, timeout)
            events -= count

    def fire(self, panel, loop, point, timeout, seen=None, held_by=()):
        """A fire on the point: milliseconds from its status to its first
        drawing, what the screen showed, and seconds from its live event's
        sending to the engine's acknowledgement of it. The emulator's lines
        passed on the way go to 'seen' when given. The emulator holds the
        fire behind the commands 'held_by' (an expect, a wait), so that it
        goes at a moment of its own, not of this script's."""
        return self.fire_timing(panel, loop, point, timeout, seen, held_by)[:3]

    def fire_timing(self, panel, loop, point, timeout, seen=None, held_by=()):
        """As fire(), with the historic client of the copy the engine ran
        meanwhile (None when it ran none): a FireTiming."""
        for command in held_by:
            self.sim.send(command)
        self.sim.send("pointevent fire %d %d %d" % (panel, loop, point))
        seq_no = fields(self.sim.wait_for("eventlog raised 1 ", timeout, seen))["last"]
        sent, _ = stamp(FIRE_SENT, self.sim.wait_for("high-priority sent fire=1 ", timeout, seen))
        shown, found = stamp(FIRE_SHOWN, self.engine.wait_for("AUK_30086: first fire shown", timeout, anywhere=True))
        acknowledged = fields(self.sim.wait_for("eventlog latency seq=%s " % seq_no, timeout, seen))
        # The site names a point after its zone, its device and its number.
        if not found.group(2).endswith(" %d" % point):
            raise RuntimeError("the screen shows another fire than that on point %d: %s" % (point, found.group(2)))
        return FireTiming((shown - sent) / 1000.0, found.group(2), float(acknowledged["seconds"]),
                          self.copies.during(sent, shown))

    def reset(self, panel, timeout):
        """The panel's reset, once the engine is back on its home screen."""
        self.sim.send("reset %d" % panel)
        self.sim.wait_for("high-priority sent fire=0 ", timeout)
        self.engine.wait_for(HOME, timeout, anywhere=True)

    def stop(self):
        self.sim.stop()
        self.engine.stop(grace=20)
        self.hosts.stop()
        shutil.rmtree(self.directory, ignore_errors=True)
