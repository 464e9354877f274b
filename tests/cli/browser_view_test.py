#!/usr/bin/env python3
"""Plays a fresh install to the home page in headless Chromium through
`velmo play --web`, driving the browser over chromedriver's WebDriver HTTP
protocol (standard library only).

The steps are the lines of the first-run play script (the one the terminal
front end replays), so both front ends walk the same flow: a widget path is
a click on the page's element for that widget, "type PATH TEXT" types the
text into the page's input field and presses Enter, "choose PATH OPTION"
picks the option of a drop-down or sets a toggle "on" or "off", and "back"
clicks the page's back-key button, "scroll PATH N" turns the mouse wheel N
steps over the list, and "hold PATH" presses the widget's element and holds
it. The run takes the options the script's opening comment names, as the
terminal's replay does. Before every step, and on the page the script ends
on, each clickable element must sit where the UI dump puts its widget
(within a pixel at the design size). At the end a screenshot must not be
blank, and requests without the run's token, or naming another host or
origin, must be refused with 403.

Exit status 77 (a skip for ctest) when Chromium or chromedriver is missing.
"""

import argparse
import base64
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.parse
import urllib.request
import zlib

SKIP = 77
STEP_TIMEOUT = 120  # seconds a step may take to settle (the download included)


class Failure(Exception):
    pass


