#!/usr/bin/env python3
"""Serves a built web page as a static host does: the precompressed .br or
.gz copy when the browser takes it (Content-Encoding), the page's types,
revalidation on every load (Last-Modified) so that a new build is seen at
once and an unchanged file is not sent again.
Usage: web_serve.py DIR PORT"""
import email.utils
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.woff2': 'font/woff2',
    '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
}


class Handler(http.server.BaseHTTPRequestHandler):
    root = '.'

    def do_HEAD(self):
        self.send(body=False)

    def do_GET(self):
        self.send(body=True)

    def send(self, body):
        name = self.path.split('?', 1)[0].split('#', 1)[0].lstrip('/') or 'index.html'
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return
        accepted = {e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')}
        encoding, served = None, path
        for enc, ext in (('br', '.br'), ('gzip', '.gz')):
            if enc in accepted and os.path.isfile(path + ext):
                encoding, served = enc, path + ext
                break
        modified = email.utils.formatdate(int(os.stat(served).st_mtime), usegmt=True)
        if self.headers.get('If-Modified-Since') == modified:
            self.send_response(304)
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return
        with open(served, 'rb') as f:
            data = f.read()
        self.send_response(200)
        self.send_header('Last-Modified', modified)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        self.send_header('Content-Length', str(len(data)))
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    Handler.root = os.path.realpath(sys.argv[1])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[2])), Handler)
    print(f'serving on http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
