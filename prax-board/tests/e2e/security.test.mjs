// The running application behind its loopback server: requests without the launch token, with a
// wrong one, from a foreign Host or Origin, and malformed or oversized page messages are refused
// or ignored, and the application keeps working afterwards.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { TIMEOUT_MS, openApp, openBrowser, startApp } from "../../../shell/desktop/e2e/harness.mjs";

const scratch = mkdtempSync(join(tmpdir(), "praxboard-security-"));
let app;
let browser;
before(async () => {
  app = await startApp([`--folder=${scratch}`]);
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
  const status = await app?.stop();
  rmSync(scratch, { recursive: true, force: true });
  assert.equal(status.code, 0);
});

// One raw request; resolves with the status (101 for an accepted WebSocket upgrade).
function request({ path, headers = {}, host }) {
  return new Promise((resolve, reject) => {
    const req = http.request({
      host: "127.0.0.1",
      port: app.port,
      path,
      setHost: false,
      headers: { Host: host ?? `127.0.0.1:${app.port}`, ...headers },
      timeout: TIMEOUT_MS,
    });
    req.on("response", (res) => {
      res.resume();
      res.on("end", () => resolve(res.statusCode));
    });
    req.on("upgrade", (res, socket) => {
      socket.destroy();
      resolve(101);
    });
    req.on("timeout", () => req.destroy(new Error("timed out")));
    req.on("error", reject);
    req.end();
  });
}

const cookie = (token = app.token) => ({ Cookie: `shell_token_${app.port}=${token}` });
const socket = (origin) => ({
  Connection: "Upgrade",
  Upgrade: "websocket",
  "Sec-WebSocket-Version": "13",
  "Sec-WebSocket-Key": "dGhlIHNhbXBsZSBub25jZQ==",
  ...(origin ? { Origin: origin } : {}),
});

test("requests without the token, with a wrong one or from elsewhere are refused", async () => {
  const wrong = "0".repeat(64);
  const cases = [
    ["page without the token", { path: "/practice" }],
    ["page with a wrong token", { path: "/practice", headers: cookie(wrong) }],
    ["launch with a wrong token", { path: `/_shell/launch?token=${wrong}` }],
    ["WebSocket without the token", { path: "/_shell/socket", headers: socket(app.origin) }],
    ["foreign Host", { path: "/", host: `evil.example:${app.port}`, headers: cookie() }],
    ["foreign Origin on the page", { path: "/", headers: { ...cookie(), Origin: "http://evil.example" } }],
    ["WebSocket from a foreign Origin", { path: "/_shell/socket", headers: { ...cookie(), ...socket("http://evil.example") } }],
  ];
  for (const [name, req] of cases) {
    assert.equal(await request(req), 403, name);
  }
  // The same requests with the token, the right Host and Origin pass.
  assert.equal(await request({ path: "/practice", headers: cookie() }), 200);
  assert.equal(await request({ path: "/_shell/socket?path=%2F", headers: { ...cookie(), ...socket(app.origin) } }), 101);
});

test("malformed and oversized page messages are ignored and the application keeps working", async () => {
  const page = await openApp(browser, app);
  const closeCode = await page.evaluate(async () => {
    const ws = new WebSocket(`ws://${location.host}/_shell/socket?path=%2F`);
    await new Promise((resolve) => { ws.onopen = resolve; });
    for (const junk of ["", "not json", "[]", "{\"type\":\"event\",\"id\":5}",
                        "{\"type\":\"event\",\"id\":\"h999999\",\"data\":{}}",
                        "{\"type\":\"navigate\",\"path\":\"x\"}"]) {
      ws.send(junk);
    }
    ws.send(new Uint8Array([1, 2, 3]));
    ws.send("x".repeat(2 * 1024 * 1024));
    return new Promise((resolve) => { ws.onclose = (event) => resolve(event.code); });
  });
  assert.ok([1006, 1009].includes(closeCode), `close code ${closeCode}`);
  // The page's own connection still drives the application: open the library and practise.
  await page.click("a:text-is('Practice')");
  await page.waitForSelector("text=Welcome to Praxboard!");
  await page.click("button:text-is('Select folder')");
  await page.waitForSelector("button:text-is('Next exercise')");
  assert.deepEqual(page.errors, []);
  await page.close();
});