def find_program(setting, names):
    given = os.environ.get(setting)
    if given:
        return given if os.access(given, os.X_OK) else None
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def http(method, url, body=None, timeout=60):
    data = None if body is None else json.dumps(body).encode()
    request = urllib.request.Request(url, data=data, method=method, headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(request, timeout=timeout) as answer:
            return answer.status, answer.read()
    except urllib.error.HTTPError as error:
        return error.code, error.read()


class WebDriver:
    def __init__(self, base):
        self.base = base
        self.session = None

    def call(self, method, path, body=None):
        status, raw = http(method, self.base + path, body)
        answer = json.loads(raw or b"{}")
        if status != 200:
            raise Failure("webdriver %s %s: %s" % (method, path, answer.get("value", answer)))
        return answer.get("value")

    def start(self, chromium, profile):
        args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile, "--window-size=1400,900"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
        caps = {"capabilities": {"alwaysMatch": {"browserName": "chrome",
                                                 "goog:chromeOptions": {"binary": chromium, "args": args}}}}
        self.session = self.call("POST", "/session", caps)["sessionId"]

    def quit(self):
        if self.session:
            try:
                self.call("DELETE", "/session/" + self.session)
            except (Failure, OSError):
                pass

    def s(self, path, body=None, method="POST"):
        return self.call(method, "/session/%s%s" % (self.session, path), body)

    def script(self, source, *args):
        return self.s("/execute/sync", {"script": source, "args": list(args)})

    def element(self, css):
        found = self.s("/elements", {"using": "css selector", "value": css})
        return next(iter(found[0].values())) if found else None


def wait_for(what, test, timeout=STEP_TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    raise Failure("timed out waiting for " + what)


def css_path(path):
    return '[data-path="%s"]' % path.replace("\\", "\\\\").replace('"', '\\"')


def read_dump_rects(dump):
    rects = {}
    widgets = False
    for line in dump.splitlines():
        if line.startswith("== "):
            widgets = line == "== ui =="
            continue
        if widgets and "  rect " in line:
            path = line.split("  ", 1)[0]
            rects[path] = [float(v) for v in line.rsplit("  rect ", 1)[1].split(",")]
    return rects


PLACES = """
const stage = document.getElementById("stage");
const scale = parseFloat(stage.dataset.scale);
const origin = stage.getBoundingClientRect();
return Array.from(document.querySelectorAll(".control.enabled")).map(e => {
  const r = e.getBoundingClientRect();
  return [e.dataset.path, (r.left - origin.left) / scale, (r.top - origin.top) / scale, r.width / scale,
          r.height / scale];
});
"""


def check_places(driver, base, token, where, need_one=True):
    _, raw = http("GET", "%s/dump?token=%s" % (base, token))
    rects = read_dump_rects(raw.decode())
    places = driver.script(PLACES)
    if not places and need_one:
        raise Failure("no clickable element on " + where)
    for path, *box in places:
        if path not in rects:
            raise Failure("%s: the dump gives no rect for %s" % (where, path))
        if any(abs(a - b) > 1 for a, b in zip(box, rects[path])):
            raise Failure("%s: %s is drawn at %s, the dump says %s" % (where, path, box, rects[path]))
    return len(places)


def settled(driver):
    return driver.script('return document.body.dataset.busy === "false" && window.velmoState !== null;')


def read_png(data):
    """The rows of an 8-bit RGB or RGBA PNG, unfiltered."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour not in (2, 6):
                raise Failure("unexpected screenshot format")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            up_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        rows.append(bytes(line))
        previous = line
    return width, channels, rows


def check_screenshot(driver, keep=None):
    png = base64.b64decode(driver.s("/screenshot", method="GET"))
    if keep:
        with open(keep, "wb") as f:
            f.write(png)
    width, channels, rows = read_png(png)
    colours = set()
    for row in rows[::8]:
        for x in range(0, width * channels, channels * 8):
            colours.add(row[x:x + 3])
    if len(colours) < 8:
        raise Failure("the screenshot is blank (%d colours)" % len(colours))
    return len(colours)


def check_foreign(base, token):
    """A request that names another host or origin is refused, token or not."""
    port = base.rsplit(":", 1)[1]
    for headers in ({"Host": "rebound.example:" + port}, {"Origin": "http://evil.example"}):
        request = urllib.request.Request(base + "/state?since=0&token=" + token, headers=headers)
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                status = answer.status
        except urllib.error.HTTPError as error:
            status = error.code
        if status != 403:
            raise Failure("a request with %s was answered %d" % (headers, status))


def check_token(base, token):
    for query in ("", "?token=", "?token=" + "0" * len(token), "?token=" + token[:-1]):
        for path in ("/", "/state", "/dump", "/sprite?name=x"):
            url = base + path + (query.replace("?", "&") if "?" in path else query)
            status, _ = http("GET", url)
            if status != 403:
                raise Failure("%s answered %d without the token" % (path + query, status))
    status, _ = http("POST", base + "/action", {"kind": "back"})
    if status != 403:
        raise Failure("an action without the token was taken (%d)" % status)


def pointer_actions(driver, actions):
    driver.s("/actions", {"actions": actions})
    driver.s("/actions", method="DELETE")


def run_step(driver, line):
    if line.startswith("hold "):
        path = line.split(" ", 1)[1]
        element = wait_for("widget " + path, lambda: driver.element(css_path(path) + ".enabled"))
        origin = {"element-6066-11e4-a52e-4f735466cecf": element}
        pointer_actions(driver, [{"type": "pointer", "id": "finger", "parameters": {"pointerType": "mouse"},
                                  "actions": [{"type": "pointerMove", "duration": 0, "origin": origin, "x": 0, "y": 0},
                                              {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 800},
                                              {"type": "pointerUp", "button": 0}]}])
    elif line.startswith("scroll "):
        _, path, cells = line.split(" ", 2)
        element = wait_for("list " + path, lambda: driver.element(css_path(path) + '[data-scroll="true"]'))
        for _ in range(abs(int(cells))):
            # The list is drawn but takes no pointer itself: the wheel turns
            # over its middle, where the page finds it.
            box = driver.script("const r = arguments[0].getBoundingClientRect(); "
                                "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];",
                                {"element-6066-11e4-a52e-4f735466cecf": element})
            pointer_actions(driver, [{"type": "wheel", "id": "wheel", "actions": [
                {"type": "scroll", "x": box[0], "y": box[1], "deltaX": 0, "deltaY": 120 if int(cells) > 0 else -120,
                 "duration": 0, "origin": "viewport"}]}])
            wait_for("the UI to settle after a wheel step over " + path, lambda: settled(driver))
            element = wait_for("list " + path, lambda: driver.element(css_path(path) + '[data-scroll="true"]'))
        return
    elif line == "back":
        driver.s("/element/%s/click" % driver.element("#back"), {})
    elif line.startswith("type "):
        _, path, text = line.split(" ", 2)
        element = wait_for("input " + path, lambda: driver.element(css_path(path) + ".enabled"))
        # Emptied without a change event (WebDriver's clear would send one,
        # typing an empty text), so the client gets the one typing it asks.
        driver.script("document.querySelector(arguments[0]).value = '';", css_path(path))
        driver.s("/element/%s/value" % element, {"text": text + "\ue007"})
    elif line.startswith("choose ") and line.rsplit(" ", 1)[1] in ("on", "off"):
        # A toggle is set by clicking it when it is not as asked.
        _, path, state = line.split(" ", 2)
        element = wait_for("toggle " + path, lambda: driver.element(css_path(path) + ".enabled"))
        if driver.script("return document.querySelector(arguments[0]).dataset.on;", css_path(path)) != \
                ("true" if state == "on" else "false"):
            driver.s("/element/%s/click" % element, {})
    elif line.startswith("choose "):
        _, path, option = line.split(" ", 2)
        wait_for("drop-down " + path, lambda: driver.element(css_path(path) + ".enabled"))
        driver.script('const e = document.querySelector(arguments[0]); '
                      'for (const o of e.options) if (o.value === arguments[1] || o.text === arguments[1]) '
                      'e.value = o.value; e.dispatchEvent(new Event("change"));', css_path(path), option)
    else:
        element = wait_for("button " + line, lambda: driver.element(css_path(line) + ".enabled"))
        driver.s("/element/%s/click" % element, {})
    # The page marks itself busy at once and clears it when the settled
    # screen arrives.
    wait_for("the UI to settle after " + line, lambda: settled(driver))


def steps_of(script):
    with open(script, encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.lstrip().startswith("#")]


def header_of(script):
    with open(script, encoding="utf-8") as f:
        lines = []
        for line in f:
            if not line.startswith("#"):
                break
            lines.append(line)
        return " ".join(lines)


def options_of(script):
    """The velmo play options the script's opening comment names."""
    header = header_of(script)
    options = [o for o in ("--fixture-player", "--past-tutorial") if o in header]
    for option in ("--date", "--fault"):
        at = header.find(option + " ")
        if at >= 0:
            value = header[at + len(option) + 1:].split()[0].rstrip(".,;)")
            options += [option, value]
    return options


def end_page_of(script):
    header = header_of(script)
    marker = "Ends on the page "
    at = header.find(marker)
    return header[at + len(marker):].split()[0].rstrip(".") if at >= 0 else "mypage"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--velmo", required=True)
    parser.add_argument("--script", required=True, help="the first-run play script")
    parser.add_argument("--screenshot", help="keep the home page's screenshot in this file")
    args = parser.parse_args()

    chromium = find_program("VELMO_CHROMIUM", ["chromium", "chromium-browser", "google-chrome"])
    chromedriver = find_program("VELMO_CHROMEDRIVER", ["chromedriver"])
    if not chromium or not chromedriver:
        print("SKIP: Chromium or chromedriver not found (install chromium and chromium-driver, "
              "or set VELMO_CHROMIUM and VELMO_CHROMEDRIVER)")
        return SKIP

    work = tempfile.mkdtemp(prefix="velmo-browser-")
    velmo = driver_process = driver = None
    try:
        # The scripts begin past the first-run tutorial, as their headers say.
        velmo = subprocess.Popen([args.velmo, "play", "--seed", "1", *options_of(args.script), "--web", "0",
                                  "--data", os.path.join(work, "data")],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        first = velmo.stdout.readline().strip()
        if not first.startswith("open http://127.0.0.1:"):
            raise Failure("velmo play --web printed %r" % first)
        url = first.split(" ", 1)[1]
        # The transcript goes on; it is read off so the pipe never fills.
        transcript = []
        reader = threading.Thread(target=lambda: transcript.extend(velmo.stdout), daemon=True)
        reader.start()
        base, token = url.split("/?token=")

        port = free_port()
        driver_process = subprocess.Popen([chromedriver, "--port=%d" % port], stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        driver = WebDriver("http://127.0.0.1:%d" % port)
        wait_for("chromedriver", lambda: http("GET", driver.base + "/status")[0] == 200 if _up(port) else False, 30)
        driver.start(chromium, os.path.join(work, "profile"))
        driver.s("/url", {"url": url})
        wait_for("the first screen", lambda: settled(driver))

        checked = 0
        for line in steps_of(args.script):
            checked += check_places(driver, base, token, "before " + line)
            run_step(driver, line)
        end = end_page_of(args.script)
        wait_for("the page " + end, lambda: driver.script(
            'const s = window.velmoState; return s && s.page === arguments[0] && !s.busy;', end))
        checked += check_places(driver, base, token, "the page " + end, need_one=False)
        colours = check_screenshot(driver, args.screenshot)
        check_token(base, token)
        check_foreign(base, token)
        driver.quit()
        driver = None
        # Ctrl-C ends the run in order, with the status of an interruption.
        velmo.send_signal(signal.SIGINT)
        status = velmo.wait(60)
        reader.join(10)
        if status != 130:
            raise Failure("velmo play --web ended with %d after Ctrl-C:\n%s" % (status, "".join(transcript[-40:])))
        velmo = None
        print("ok: page %s reached, %d clickable elements placed as the dump says, screenshot of %d colours"
              % (end, checked, colours))
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        if driver:
            driver.quit()
        if driver_process:
            driver_process.terminate()
            driver_process.wait(10)
        if velmo:
            velmo.send_signal(signal.SIGINT)
            try:
                velmo.wait(30)
            except subprocess.TimeoutExpired:
                velmo.kill()
        shutil.rmtree(work, ignore_errors=True)


def _up(port):
    with socket.socket() as s:
        return s.connect_ex(("127.0.0.1", port)) == 0


if __name__ == "__main__":
    sys.exit(main())
