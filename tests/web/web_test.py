#!/usr/bin/env python3
"""The web build in headless Chromium (software WebGL 2), against the desktop's headless run.

Serves build/web on 127.0.0.1, opens facesculpt.html?autoplay=1&levels=N&seed=S on a 720x1280
screen (the headless host's) and reads the built-in player's level lines from the page: they
must be the lines the desktop prints with the same seed. Then it opens the page again in the
same browser profile: the stored progress must carry over, so the second visit plays on from
where the first stopped (level 3 after two levels), again as the desktop does with its store;
on the way the page is hidden for a second, which must pause the game and change no line.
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
VISIT_TIMEOUT = 600  # seconds; software WebGL on a busy machine is slow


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


def desktop_lines(executable, levels, seed, prefs):
    run = subprocess.run([executable, '--headless', '--autoplay', '--levels', str(levels),
                          '--seed', str(seed), '--prefs', str(prefs)],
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


def check_pause(tools, session, deadline):
    """Once the game runs: no frame steps while the page is hidden, and it goes on after."""
    frames = 'window.Module && Module._facesculpt_frames ? Module._facesculpt_frames() : 0'
    while evaluate(tools, session, frames) < 30:
        if time.monotonic() > deadline:
            sys.exit('web-test: the game did not start')
        time.sleep(0.1)
    set_hidden(tools, session, True)
    hidden_at = evaluate(tools, session, frames)
    time.sleep(1.0)
    stepped = evaluate(tools, session, frames) - hidden_at
    set_hidden(tools, session, False)
    if stepped > 0:
        sys.exit(f'web-test: the hidden page stepped {stepped:.0f} frames')
    while evaluate(tools, session, frames) <= hidden_at:
        if time.monotonic() > deadline:
            sys.exit('web-test: the game did not go on once the page was shown again')
        time.sleep(0.1)
    print('web-test: a hidden page pauses the game, and it goes on when shown')


def visit(tools, url, screenshot=None, pause=False):
    """Plays the page to its end; returns (level lines, ms to the first frame). With `pause`,
    hides the page for a while once the game runs."""
    target = tools.call('Target.createTarget', url='about:blank')['targetId']
    session = tools.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
    tools.call('Emulation.setDeviceMetricsOverride', session, width=WIDTH, height=HEIGHT,
               deviceScaleFactor=1, mobile=False)
    tools.call('Page.navigate', session, url=url)
    probe = ('JSON.stringify(window.facesculpt && Object.assign({}, window.facesculpt, '
             '{idle: !!(window.Module && Module.facesculptStoreIdle && '
             'Module.facesculptStoreIdle())}))')
    deadline = time.monotonic() + VISIT_TIMEOUT
    if pause:
        check_pause(tools, session, deadline)
    state = None
    while time.monotonic() < deadline:
        value = evaluate(tools, session, probe)
        state = json.loads(value) if value else None
        if state and state['exitCode'] is not None and state['idle']:
            break
        time.sleep(0.25)
    else:
        sys.exit(f'web-test: {url} did not finish in {VISIT_TIMEOUT} s; last state: {state}')
    if state['exitCode'] != 0:
        sys.exit(f'web-test: the page ended with code {state["exitCode"]}: {state["lines"]}')
    if screenshot:
        shot = tools.call('Page.captureScreenshot', session, format='png')
        pathlib.Path(screenshot).write_bytes(base64.b64decode(shot['data']))
    tools.call('Target.closeTarget', targetId=target)
    return state['lines'], state['firstFrameMs']


def compare(what, web, desktop):
    if web != desktop:
        sys.exit(f'web-test: {what}: the browser printed\n  ' + '\n  '.join(web) +
                 '\nbut the desktop printed\n  ' + '\n  '.join(desktop))
    print(f'web-test: {what}: {len(web)} level lines as on the desktop')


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
        first_desktop = desktop_lines(args.desktop, args.levels, args.seed, prefs)
        second_desktop = desktop_lines(args.desktop, args.levels, args.seed, prefs)

        server = serve.make_server(args.web)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = (f'http://127.0.0.1:{server.server_address[1]}/facesculpt.html'
               f'?autoplay=1&levels={args.levels}&seed={args.seed}')
        tools = DevTools(chromium, scratch / 'profile')
        try:
            first, first_frame_ms = visit(tools, url, args.screenshot)
            compare('first visit', first, first_desktop)
            second, _ = visit(tools, url, pause=True)
            compare('second visit (stored progress)', second, second_desktop)
        finally:
            tools.close()
            server.shutdown()
    print(f'web-test: first frame {first_frame_ms:.0f} ms after the page was opened')
    levels = [json.loads(line)['level'] for line in second]
    print(f'web-test: passed; the second visit played levels {levels}')


if __name__ == '__main__':
    main()
