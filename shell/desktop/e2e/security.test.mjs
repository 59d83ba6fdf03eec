// The loopback server's guards: token, Host, Origin, loopback-only binding, and pages that send
// what is not a message.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import net from "node:net";
import { networkInterfaces } from "node:os";
import { TIMEOUT_MS, openApp, openBrowser, servedAssetName, startApp } from "./harness.mjs";

let app;
before(async () => {
  app = await startApp();
});
after(async () => {
  const status = await app?.stop();
  assert.equal(status.code, 0);
});

// One raw request; resolves with the status (101 for an accepted WebSocket upgrade).
function request({ path, headers = {}, method = "GET", host, body }) {
  return new Promise((resolve, reject) => {
    const hostHeader = host ?? `127.0.0.1:${app.port}`;
    const req = http.request({
      host: "127.0.0.1",
      port: app.port,
      path,
      method,
      setHost: false,
      headers: hostHeader ? { Host: hostHeader, ...headers } : headers,
      timeout: TIMEOUT_MS,
    });
    req.on("response", (res) => {
      res.resume();
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers }));
    });
    req.on("upgrade", (res, socket) => {
      socket.destroy();
      resolve({ status: 101, headers: res.headers });
    });
    req.on("timeout", () => req.destroy(new Error("timed out")));
    req.on("error", reject);
    req.end(body);
  });
}

const cookie = () => ({ Cookie: `shell_token_${app.port}=${app.token}` });
const upgrade = {
  Connection: "Upgrade",
  Upgrade: "websocket",
  "Sec-WebSocket-Version": "13",
  "Sec-WebSocket-Key": "dGhlIHNhbXBsZSBub25jZQ==",
};

describe("the token", () => {
  test("the launch URL stores the token in an HttpOnly, SameSite=Strict cookie", async () => {
    const res = await request({ path: `/_shell/launch?token=${app.token}` });
    assert.equal(res.status, 303);
    assert.equal(res.headers.location, "/");
    assert.deepEqual(res.headers["set-cookie"], [
      `shell_token_${app.port}=${app.token}; Path=/; HttpOnly; SameSite=Strict`,
    ]);
    assert.match(app.token, /^[0-9a-f]{64}$/);
  });

  test("another launch draws another token", async () => {
    const other = await startApp();
    try {
      assert.notEqual(other.token, app.token);
    } finally {
      await other.stop();
    }
  });

  const wrong = "0".repeat(64);
  // Built when they run: the port and the token are known only then.
  const cases = [
    ["launch without a token", () => ({ path: "/_shell/launch" })],
    ["launch with a wrong token", () => ({ path: `/_shell/launch?token=${wrong}` })],
    ["launch with a prefix of the token", () => ({ path: `/_shell/launch?token=${app.token.slice(0, 63)}` })],
    ["page without the cookie", () => ({ path: "/" })],
    ["page with a wrong token in the cookie",
     () => ({ path: "/", headers: { Cookie: `shell_token_${app.port}=${wrong}` } })],
    ["asset without the cookie", () => ({ path: `/assets/${servedAssetName("test.css")}` })],
    ["WebSocket without the cookie",
     () => ({ path: "/_shell/socket", headers: { ...upgrade, Origin: app.origin } })],
  ];
  for (const [name, req] of cases) {
    test(`refused: ${name}`, async () => {
      assert.equal((await request(req())).status, 403);
    });
  }
  test("refused: a cookie holding the token of another port's name", async () => {
    const res = await request({ path: "/", headers: { Cookie: `shell_token_1=${app.token}` } });
    assert.equal(res.status, 403);
  });
});

