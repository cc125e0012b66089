"""tools/serve_site.py on its own, no browser: what it refuses and which copy it sends.

    python3 -m unittest tests/web/serve_site_test.py
"""

import gzip
import http.client
import http.server
import importlib.util
import os
import pathlib
import socket
import tempfile
import threading
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "tools" / "serve_site.py"


def load_server():
    found = importlib.util.spec_from_file_location("serve_site", SCRIPT)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class ServedSite(unittest.TestCase):
    """A small site, a secret folder beside it whose name starts like the
    site's, and the server on a free port of 127.0.0.1."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        top = pathlib.Path(cls.folder.name)
        site = top / "site"
        site.mkdir()
        (site / "index.html").write_text("<!doctype html><title>site</title>")
        (site / "game.js").write_text("const game = 1;\n" * 50)
        (site / "game.js.gz").write_bytes(gzip.compress((site / "game.js").read_bytes()))
        (site / "game.js.br").write_bytes(b"not really brotli, but told apart by its bytes")
        secret = top / "site-secret"
        secret.mkdir()
        (secret / "key.txt").write_text("not for the web")
        serve_site = load_server()
        serve_site.SiteHandler.root = os.path.realpath(site)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), serve_site.SiteHandler)
        cls.server.daemon_threads = True
        cls.port = cls.server.server_address[1]
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def ask(self, path, headers=None, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.putrequest(method, path, skip_accept_encoding=True)
            for name, value in (headers or {}).items():
                connection.putheader(name, value)
            connection.endheaders()
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    # A raw request line, as a client that sends anything may: the answer's
    # status line, or None where the server drops the connection.
    def raw_status(self, request_line):
        with socket.create_connection(("127.0.0.1", self.port), timeout=10) as client:
            client.sendall(request_line + b"\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
            answer = b""
            while True:
                part = client.recv(4096)
                if not part:
                    break
                answer += part
        return answer.split(b"\r\n", 1)[0] if answer else None

    def test_a_folder_beside_the_site_whose_name_starts_like_it_is_refused(self):
        for path in ("/../site-secret/key.txt", "/%2e%2e/site-secret/key.txt",
                     "/..%2fsite-secret%2fkey.txt"):
            status, _, body = self.ask(path)
            self.assertEqual(status, 403, path)
            self.assertNotIn(b"not for the web", body, path)
        self.assertEqual(self.ask("/index.html")[0], 200)

    def test_a_nul_in_the_path_is_refused_not_dropped(self):
        for line in (b"GET /index.html%00.js HTTP/1.1", b"GET /index\x00.html HTTP/1.1"):
            status = self.raw_status(line)
            self.assertIsNotNone(status, f"{line!r}: the connection was dropped")
            self.assertRegex(status, rb"^HTTP/1\.[01] (400|403) ", line)

    def test_the_coding_sent_is_one_the_browser_takes(self):
        plain = (pathlib.Path(self.folder.name) / "site" / "game.js").read_bytes()
        cases = [
            # Accept-Encoding, the coding sent
            ("br;q=0, *", "gzip"),
            ("*", "br"),
            ("gzip;q=0, *", "br"),
            ("br;q=0, gzip;q=0, *", None),
            ("*;q=0", None),
            ("gzip, br", "br"),
            ("identity", None),
        ]
        for accepts, coding in cases:
            status, headers, body = self.ask("/game.js", {"Accept-Encoding": accepts})
            self.assertEqual(status, 200, accepts)
            self.assertEqual(headers.get("Content-Encoding"), coding, accepts)
            self.assertEqual(headers.get("Vary"), "Accept-Encoding", accepts)
            if coding == "gzip":
                self.assertEqual(gzip.decompress(body), plain, accepts)
            elif coding is None:
                self.assertEqual(body, plain, accepts)


if __name__ == "__main__":
    unittest.main()
