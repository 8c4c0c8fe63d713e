#!/usr/bin/env python3
"""The web build in headless Chromium (software WebGL 2), against the desktop's headless run.

Serves build/web on 127.0.0.1, opens facesculpt.html?autoplay=1&levels=N&seed=S on a 720x1280
screen (the headless host's) and reads the built-in player's level lines from the page: they
must be the lines the desktop prints with the same seed. Then it opens the page again in the
same browser profile: the stored progress must carry over, so the second visit plays on from
where the first stopped (level 3 after two levels), again as the desktop does with its store;
on the way the page is hidden for a second, which must pause the game and change no line.
During the second visit every copy of the store into IndexedDB fails, as on a full disk: the
save-failure banner must show, and a third visit must read the store the first visit left.
That visit is on an emulated phone (touch, device pixel ratio 2): the canvas must have two
pixels per CSS pixel, and a tap must start the level as a press does. Last, ?scene=showcase
plays the showcase's scripted tour: its checkpoint lines must be the desktop's.
Chromium is driven over its DevTools pipe (--remote-debugging-pipe); Python's standard library
only. Prints the load time to the first frame; --screenshot keeps the win screen of the first
visit.
"""
import argparse
import base64
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'web'))
import serve  # noqa: E402

WIDTH, HEIGHT = 720, 1280
PHONE_WIDTH, PHONE_HEIGHT, PHONE_PIXEL_RATIO = 390, 844, 2  # CSS pixels
VISIT_TIMEOUT = 600  # seconds; software WebGL on a busy machine is slow
START_TIMEOUT = 120  # seconds for a page to draw frames, or to react to a tap
FRAMES = '(window.Module && Module._facesculpt_frames ? Module._facesculpt_frames() : 0)'
STORE = "FS.readFile('/persist/facesculpt.prefs', {encoding: 'utf8'})"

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


