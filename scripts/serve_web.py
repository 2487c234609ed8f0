#!/usr/bin/env python3
"""Serves a folder (the built page, build-web/web) on 127.0.0.1."""
import argparse
import functools
import http.server


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}

    # Asked again each time, so that a rebuilt page never runs half old.
    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8000, help='0 picks a free port')
    parser.add_argument('--port-file', help='write the port here once serving')
    a = parser.parse_args()
    server = http.server.ThreadingHTTPServer(('127.0.0.1', a.port), functools.partial(Handler, directory=a.folder))
    port = server.server_address[1]
    if a.port_file:
        with open(a.port_file, 'w') as f:
            f.write(f'{port}\n')
    print(f'DOTSMITH at http://127.0.0.1:{port}/ (Ctrl-C ends)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
