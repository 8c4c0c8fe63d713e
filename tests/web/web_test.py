#!/usr/bin/env python3
"""The web build in headless Chromium (software WebGL 2), against the desktop's headless run.

Serves build/web on 127.0.0.1, opens facesculpt.html?autoplay=1&levels=N&seed=S on a 360x640
screen and reads the built-in player's level lines from the page: they must be the lines the
desktop prints with the same seed on a screen of that size. On the way the WebGL context is
lost (WEBGL_lose_context): the game must step no frame until it is restored, then draw again
with no GL error, and still print the desktop's lines (the first level without its sounds,
which come with the data fetched after the first frame: by the end of a visit it must all be
in). Then it opens the page again in the same browser profile: the stored progress must carry
over, so the second visit plays on from where the first stopped (level 3 after two levels),
again as the desktop does with its store; on the way the page is hidden for a second, which
must pause the game and change no line. During the second visit every copy of the store into
IndexedDB fails, as on a full disk: the save-failure banner must show, and a third visit must
read the store the first visit left. That visit is on an emulated phone (touch, device pixel
ratio 3): the page's title must be the game's, the canvas must draw two pixels per CSS pixel
(the cap), and a tap must start the level as a press does. ?scene=showcase&autoplay=1 then
plays the showcase's scripted tour (on a 540x960 screen): its checkpoint lines must be the
desktop's. A browser without WebGL 2 must be told so in words on the page. Last, on a small
phone, a landscape phone and a tablet the canvas must cover the screen, drawn at the capped
size (at most 2 pixels per CSS pixel and about 2.5 million pixels), and the start screen must
show.
Chromium is driven over its DevTools pipe (--remote-debugging-pipe); Python's standard library
only. Prints the load time to the first frame; --screenshot keeps the win screen of the first
visit, --pictures the start screen on each shape.
"""
import argparse
import base64
import concurrent.futures
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'web'))
import serve  # noqa: E402

# The screen of the visits that play levels, a phone's size in CSS pixels (the desktop's runs use
# the same): Chromium's software WebGL draws a quarter of the headless host's default screen,
# so a level takes half the time. The showcase's tour needs a larger one (its ragdoll checkpoint
# misses on screens under 540 pixels wide, on the desktop too).
WIDTH, HEIGHT = 360, 640
TOUR_SCREEN = (540, 960)
# Emulated devices: CSS pixels and the device pixel ratio.
PHONE = (390, 844, 3)
SHAPES = {'phone 360x800 @2': (360, 800, 2), 'landscape phone 844x390 @3': (844, 390, 3),
          'tablet 820x1180 @2': (820, 1180, 2)}
# A phone's network and CPU (DevTools' throttling), and the goals there.
THROTTLED_BYTES_PER_SECOND = 1.5e6
THROTTLED_LATENCY_MS = 150
THROTTLED_CPU = 4
FIRST_FRAME_GOAL_MS = 3000
PAYLOAD_GOAL = 1.5e6  # bytes sent before the first frame
# The drawing buffer's caps (web/facesculpt-library.js).
MOST_PIXELS_PER_CSS_PIXEL = 2
MOST_PIXELS = 2.5e6
VISIT_TIMEOUT = 600  # seconds; software WebGL on a busy machine is slow
START_TIMEOUT = 120  # seconds for a page to draw frames, or to react to a tap
FRAMES = '(window.Module && Module._facesculpt_frames ? Module._facesculpt_frames() : 0)'
DRAW_CALLS = 'Module._facesculpt_draw_calls()'
CONTEXT = "document.getElementById('canvas').getContext('webgl2')"
# Kept from before the loss: a lost context hands out no extension.
LOSE_CONTEXT = f"(window.loser = window.loser || {CONTEXT}.getExtension('WEBGL_lose_context'))"
STORE = "FS.readFile('/persist/facesculpt.prefs', {encoding: 'utf8'})"
# The empty files that stand in for what is fetched after the first frame (web/stage_assets.py).
STAND_INS = """['/assets/characters/', '/assets/sounds/'].flatMap(folder => FS.readdir(folder)
    .filter(name => name[0] !== '.' && FS.stat(folder + name).size === 0)
    .map(name => folder + name))"""

# A browser without WebGL 2 (or with it turned off).
NO_WEBGL2 = """
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...args) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...args);
    };"""