def desktop_lines(executable, prefs, *args):
    run = subprocess.run([executable, '--headless', '--autoplay', '--prefs', str(prefs), *args],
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


def open_page(tools, url, phone=False, failing_storage=False):
    """A new tab on `url`, on the headless host's screen or on a phone; returns (target,
    session)."""
    target = tools.call('Target.createTarget', url='about:blank')['targetId']
    session = tools.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
    if phone:
        tools.call('Emulation.setDeviceMetricsOverride', session, width=PHONE_WIDTH,
                   height=PHONE_HEIGHT, deviceScaleFactor=PHONE_PIXEL_RATIO, mobile=True)
        tools.call('Emulation.setTouchEmulationEnabled', session, enabled=True, maxTouchPoints=5)
    else:
        tools.call('Emulation.setDeviceMetricsOverride', session, width=WIDTH, height=HEIGHT,
                   deviceScaleFactor=1, mobile=False)
    if failing_storage:
        tools.call('Page.enable', session)
        tools.call('Page.addScriptToEvaluateOnNewDocument', session, source=FAILING_STORAGE)
    tools.call('Page.navigate', session, url=url)
    return target, session


def visit(tools, url, screenshot=None, pause=False, failing_storage=False):
    """Plays the page to its end; returns (level lines, ms to the first frame, the store's file
    at the end). With `pause`, hides the page for a while once the game runs. With
    `failing_storage`, every copy into IndexedDB fails: the save-failure banner must show."""
    target, session = open_page(tools, url, failing_storage=failing_storage)
    probe = ('JSON.stringify(window.facesculpt && Object.assign({}, window.facesculpt, '
             '{idle: !!(window.Module && Module.facesculptStoreIdle && '
             'Module.facesculptStoreIdle()), '
             'banner: !!(window.Module && Module._facesculpt_save_banner && '
             'Module._facesculpt_save_banner())}))')
    deadline = time.monotonic() + VISIT_TIMEOUT
    if pause:
        check_pause(tools, session, deadline)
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
    store = evaluate(tools, session, STORE)
    tools.call('Target.closeTarget', targetId=target)
    return state['lines'], state['firstFrameMs'], store


def tap(tools, session, x, y):
    tools.call('Input.dispatchTouchEvent', session, type='touchStart',
               touchPoints=[{'x': x, 'y': y, 'id': 0}])
    tools.call('Input.dispatchTouchEvent', session, type='touchEnd', touchPoints=[])


def phone_visit(tools, url, last_good_store):
    """On a phone: the store read is the last good copy, the canvas has device pixels, and a
    tap on the start screen starts the level."""
    target, session = open_page(tools, url, phone=True)
    deadline = time.monotonic() + START_TIMEOUT
    wait_for(tools, session, f'{FRAMES} >= 10 && Module._facesculpt_start_screen()',
             'the start screen did not show on the phone', deadline)
    store = evaluate(tools, session, STORE)
    if store != last_good_store:
        sys.exit('web-test: after failed copies a reload read\n' + store +
                 '\nnot the last store kept\n' + last_good_store)
    print('web-test: after failed copies a reload reads the last store kept')
    canvas = json.loads(evaluate(tools, session, """JSON.stringify((() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return {width: canvas.width, height: canvas.height, css: [box.width, box.height]};
    })())"""))
    expected = [round(side * PHONE_PIXEL_RATIO) for side in canvas['css']]
    if [canvas['width'], canvas['height']] != expected:
        sys.exit(f'web-test: the canvas is {canvas["width"]} x {canvas["height"]} pixels on '
                 f'{canvas["css"]} CSS pixels at pixel ratio {PHONE_PIXEL_RATIO}')
    tap(tools, session, PHONE_WIDTH / 2, PHONE_HEIGHT * 0.6)
    wait_for(tools, session, '!Module._facesculpt_start_screen()',
             'a tap on the phone did not start the level', time.monotonic() + START_TIMEOUT)
    print(f'web-test: on a phone the canvas is {canvas["width"]} x {canvas["height"]} pixels, '
          'and a tap starts the level')
    tools.call('Target.closeTarget', targetId=target)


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
    args = parser.parse_args()
    chromium = shutil.which('chromium') or sys.exit('web-test: no chromium (install-web-deps)')

    with tempfile.TemporaryDirectory(prefix='facesculpt-web-test-') as scratch:
        scratch = pathlib.Path(scratch)
        prefs = scratch / 'desktop.prefs'
        level_args = ('--levels', str(args.levels), '--seed', str(args.seed))
        first_desktop = desktop_lines(args.desktop, prefs, *level_args)
        second_desktop = desktop_lines(args.desktop, prefs, *level_args)
        tour_desktop = desktop_lines(args.desktop, scratch / 'tour.prefs', '--scene', 'showcase')

        server = serve.make_server(args.web)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        page = f'http://127.0.0.1:{server.server_address[1]}/facesculpt.html'
        url = f'{page}?autoplay=1&levels={args.levels}&seed={args.seed}'
        tools = DevTools(chromium, scratch / 'profile')
        try:
            first, first_frame_ms, kept_store = visit(tools, url, args.screenshot)
            compare('first visit', first, first_desktop)
            second, _, unkept_store = visit(tools, url, pause=True, failing_storage=True)
            compare('second visit (stored progress)', second, second_desktop)
            if unkept_store == kept_store:
                sys.exit('web-test: the second visit saved nothing, so no copy could fail')
            phone_visit(tools, page, kept_store)
            tour, _, _ = visit(tools, f'{page}?scene=showcase&autoplay=1')
            compare('showcase tour', tour, tour_desktop)
        finally:
            tools.close()
            server.shutdown()
    print(f'web-test: first frame {first_frame_ms:.0f} ms after the page was opened')
    levels = [json.loads(line)['level'] for line in second]
    print(f'web-test: passed; the second visit played levels {levels}')


if __name__ == '__main__':
    main()
