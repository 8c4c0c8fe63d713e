#!/usr/bin/env python3
"""Serves the web build (build/web) over HTTP: `make web-serve`, and the browser test.

A file that has a precompressed copy beside it (FILE.br, FILE.gz) is sent as that copy, with
its Content-Encoding, to a browser that accepts it: brotli before gzip. Prints the address to
open; with a HOST that all interfaces listen on (0.0.0.0), the addresses of this machine a
phone on the same network can reach.
"""
import argparse
import email.utils
import functools
import http.server
import os
import re
import socket
import subprocess
import sys

# Content-Encoding, by the suffix of the precompressed copy, in the order they are preferred.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted(header, encoding):
    """Whether an Accept-Encoding header takes `encoding` (not with q=0)."""
    for part in header.split(','):
        name, _, params = part.strip().partition(';')
        if name.strip().lower() in (encoding, '*'):
            quality = re.search(r'q\s*=\s*([0-9.]+)', params)
            return not quality or float(quality.group(1)) > 0
    return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.data': 'application/octet-stream', '.json': 'application/json',
                      '.webmanifest': 'application/manifest+json'}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path):
            header = self.headers.get('Accept-Encoding', '')
            for encoding, suffix in ENCODINGS:
                if accepted(header, encoding) and os.path.isfile(path + suffix):
                    return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        file = open(encoded, 'rb')
        stat = os.fstat(file.fileno())
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Last-Modified', email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.end_headers()
        return file

    def end_headers(self):
        # A rebuilt game is fetched again, not taken from the browser's cache; the same address
        # answers differently by Accept-Encoding.
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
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
