#!/usr/bin/env python3
"""Serves the browser build (build/web/) on this machine: only the page's own files, with the
types browsers want for them (application/wasm streams the game while it downloads)."""
import argparse
import functools
import http.server
import os
import sys

SITE_FILES = {
    "/": "index.html",
    "/index.html": "index.html",
    "/index.js": "index.js",
    "/index.wasm": "index.wasm",
    "/index.data": "index.data",
    "/icon.svg": "icon.svg",
}
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".svg": "image/svg+xml"}


class SiteHandler(http.server.BaseHTTPRequestHandler):
    def __init__(self, *args, site, quiet, **kwargs):
        self.site = site
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def do_GET(self):
        self.send_file(head_only=False)

    def do_HEAD(self):
        self.send_file(head_only=True)

    def send_file(self, head_only):
        name = SITE_FILES.get(self.path.split("?", 1)[0])
        path = os.path.join(self.site, name) if name else None
        if not path or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[os.path.splitext(name)[1]])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")  # a rebuild shows on the next reload
        self.end_headers()
        if not head_only:
            self.wfile.write(body)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def make_server(site, host="127.0.0.1", port=0, quiet=False):
    handler = functools.partial(SiteHandler, site=os.path.abspath(site), quiet=quiet)
    return http.server.ThreadingHTTPServer((host, port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site", help="the folder holding index.html (build/web)")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    server = make_server(args.site, args.host, args.port)
    print(f"Tally Town: http://{args.host}:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
