// Serves the built page (build-web/) on this machine only.
//   node tests/web/serve.mjs [DIR] [PORT]     (scripts/web --serve)
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Resolves with the listening server; port 0 takes a free one.
export function serve(dir, port = 0) {
  const rootDir = resolve(dir);
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = normalize(join(rootDir, path.endsWith('/') ? path + 'index.html' : path));
    // Nothing outside the page's folder, whatever the address says.
    let size = -1;
    if (file.startsWith(rootDir + sep)) {
      try {
        const st = statSync(file);
        if (st.isFile()) size = st.size;
      } catch {}
    }
    if (size < 0) {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    res.writeHead(200, {
      'content-type': types[extname(file)] ?? 'application/octet-stream',
      'content-length': size,
      'cache-control': 'no-cache',
    });
    createReadStream(file).pipe(res);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => ok(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] ?? 'build-web';
  const server = await serve(dir, Number(process.argv[3] ?? 8080));
  console.log(`web: serving ${dir} on http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
