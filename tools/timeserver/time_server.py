#!/usr/bin/env python3
"""A local HTTPS time service for playing the daily reward by hand.

It answers GET /timestamp.php with the current Unix time in decimal seconds (nothing else) and every other
path with 404. It listens on 127.0.0.1 only, with a self-signed certificate for 127.0.0.1 made at start
(by the openssl command) in --cert-dir. The game trusts it through OpenSSL's SSL_CERT_FILE:

    python3 tools/timeserver/time_server.py --offset-days 1 &
    SSL_CERT_FILE=/tmp/quillmoor-time/cert.pem build/quillmoor --time-endpoint https://127.0.0.1:8443

--offset-days N answers the time N days ahead (restart it with N + 1 to see the next day's reward and the
streak grow), --at SECONDS always answers that time. --port 0 picks a free port; the first line printed
names the URL either way.
"""
import argparse
import http.server
import pathlib
import ssl
import subprocess
import sys
import time


def make_certificate(folder: pathlib.Path) -> tuple[pathlib.Path, pathlib.Path]:
    folder.mkdir(parents=True, exist_ok=True)
    cert, key = folder / "cert.pem", folder / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                    "-nodes", "-days", "30", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-addext", "basicConstraints=critical,CA:TRUE", "-keyout", str(key), "-out", str(cert)],
                   check=True, capture_output=True)
    return cert, key


def handler_for(now):
    class TimeHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if self.path != "/timestamp.php":
                self.send_error(404)
                return
            body = str(now()).encode("ascii")
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *args):
            sys.stderr.write("time server: %s\n" % (format % args))

    return TimeHandler


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8443)
    parser.add_argument("--cert-dir", type=pathlib.Path, default=pathlib.Path("/tmp/quillmoor-time"))
    parser.add_argument("--offset-days", type=float, default=0.0, help="answer the time this many days ahead")
    parser.add_argument("--at", type=int, help="always answer this Unix time")
    args = parser.parse_args()

    def now() -> int:
        if args.at is not None:
            return args.at
        return int(time.time() + args.offset_days * 86400)

    cert, key = make_certificate(args.cert_dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler_for(now))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    port = server.server_address[1]
    print(f"https://127.0.0.1:{port}/timestamp.php certificate {cert}", flush=True)
    print(f"play: SSL_CERT_FILE={cert} build/quillmoor --time-endpoint https://127.0.0.1:{port}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
