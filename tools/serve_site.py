#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1, as a static host would.

    python3 tools/serve_site.py build-web/site [--port 8000]

A browser that accepts brotli or gzip gets the .br or .gz copy the build
made beside a file, with Content-Encoding and Vary; every file goes with its
own type (application/wasm for the game, the manifest's) and is checked
again at each load, so a new build is seen at once. Only files inside the
site's folder are served. --port 0 takes a free port; the first line on
stdout tells where the site is.
"""

import argparse
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# The codings the build makes, the better first.
CODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """The codings an Accept-Encoding header takes (a q of 0 refuses)."""
    taken = set()
    refused = set()
    for part in (header or "").split(","):
        fields = part.strip().split(";")
        coding = fields[0].strip().lower()
        if not coding:
            continue
        q = 1.0
        for field in fields[1:]:
            name, _, value = field.strip().partition("=")
            if name.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        (taken if q > 0 else refused).add(coding)
    if "*" in taken:
        taken |= {coding for coding, _ in CODINGS} - refused
    return taken


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "drawpoker-site"
    root = ""
    # The headers and the body go out as two writes: with Nagle's wait the
    # body of a small file sat until the browser's delayed ACK, 40 ms.
    disable_nagle_algorithm = True

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def file_asked(self):
        """The file the path names inside the site, or None."""
        path = urllib.parse.urlsplit(self.path).path
        name = urllib.parse.unquote(path)
        if "\0" in name or not name.startswith("/"):
            return None
        if name.endswith("/"):
            name += "index.html"
        file = os.path.realpath(os.path.join(self.root, name.lstrip("/")))
        if not file.startswith(self.root + os.sep):
            return None
        return file

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def answer(self, send_body):
        file = self.file_asked()
        if file is None:
            self.send_error(403)
            return
        if os.path.isdir(file):
            self.send_response(301)
            self.send_header("Location", urllib.parse.urlsplit(self.path).path + "/")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if not os.path.isfile(file):
            self.send_error(404)
            return
        coding = None
        sent = file
        taken = accepted_codings(self.headers.get("Accept-Encoding"))
        for name, suffix in CODINGS:
            if name in taken and os.path.isfile(file + suffix):
                coding, sent = name, file + suffix
                break
        stat = os.stat(sent)
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + coding if coding else "")
        unchanged = self.headers.get("If-None-Match") == tag
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        if coding:
            self.send_header("Content-Encoding", coding)
        if unchanged:
            self.end_headers()
            return
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if send_body:
            with open(sent, "rb") as source:
                while True:
                    block = source.read(65536)
                    if not block:
                        break
                    self.wfile.write(block)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        """A browser that went away mid-answer (a closed tab) is no fault."""
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serves the built drawpoker site on 127.0.0.1.")
    parser.add_argument("site", help="the site's folder (build-web/site)")
    parser.add_argument("--port", type=int, default=int(os.environ.get("PORT") or 8000),
                        help="the port (default $PORT or 8000; 0 takes a free one)")
    options = parser.parse_args()
    root = os.path.realpath(options.site)
    if not os.path.isfile(os.path.join(root, "index.html")):
        sys.exit(f"serve_site: no index.html in {options.site}: build the site with make web")
    SiteHandler.root = root
    try:
        server = SiteServer(("127.0.0.1", options.port), SiteHandler)
    except OSError as error:
        sys.exit(f"serve_site: cannot listen on 127.0.0.1:{options.port}: {error.strerror}")
    print(f"drawpoker is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops the server)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
