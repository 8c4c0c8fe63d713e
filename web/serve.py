#!/usr/bin/env python3
"""Serves the web build (build/web) over HTTP: `make web-serve`, and the browser test.

Prints the address to open; with a HOST that all interfaces listen on (0.0.0.0), the
addresses of this machine a phone on the same network can reach.
"""
import argparse
import functools
import http.server
import socket
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.data': 'application/octet-stream'}

    def end_headers(self):
        # A rebuilt game is fetched again, not taken from the browser's cache.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def make_server(directory, host='127.0.0.1', port=0):
    """A threading server of `directory`; port 0 picks a free one."""
    handler = functools.partial(Handler, directory=directory)
    return http.server.ThreadingHTTPServer((host, port), handler)


def addresses(host):
    if host not in ('0.0.0.0', ''):
        return [host]
    try:
        found = subprocess.run(['hostname', '-I'], capture_output=True, text=True).stdout.split()
    except OSError:
        found = []
    return [a for a in found if ':' not in a] or [socket.gethostname()]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('directory')
    parser.add_argument('--host', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8080)
    args = parser.parse_args()
    try:
        server = make_server(args.directory, args.host, args.port)
    except OSError as error:
        sys.exit(f'web-serve: cannot listen on {args.host}:{args.port}: {error}')
    port = server.server_address[1]
    for address in addresses(args.host):
        print(f'web-serve: open http://{address}:{port}/facesculpt.html', flush=True)
    print('web-serve: Ctrl+C stops', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
