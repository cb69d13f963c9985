#!/usr/bin/python3
"""An FTP server on loopback for the publishing tests:
ftp_server.py PORT USER PASSWORD FOLDER [CERTIFICATE KEY]; with a certificate and its key it
speaks FTPS (AUTH TLS), TLS required on the control and the data connections."""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class EarlyHandshakeDataHandler(TLS_DTPHandler):
    """A data connection that takes the TLS handshake before the transfer command, as curl
    makes it; pyftpdlib's own closes such a connection as one the client dropped."""

    def readable(self):
        if self._ssl_requested and not self.receive and not self._initialized:
            return not self._ssl_established
        return super().readable()


def main():
    port, user, password, folder = sys.argv[1:5]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm="elradfmwMT")
    handler = FTPHandler
    if len(sys.argv) > 6:
        handler = TLS_FTPHandler
        handler.dtp_handler = EarlyHandshakeDataHandler
        handler.certfile, handler.keyfile = sys.argv[5:7]
        handler.tls_control_required = True
        handler.tls_data_required = True
    handler.authorizer = authorizer
    handler.passive_ports = range(40000, 45000)
    FTPServer(("127.0.0.1", int(port)), handler).serve_forever()


if __name__ == "__main__":
    main()