describe("Host and Origin", () => {
  const withOrigin = (origin) => ({ ...upgrade, Origin: origin });
  const cases = [
    ["a foreign Host (DNS rebinding)", { path: "/", host: "evil.example:PORT" }, 403],
    ["localhost as Host", { path: "/", host: "localhost:PORT" }, 403],
    ["another port in Host", { path: "/", host: "127.0.0.1:1" }, 403],
    ["no Host", { path: "/", host: "" }, 403],
    ["a foreign Origin on the page", { path: "/", headers: { Origin: "http://evil.example" } }, 403],
    ["a WebSocket from a foreign Origin", { path: "/_shell/socket", headers: withOrigin("http://evil.example") }, 403],
    ["a WebSocket from another port", { path: "/_shell/socket", headers: withOrigin("http://127.0.0.1:1") }, 403],
    ["a WebSocket without an Origin", { path: "/_shell/socket", headers: upgrade }, 403],
    ["the socket path without an upgrade", { path: "/_shell/socket" }, 400],
    ["another method", { path: "/", method: "POST" }, 405],
    ["a request body", { path: "/", headers: { "Content-Length": "3" }, body: "abc" }, 413],

    ["an asset name that climbs out", { path: "/assets/..%2F..%2Fetc%2Fpasswd" }, 404],
    ["an asset by its file name", { path: "/assets/test.css" }, 404],
    ["an asset path with a folder", { path: "/assets/x/../test.css" }, 404],
    ["a missing asset", { path: "/assets/none-1234.css" }, 404],
  ];
  for (const [name, req, status] of cases) {
    test(`refused: ${name}`, async () => {
      const host = req.host?.replace("PORT", String(app.port));
      const res = await request({ ...req, host, headers: { ...cookie(), ...req.headers } });
      assert.equal(res.status, status);
    });
  }

  test("refused: oversized headers", async () => {
    // The server answers and closes while the rest is still coming: the answer may be lost to
    // the reset.
    const outcome = await request({ path: "/", headers: { ...cookie(), "X-Filler": "x".repeat(20000) } })
      .then((res) => res.status, (error) => error.code);
    assert.ok([431, "ECONNRESET", "EPIPE"].includes(outcome), String(outcome));
  });

  test("accepted: the page, an asset and the WebSocket from the app's own origin", async () => {
    assert.equal((await request({ path: "/other", headers: cookie() })).status, 200);
    const asset = await request({ path: `/assets/${servedAssetName("test.css")}`, headers: cookie() });
    assert.equal(asset.status, 200);
    assert.equal(asset.headers["content-type"], "text/css; charset=utf-8");
    assert.match(asset.headers["cache-control"], /max-age=31536000/);
    const ws = await request({
      path: "/_shell/socket?path=%2F",
      headers: { ...cookie(), ...withOrigin(app.origin) },
    });
    assert.equal(ws.status, 101);
  });

  test("the server listens on the loopback address only", async (t) => {
    const outside = Object.values(networkInterfaces()).flat()
      .find((a) => a && a.family === "IPv4" && !a.internal);
    if (!outside) return t.skip("no non-loopback address on this machine");
    const refused = await new Promise((resolve) => {
      const socket = net.connect({ host: outside.address, port: app.port });
      socket.setTimeout(TIMEOUT_MS, () => { socket.destroy(); resolve(false); });
      socket.on("connect", () => { socket.destroy(); resolve(false); });
      socket.on("error", (error) => resolve(error.code === "ECONNREFUSED"));
    });
    assert.ok(refused);
  });
});

describe("what a page sends", () => {
  let browser;
  before(async () => {
    browser = await openBrowser();
  });
  after(async () => {
    await browser?.close();
  });

  test("malformed and oversized messages are dropped and the app keeps working", async () => {
    const page = await openApp(browser, app);
    const closeCode = await page.evaluate(async () => {
      const ws = new WebSocket(`ws://${location.host}/_shell/socket?path=%2F`);
      await new Promise((resolve) => { ws.onopen = resolve; });
      for (const junk of ["", "not json", "[]", "{\"type\":\"event\",\"id\":5}",
                          "{\"type\":\"event\",\"id\":\"nope\"}", "{\"type\":\"navigate\",\"path\":\"x\"}"]) {
        ws.send(junk);
      }
      ws.send(new Uint8Array([1, 2, 3]));  // binary frames are not messages
      const inc = document.querySelector("#inc").getAttribute("data-on-click");
      ws.send(JSON.stringify({ type: "event", id: inc, data: {} }));  // still understood
      ws.send("x".repeat(2 * 1024 * 1024));
      return new Promise((resolve) => { ws.onclose = (event) => resolve(event.code); });
    });
    // "Message too big" ends only that connection; while the page is still sending, the close
    // frame may be lost to the reset and the page sees an abnormal close instead.
    assert.ok([1006, 1009].includes(closeCode), `close code ${closeCode}`);
    await page.waitForFunction(() => document.querySelector("#count").textContent === "1");
    await page.click("#inc");
    await page.waitForFunction(() => document.querySelector("#count").textContent === "2");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("a page whose own message is too big reconnects and goes on", async () => {
    const page = await openApp(browser, app);
    const count = Number(await page.locator("#count").textContent());
    // One input event of 2 MiB: the server ends that connection, the page opens a new one.
    await page.evaluate(() => {
      new MutationObserver(() => {
        if (!document.documentElement.hasAttribute("data-shell-rendered")) window.dropped = true;
      }).observe(document.documentElement, { attributes: true });
      const draft = document.querySelector("#draft");
      draft.value = "y".repeat(2 * 1024 * 1024);
      draft.dispatchEvent(new Event("input", { bubbles: true }));
    });
    await page.waitForFunction(() =>
      window.dropped && document.documentElement.hasAttribute("data-shell-rendered"));
    await page.click("#inc");
    await page.waitForFunction((n) => document.querySelector("#count").textContent === String(n), count + 1);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
