#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1: python3 scripts/webserver.py [FOLDER] [PORT].

Plain static files with the types the page needs (WebAssembly is compiled while it downloads only when
served as application/wasm); the address stays on this machine. scripts/test-web uses the same handler.
"""
import functools
import http.server
import pathlib
import sys


class BuildHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.data': 'application/octet-stream', '.js': 'text/javascript'}


class QuietBuildHandler(BuildHandler):
    def log_message(self, *args):
        pass


def make_server(folder, port, handler=BuildHandler):
    return http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(handler, directory=str(folder)))


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not (folder / 'index.html').is_file():
        sys.exit(f'webserver: {folder}/index.html is missing (make web)')
    server = make_server(folder, port)
    print(f'Quillmoor in the browser: http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