# Every write into IndexedDB aborts its transaction, as a full disk does when it commits.
FAILING_STORAGE = """
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        this.transaction.abort();
        return request;
    };"""


class DevTools:
    """Chromium with a DevTools pipe: fd 3 takes commands, fd 4 gives replies, NUL-separated."""

    def __init__(self, chromium, profile):
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def place_pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(
            [chromium, '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
             '--no-sandbox', '--no-first-run', '--no-default-browser-check',
             '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
             '--disable-backgrounding-occluded-windows', f'--window-size={WIDTH},{HEIGHT}',
             f'--user-data-dir={profile}', '--remote-debugging-pipe', 'about:blank'],
            preexec_fn=place_pipes, close_fds=False, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._replies = {}
        self._arrived = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b''
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                break
            pending += chunk
            *messages, pending = pending.split(b'\0')
            for message in messages:
                reply = json.loads(message)
                if 'id' in reply:
                    with self._arrived:
                        self._replies[reply['id']] = reply
                        self._arrived.notify_all()

    def call(self, method, session=None, timeout=60, **params):
        self._next_id += 1
        command = {'id': self._next_id, 'method': method, 'params': params}
        if session:
            command['sessionId'] = session
        os.write(self._to_browser, json.dumps(command).encode() + b'\0')
        with self._arrived:
            if not self._arrived.wait_for(lambda: self._next_id in self._replies, timeout):
                raise RuntimeError(f'Chromium did not answer {method}')
            reply = self._replies.pop(self._next_id)
        if 'error' in reply:
            raise RuntimeError(f'{method}: {reply["error"]}')
        return reply['result']

    def close(self):
        try:
            self.call('Browser.close', timeout=10)
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def desktop_lines(executable, prefs, screen, *args):
    run = subprocess.run([executable, '--headless', '--autoplay', '--prefs', str(prefs),
                          '--size', f'{screen[0]}x{screen[1]}', *args],
                         capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        sys.exit(f'web-test: the desktop run failed ({run.returncode}):\n{run.stderr}')
    return run.stdout.splitlines()


def evaluate(tools, session, expression):
    return tools.call('Runtime.evaluate', session, expression=expression,
                      returnByValue=True)['result'].get('value')


def set_hidden(tools, session, hidden):
    """Tells the page it is hidden or shown again, as a switch of tabs or apps does."""
    evaluate(tools, session, f"""
        Object.defineProperty(document, 'hidden', {{configurable: true, get: () => {str(hidden).lower()}}});
        Object.defineProperty(document, 'visibilityState',
                              {{configurable: true, get: () => '{"hidden" if hidden else "visible"}'}});
        document.dispatchEvent(new Event('visibilitychange'));""")


def wait_for(tools, session, expression, what, deadline):
    """Polls `expression` on the page until it is true; returns its value."""
    while not (value := evaluate(tools, session, expression)):
        if time.monotonic() > deadline:
            sys.exit(f'web-test: {what}')
        time.sleep(0.1)
    return value


def check_pause(tools, session, deadline):
    """Once the game runs: no frame steps while the page is hidden, and it goes on after."""
    wait_for(tools, session, f'{FRAMES} >= 30', 'the game did not start', deadline)
    set_hidden(tools, session, True)
    hidden_at = evaluate(tools, session, FRAMES)
    time.sleep(1.0)
    stepped = evaluate(tools, session, FRAMES) - hidden_at
    set_hidden(tools, session, False)
    if stepped > 0:
        sys.exit(f'web-test: the hidden page stepped {stepped:.0f} frames')
    while evaluate(tools, session, FRAMES) <= hidden_at:
        if time.monotonic() > deadline:
            sys.exit('web-test: the game did not go on once the page was shown again')
        time.sleep(0.1)
    print('web-test: a hidden page pauses the game, and it goes on when shown')


def check_context_loss(tools, session, deadline):
    """Once the game runs, the WebGL context is lost: no frame steps; then it is restored: the
    game draws again, with GL objects made anew and no GL error."""
    wait_for(tools, session, f'{FRAMES} >= 30', 'the game did not start', deadline)
    evaluate(tools, session, f'{LOSE_CONTEXT}.loseContext()')
    wait_for(tools, session, f'{CONTEXT}.isContextLost()', 'the context was not lost', deadline)
    lost_at = evaluate(tools, session, FRAMES)
    time.sleep(1.0)
    stepped = evaluate(tools, session, FRAMES) - lost_at
    if stepped > 0:
        sys.exit(f'web-test: the game stepped {stepped:.0f} frames without a WebGL context')
    evaluate(tools, session, f'{LOSE_CONTEXT}.restoreContext()')
    wait_for(tools, session, f'{FRAMES} > {lost_at} + 10 && {DRAW_CALLS} > 100',
             'the game did not draw again once the context was restored', deadline)
    error = evaluate(tools, session, f'{CONTEXT}.getError()')
    if error != 0:
        sys.exit(f'web-test: after the context came back, WebGL reports error {error:#x}')
    print('web-test: a lost WebGL context pauses the game; restored, it draws again')


def open_page(tools, url, device=None, failing_storage=False, script=None,
              screen=(WIDTH, HEIGHT)):
    """A new tab on `url`, on a desktop `screen` (width, height) or on an emulated touch
    `device` (width, height, pixel ratio), with `script` run before the page's own; returns
    (target, session)."""
    target = tools.call('Target.createTarget', url='about:blank')['targetId']
    session = tools.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
    if device:
        width, height, ratio = device
        tools.call('Emulation.setDeviceMetricsOverride', session, width=width, height=height,
                   deviceScaleFactor=ratio, mobile=True)
        tools.call('Emulation.setTouchEmulationEnabled', session, enabled=True, maxTouchPoints=5)
    else:
        tools.call('Emulation.setDeviceMetricsOverride', session, width=screen[0],
                   height=screen[1], deviceScaleFactor=1, mobile=False)
    script = FAILING_STORAGE if failing_storage else script
    if script:
        tools.call('Page.enable', session)
        tools.call('Page.addScriptToEvaluateOnNewDocument', session, source=script)
    tools.call('Page.navigate', session, url=url)
    return target, session


def visit(tools, url, screenshot=None, pause=False, failing_storage=False, lose_context=False,
          screen=(WIDTH, HEIGHT)):
    """Plays the page to its end, by which the characters and sounds fetched after the first
    frame must have arrived; returns (level lines, ms to the first frame, the store's file at
    the end). With `pause`, hides the page for a while once the game runs; with
    `lose_context`, loses the WebGL context and restores it. With `failing_storage`, every copy
    into IndexedDB fails: the save-failure banner must show."""
    target, session = open_page(tools, url, failing_storage=failing_storage, screen=screen)
    probe = ('JSON.stringify(window.facesculpt && Object.assign({}, window.facesculpt, '
             '{idle: !!(window.Module && Module.facesculptStoreIdle && '
             'Module.facesculptStoreIdle()), '
             'banner: !!(window.Module && Module._facesculpt_save_banner && '
             'Module._facesculpt_save_banner())}))')
    deadline = time.monotonic() + VISIT_TIMEOUT
    if pause:
        check_pause(tools, session, deadline)
    if lose_context:
        check_context_loss(tools, session, deadline)
    state = None
    banner = False
    while time.monotonic() < deadline:
        value = evaluate(tools, session, probe)
        state = json.loads(value) if value else None
        banner = banner or (state and state['banner'])
        if state and state['exitCode'] is not None and state['idle']:
            break
        time.sleep(0.25)
    else:
        sys.exit(f'web-test: {url} did not finish in {VISIT_TIMEOUT} s; last state: {state}')
    if state['exitCode'] != 0:
        sys.exit(f'web-test: the page ended with code {state["exitCode"]}: {state["lines"]}')
    if failing_storage:
        if not evaluate(tools, session, 'Module.facesculptStoreCopyFailed()'):
            sys.exit('web-test: copies into IndexedDB failed, but the page says they worked')
        if not banner:
            sys.exit('web-test: copies into IndexedDB failed, but no save-failure banner showed')
        print('web-test: a failed copy into IndexedDB shows the save-failure banner')
    if screenshot:
        shot = tools.call('Page.captureScreenshot', session, format='png')
        pathlib.Path(screenshot).write_bytes(base64.b64decode(shot['data']))
    waiting = evaluate(tools, session, STAND_INS)
    if waiting:
        sys.exit(f'web-test: when {url} ended, these files had not arrived: {waiting}')
    store = evaluate(tools, session, STORE)
    tools.call('Target.closeTarget', targetId=target)
    return state['lines'], state['firstFrameMs'], store


def tap(tools, session, x, y):
    tools.call('Input.dispatchTouchEvent', session, type='touchStart',
               touchPoints=[{'x': x, 'y': y, 'id': 0}])
    tools.call('Input.dispatchTouchEvent', session, type='touchEnd', touchPoints=[])


def drawing_size(device):
    """The canvas's drawing buffer on `device`: its CSS size at the capped pixel ratio."""
    width, height, ratio = device
    ratio = min(ratio, MOST_PIXELS_PER_CSS_PIXEL, (MOST_PIXELS / (width * height)) ** 0.5)
    return [int(width * ratio), int(height * ratio)]


def check_canvas(tools, session, device):
    """The canvas covers the whole screen, with the capped drawing buffer; returns its size."""
    canvas = json.loads(evaluate(tools, session, """JSON.stringify((() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return {size: [canvas.width, canvas.height], css: [box.width, box.height]};
    })())"""))
    if canvas['css'] != list(device[:2]):
        sys.exit(f'web-test: on a {device[0]} x {device[1]} screen the canvas covers '
                 f'{canvas["css"]} CSS pixels, not the whole screen')
    expected = drawing_size(device)
    if any(abs(got - want) > 1 for got, want in zip(canvas['size'], expected)):
        sys.exit(f'web-test: at pixel ratio {device[2]} the {device[0]} x {device[1]} canvas '
                 f'draws {canvas["size"]} pixels, not {expected}')
    return canvas['size']


def shape_visits(tools, page, pictures=None):
    """On every shape the canvas covers the screen at the capped drawing size and the start
    screen shows; with `pictures`, each is kept as a PNG there."""
    for name, device in SHAPES.items():
        target, session = open_page(tools, page, device=device)
        wait_for(tools, session, f'{FRAMES} >= 10 && Module._facesculpt_start_screen()',
                 f'the start screen did not show on the {name}', time.monotonic() + START_TIMEOUT)
        size = check_canvas(tools, session, device)
        if pictures:
            shot = tools.call('Page.captureScreenshot', session, format='png')
            path = pathlib.Path(pictures) / (name.split(' ')[0] + '.png')
            path.write_bytes(base64.b64decode(shot['data']))
        print(f'web-test: on a {name} the canvas covers the screen, drawn at {size[0]} x '
              f'{size[1]} pixels')
        tools.call('Target.closeTarget', targetId=target)


def phone_visit(tools, url, last_good_store):
    """On a phone: the store read is the last good copy, the canvas has device pixels (at most
    two per CSS pixel), and a tap on the start screen starts the level."""
    target, session = open_page(tools, url, device=PHONE)
    deadline = time.monotonic() + START_TIMEOUT
    wait_for(tools, session, f'{FRAMES} >= 10 && Module._facesculpt_start_screen()',
             'the start screen did not show on the phone', deadline)
    title = evaluate(tools, session, 'document.title')
    if title != 'facesculpt':
        sys.exit(f'web-test: the running page\'s title is {title!r}, not \'facesculpt\'')
    store = evaluate(tools, session, STORE)
    if store != last_good_store:
        sys.exit('web-test: after failed copies a reload read\n' + store +
                 '\nnot the last store kept\n' + last_good_store)
    print('web-test: after failed copies a reload reads the last store kept')
    size = check_canvas(tools, session, PHONE)
    tap(tools, session, PHONE[0] / 2, PHONE[1] * 0.6)
    wait_for(tools, session, '!Module._facesculpt_start_screen()',
             'a tap on the phone did not start the level', time.monotonic() + START_TIMEOUT)
    print(f'web-test: on a phone at pixel ratio {PHONE[2]} the canvas is {size[0]} x {size[1]} '
          'pixels, and a tap starts the level')
    tools.call('Target.closeTarget', targetId=target)


def no_webgl2_visit(tools, page):
    """Without WebGL 2 the page says in words what is missing."""
    target, session = open_page(tools, page, script=NO_WEBGL2)
    shown = wait_for(tools, session, """(() => {
        const status = document.getElementById('status');
        return status && status.offsetHeight > 0 && /WebGL 2/.test(status.textContent) &&
               status.textContent;
    })()""", 'without WebGL 2 the page does not say what is missing',
        time.monotonic() + START_TIMEOUT)
    print(f'web-test: without WebGL 2 the page says: {shown}')
    tools.call('Target.closeTarget', targetId=target)


def check_encodings(web, page):
    """The server sends each file's brotli copy to a browser that takes brotli, its gzip copy
    to one that takes only gzip, and the file itself to one that takes neither."""
    directory = pathlib.Path(web)
    for name in ('facesculpt.html', 'facesculpt.js', 'facesculpt.wasm', 'facesculpt.data'):
        for accept, encoding, suffix in (('gzip, deflate, br', 'br', '.br'),
                                         ('gzip', 'gzip', '.gz'), ('', None, '')):
            request = urllib.request.Request(f'{page}/{name}', headers={'Accept-Encoding': accept})
            with urllib.request.urlopen(request) as response:
                sent, body = response.headers.get('Content-Encoding'), response.read()
            if sent != encoding or body != (directory / (name + suffix)).read_bytes():
                sys.exit(f'web-test: {name} asked with Accept-Encoding {accept!r} came with '
                         f'Content-Encoding {sent}, not as {name + suffix}')
    print('web-test: the server sends the brotli, gzip or plain copy as the browser accepts')


def payload(web):
    """The bytes sent before the first frame: the page, its script and the files it fetches,
    brotli-compressed as the server sends them."""
    names = ('facesculpt.html', 'facesculpt-shell.js', 'facesculpt.js', 'facesculpt.wasm',
             'facesculpt.data')
    return sum((pathlib.Path(web) / (name + '.br')).stat().st_size for name in names)


def throttled_visit(tools, page):
    """A first visit on a phone's network and CPU: the loading bar counts up with a
    percentage; returns the ms to the first frame."""
    target, session = open_page(tools, 'about:blank', device=PHONE)
    tools.call('Network.enable', session)
    # A first visit: nothing from the browser's cache, nor from the service worker's.
    tools.call('Network.setCacheDisabled', session, cacheDisabled=True)
    tools.call('Network.setBypassServiceWorker', session, bypass=True)
    tools.call('Network.emulateNetworkConditions', session, offline=False,
               latency=THROTTLED_LATENCY_MS, downloadThroughput=THROTTLED_BYTES_PER_SECOND,
               uploadThroughput=THROTTLED_BYTES_PER_SECOND)
    tools.call('Emulation.setCPUThrottlingRate', session, rate=THROTTLED_CPU)
    tools.call('Page.navigate', session, url=page)
    deadline = time.monotonic() + START_TIMEOUT
    shown = set()
    while not (first_frame := evaluate(tools, session, 'window.facesculpt && facesculpt.firstFrameMs')):
        status = evaluate(tools, session, "(document.getElementById('status') || {}).textContent")
        if status:
            shown.add(status)
        if time.monotonic() > deadline:
            sys.exit('web-test: no first frame on the throttled phone')
        time.sleep(0.05)
    counted = sorted(int(text.split()[1]) for text in shown if text.startswith('Loading… '))
    if len([percent for percent in counted if 0 < percent < 100]) < 2:
        sys.exit(f'web-test: the loading bar showed {sorted(shown)}, no percentage counting up')
    tools.call('Target.closeTarget', targetId=target)
    print(f'web-test: while loading the bar showed {counted[0]} % to {counted[-1]} %')
    return first_frame


def offline_visit(tools, page, server):
    """Once a visit has let the service worker cache the build, the page starts with the
    server gone."""
    target, session = open_page(tools, page)
    deadline = time.monotonic() + START_TIMEOUT
    wait_for(tools, session, 'window.facesculpt && facesculpt.firstFrameMs',
             'no first frame before going offline', deadline)
    cached = tools.call('Runtime.evaluate', session, awaitPromise=True, returnByValue=True,
                        timeout=START_TIMEOUT * 1000, expression="""
        navigator.serviceWorker.ready.then(async () => {
            for (const name of await caches.keys()) {
                if (name.startsWith('facesculpt-')) {
                    return (await (await caches.open(name)).keys()).length;
                }
            }
            return 0;
        })""")['result'].get('value')
    tools.call('Target.closeTarget', targetId=target)
    if not cached:
        sys.exit('web-test: the service worker cached nothing')
    server.shutdown()
    server.server_close()
    target, session = open_page(tools, page)
    wait_for(tools, session, f'{FRAMES} >= 10 && Module._facesculpt_start_screen()',
             'with the server gone the page did not start from the service worker\'s cache',
             time.monotonic() + START_TIMEOUT)
    tools.call('Target.closeTarget', targetId=target)
    print(f'web-test: the service worker cached {cached} files; with the server gone the '
          'game starts')


def compare(what, web, desktop):
    if web != desktop:
        sys.exit(f'web-test: {what}: the browser printed\n  ' + '\n  '.join(web) +
                 '\nbut the desktop printed\n  ' + '\n  '.join(desktop))
    print(f'web-test: {what}: {len(web)} lines as on the desktop')


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--web', default='build/web', help='the built page')
    parser.add_argument('--desktop', default='build/release/bin/facesculpt')
    parser.add_argument('--seed', type=int, default=7)
    parser.add_argument('--levels', type=int, default=2)
    parser.add_argument('--screenshot', help='PNG of the first visit\'s last frame')
    parser.add_argument('--pictures', help='a folder for a PNG of the start screen on each shape')
    args = parser.parse_args()
    chromium = shutil.which('chromium') or sys.exit('web-test: no chromium (install-web-deps)')

    with (tempfile.TemporaryDirectory(prefix='facesculpt-web-test-') as scratch,
          concurrent.futures.ThreadPoolExecutor(max_workers=1) as desktop):
        scratch = pathlib.Path(scratch)
        prefs = scratch / 'desktop.prefs'
        screen = (WIDTH, HEIGHT)
        level_args = ('--levels', str(args.levels), '--seed', str(args.seed))
        # The desktop's runs, one after the other (the second reads the first's store), while
        # the browser plays.
        first_desktop = desktop.submit(desktop_lines, args.desktop, prefs, screen, *level_args)
        second_desktop = desktop.submit(desktop_lines, args.desktop, prefs, screen, *level_args)
        tour_desktop = desktop.submit(desktop_lines, args.desktop, scratch / 'tour.prefs',
                                      TOUR_SCREEN, '--scene', 'showcase')

        server = serve.make_server(args.web)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        page = f'http://127.0.0.1:{server.server_address[1]}/facesculpt.html'
        url = f'{page}?autoplay=1&levels={args.levels}&seed={args.seed}'
        tools = DevTools(chromium, scratch / 'profile')
        try:
            first, first_frame_ms, kept_store = visit(tools, url, args.screenshot,
                                                      lose_context=True)
            compare('first visit', first, first_desktop.result())
            second, _, unkept_store = visit(tools, url, pause=True, failing_storage=True)
            compare('second visit (stored progress)', second, second_desktop.result())
            if unkept_store == kept_store:
                sys.exit('web-test: the second visit saved nothing, so no copy could fail')
            phone_visit(tools, page, kept_store)
            tour, _, _ = visit(tools, f'{page}?scene=showcase&autoplay=1', screen=TOUR_SCREEN)
            compare('showcase tour', tour, tour_desktop.result())
            no_webgl2_visit(tools, page)
            shape_visits(tools, page, args.pictures)
            check_encodings(args.web, page.rsplit('/', 1)[0])
            throttled_ms = throttled_visit(tools, page)
            offline_visit(tools, page, server)
        finally:
            tools.close()
            server.shutdown()
            server.server_close()
    print(f'web-test: first frame {first_frame_ms:.0f} ms after the page was opened')
    print(f'web-test: before the first frame {payload(args.web) / 1e6:.2f} MB are sent '
          f'(brotli; goal at most {PAYLOAD_GOAL / 1e6:.1f} MB)')
    print(f'web-test: throttled to {THROTTLED_BYTES_PER_SECOND / 1e6:.1f} MB/s, '
          f'{THROTTLED_LATENCY_MS} ms and a {THROTTLED_CPU}x slower CPU, the first frame came '
          f'at {throttled_ms:.0f} ms (goal at most {FIRST_FRAME_GOAL_MS} ms)')
    levels = [json.loads(line)['level'] for line in second]
    print(f'web-test: passed; the second visit played levels {levels}')


if __name__ == '__main__':
    main()
