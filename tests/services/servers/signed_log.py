"""An HTTPS endpoint for the developer log, whose signatures botocore checks.

    signed_log.py FOLDER REGION ACCESS_KEY SECRET_KEY

Makes FOLDER/certificate.pem, prints its port, and adds the body of each well-signed PUT to FOLDER/accepted.
"""

import hashlib
import http.server
import ssl
import subprocess
import sys
from pathlib import Path

from botocore.auth import SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

folder = Path(sys.argv[1])
region, access_key, secret_key = sys.argv[2:]


def expected_authorization(path, headers, body):
    signer = SigV4Auth(Credentials(access_key, secret_key), "execute-api", region)
    request = AWSRequest("PUT", f"https://{headers['Host']}{path}", data=body,
                         headers={name: headers[name] for name in ("Content-Type", "X-Amz-Date")})
    request.context["timestamp"] = headers["X-Amz-Date"]
    signature = signer.signature(signer.string_to_sign(request, signer.canonical_request(request)), request)
    signed_headers = signer.signed_headers(signer.headers_to_sign(request))
    return f"AWS4-HMAC-SHA256 Credential={signer.scope(request)}, SignedHeaders={signed_headers}, Signature={signature}"


class Endpoint(http.server.BaseHTTPRequestHandler):
    def do_PUT(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        is_signed = (self.headers["Authorization"] == expected_authorization(self.path, self.headers, body)
                     and self.headers["x-amz-content-sha256"] == hashlib.sha256(body).hexdigest())
        with open(folder / ("accepted" if is_signed else "refused"), "ab") as file:
            file.write(body)
        self.send_response(200 if is_signed else 403)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *arguments):
        pass


subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                "-days", "1", "-subj", "/CN=loopback", "-addext", "subjectAltName=IP:127.0.0.1",
                "-keyout", folder / "key.pem", "-out", folder / "certificate.pem"], check=True, capture_output=True)
tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain(folder / "certificate.pem", folder / "key.pem")
server = http.server.HTTPServer(("127.0.0.1", 0), Endpoint)
server.socket = tls.wrap_socket(server.socket, server_side=True)
print(server.server_port, flush=True)
server.serve_forever()
