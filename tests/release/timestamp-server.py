"""A throwaway RFC 3161 timestamp server on the loopback address, for the signing test.

Usage: timestamp-server.py CONFIG PORT_FILE. Answers each POSTed timestamp query with
`openssl ts -reply -config CONFIG`, writes the port it listens on into PORT_FILE once it listens,
and serves until it is killed.
"""
import http.server
import os
import subprocess
import sys

config, port_file = sys.argv[1], sys.argv[2]


class TimestampHandler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        reply = subprocess.run(
            ["openssl", "ts", "-reply", "-config", config, "-queryfile", "/dev/stdin", "-out", "/dev/stdout"],
            input=query, capture_output=True, check=True).stdout
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), TimestampHandler)
with open(port_file + ".new", "w") as f:
    f.write(str(server.server_port))
# Renamed into place, so the waiting test never reads a half-written port.
os.rename(port_file + ".new", port_file)
server.serve_forever()
